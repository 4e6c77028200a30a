#pragma once

// How GoogleTest prints and matches the program's values.

#include "platform/Result.h"

#include <QPoint>
#include <QSize>
#include <gmock/gmock.h>
#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << point.x() << ',' << point.y();
}

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isNull() ? "Null" : value.toText());
}

/// HasSubstr for a QString.
MATCHER_P(HasText, part, "")
{
    return arg.contains(QString(part));
}

/// Each row as its cells' texts with "|" between them, and "~" for Null.
inline QStringList rowsOf(const Result& result)
{
    QStringList rows;
    for (const Row row : result) {
        QStringList cells;
        for (const Value& cell : row.values())
            cells << (cell.isNull() ? "~" : cell.toText());
        rows << cells.join('|');
    }
    return rows;
}
