#include "upgrade/Siirtorivi.h"

#include "platform/Error.h"
#include "platform/Numbers.h"
#include "upgrade/Siirtotiedosto.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace {

/// A half goes to the even number.
template <class Kokonaisluku>
int Pyorista(double luku)
{
    const double tasan = std::nearbyint(luku);
    if (tasan < std::numeric_limits<Kokonaisluku>::min() || tasan > std::numeric_limits<Kokonaisluku>::max())
        throw Error(Error::Overflow);
    return int(tasan);
}

template <class Kokonaisluku>
std::optional<int> AlkuLuku(const QString& teksti)
{
    if (teksti.trimmed().isEmpty())
        return std::nullopt;
    return Pyorista<Kokonaisluku>(leadingNumber(teksti));
}

} // namespace

Siirtorivi::Siirtorivi(const QString& rivi) : m_kentat(Erota(rivi)) {}

QString Siirtorivi::Nimi(int kentta) const
{
    return SiistiArvo(Teksti(kentta)).trimmed();
}

std::optional<int> Siirtorivi::Luku16(int kentta) const
{
    return AlkuLuku<qint16>(Teksti(kentta));
}

std::optional<int> Siirtorivi::Luku32(int kentta) const
{
    return AlkuLuku<qint32>(Teksti(kentta));
}

int Siirtorivi::Avain(int kentta) const
{
    if (const auto luku = parseNumber(Teksti(kentta)))
        return Pyorista<qint16>(*luku);
    throw Error(SQLITE_MISMATCH, "Reissun avainta ei voi lukea.");
}

DateTime Siirtorivi::Pvm(int kentta) const
{
    // The second form is that of a date kept as text.
    for (const char* muoto : {"yyyy-MM-dd", "d.M.yyyy"}) {
        if (const QDate pvm = QDate::fromString(Teksti(kentta).section(' ', 0, 0), muoto); pvm.isValid())
            return makeDateTime(pvm.year(), pvm.month(), pvm.day());
    }
    throw Error(SQLITE_MISMATCH, "Päivämäärää ei voi lukea.");
}

std::chrono::minutes Siirtorivi::Klo(int kentta) const
{
    static const QRegularExpression klo(R"((?:^| )([01]?\d|2[0-3])[:.]([0-5]\d)(?:[:.][0-5]\d)?$)");
    const QRegularExpressionMatch osat = klo.match(Teksti(kentta));
    if (!osat.hasMatch())
        throw Error(SQLITE_MISMATCH, "Kellonaikaa ei voi lukea.");
    return std::chrono::minutes(osat.capturedView(1).toInt() * 60 + osat.capturedView(2).toInt());
}
