#pragma once

#include "platform/DateTime.h"

#include <QStringList>

/// One line of the transfer file, whose fields are read as values. A field that the line lacks is empty, and
/// one that does not hold what is asked for is thrown as an Error.
class Siirtorivi {
public:
    explicit Siirtorivi(const QString& rivi);

    QString Teksti(int kentta) const { return m_kentat.value(kentta); }

    /// Cleaned and trimmed, so that a name reads the same in every section.
    QString Nimi(int kentta) const;

    /// The whole number nearest to what the field begins with; none when the field is empty.
    std::optional<int> Luku16(int kentta) const;
    std::optional<int> Luku32(int kentta) const;

    /// A trip's key, which must be the whole field.
    int Avain(int kentta) const;

    /// The start of the field's day.
    DateTime Pvm(int kentta) const;

    /// The field's time of day, without its seconds.
    std::chrono::minutes Klo(int kentta) const;

private:
    QStringList m_kentat;
};
