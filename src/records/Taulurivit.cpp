/*
 * Reads, adds, changes and deletes single rows by rowid, building the SQL from a list of column
 * names and values. Values are bound as parameters; names of tables and columns cannot be, and go
 * into the SQL as they stand.
 */
#include "records/Taulurivit.h"

#include "platform/Error.h"

namespace {

// Both results keep the order of `sarakkeet`, so each name meets its own value in the statement.
std::pair<QString, Values> NimetJaArvot(const Sarakearvot& sarakkeet)
{
    QStringList nimet;
    Values arvot;
    for (const auto& [nimi, arvo] : sarakkeet) {
        nimet << nimi;
        arvot.push_back(arvo);
    }
    return {nimet.join(", "), arvot};
}

} // namespace

Result LueRivi(const Database& kanta, const QString& taulu, qint64 rowid)
{
    Result tulos = kanta.query("SELECT * FROM " + taulu + " WHERE rowid = ?", {rowid});
    if (tulos.isEmpty())
        throw Error(Error::NotFound);
    return tulos;
}

qint64 LisaaRivi(Database& kanta, const QString& taulu, const Sarakearvot& arvot)
{
    const auto [nimet, parametrit] = NimetJaArvot(arvot);
    kanta.execute(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(taulu, nimet, placeholders(arvot.size())),
                  parametrit);
    // Must follow the insert directly on the same connection, as another insert would change the
    // answer.
    return kanta.scalar("SELECT last_insert_rowid()").toInt64();
}

int LisaaUudellaIDlla(Database& kanta, Taulu taulu, const Sarakearvot& arvot)
{
    const TaulunKentat& kentat = HaeTaulunKentat(taulu);
    const int id = SeuraavaID(kanta, taulu);
    LisaaRivi(kanta, kentat.taulu, Sarakearvot{{kentat.id, id}} + arvot);
    return id;
}

bool MuutaRivi(Database& kanta, const QString& taulu, qint64 rowid, const Sarakearvot& arvot)
{
    auto [nimet, parametrit] = NimetJaArvot(arvot);
    // Last, to match the question mark after WHERE. Two columns give SET (a, b) = (?, ?) WHERE
    // rowid = ?, with three parameters.
    parametrit.emplace_back(rowid);
    const QString sql =
        QString("UPDATE %1 SET (%2) = (%3) WHERE rowid = ?").arg(taulu, nimet, placeholders(arvot.size()));
    // SQLite counts a matched row even when its values stay the same, so false means that no row
    // has this rowid.
    return kanta.execute(sql, parametrit) > 0;
}

// A row that does not exist is passed over silently, where LueRivi() throws.
void PoistaRivi(Database& kanta, const QString& taulu, qint64 rowid)
{
    kanta.execute("DELETE FROM " + taulu + " WHERE rowid = ?", {rowid});
}

std::optional<double> LukuTaiTyhja(const Value& arvo)
{
    return arvo.isNull() ? std::nullopt : std::optional(arvo.toDouble());
}
