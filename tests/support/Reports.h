#pragma once

// Reading a report's text.

#include "core/ModDateTime.h"

#include <QRegularExpression>

/// The text with LF between its lines, and without what an expected text cannot hold: the blanks at the
/// ends of lines, and the version and today's date, which become "v.v" and "dd.mm.yyyy". It begins with a
/// line break, so that a raw string can start on a line of its own.
inline std::string comparable(QString report)
{
    static const QRegularExpression lineEnd(" *\r?\n");
    static const QRegularExpression title(R"(Tarvelo \d\.\d   )" + PvmTekstiksi(now()));
    return '\n' + report.replace(lineEnd, "\n").replace(title, "Tarvelo v.v   dd.mm.yyyy").toStdString();
}
