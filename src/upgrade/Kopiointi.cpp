#include "upgrade/Kopiointi.h"

#include "core/Taulut.h"
#include "platform/Error.h"

#include <sqlite3.h>

namespace {

const QStringList ReissunTaulut = {"Tietueet", "Tauot", "MKaverit", "Kuvat"};

void KopioiTaulu(const Database& jet, Database& uusi, const QString& taulu, const Tilailmoitus& tila)
{
    const QStringList sarakkeet = uusi.query("SELECT * FROM " + taulu).columns();
    QStringList luettavat = sarakkeet;
    // Every text comes as empty when it is missing, but missing coordinates are stored as Null.
    luettavat.replaceInStrings("Koordinaatit", "nullif(Koordinaatit, '')");
    const QString ehto = ReissunTaulut.contains(taulu) ? " WHERE Avain IN (SELECT Avain FROM Reissut)" : "";

    Statement luku =
        jet.prepare("SELECT " + luettavat.join(", ") + " FROM " + taulu + ehto + " ORDER BY rowid");
    Statement lisays =
        uusi.prepare("INSERT INTO " + taulu + " VALUES (" + placeholders(sarakkeet.size()) + ")");
    const QString tilateksti = TaytonTila(taulu);
    Values rivi(sarakkeet.size());
    while (luku.step()) {
        tila(tilateksti);
        for (int sarake = 0; sarake < sarakkeet.size(); ++sarake)
            rivi[sarake] = luku.value(sarake);
        // SQLite would make up a key, which other rows could then take for their own.
        if (rivi.front().isNull())
            throw Error(SQLITE_CONSTRAINT, "Taulussa " + taulu + " on rivi, jolla ei ole avainta.");
        lisays.execute(rivi);
    }
}

} // namespace

QStringList KopioitavatTaulut()
{
    QStringList taulut;
    for (int taulu = 0; taulu <= int(Taulu::Vieheet); ++taulu)
        taulut << HaeTaulunKentat(Taulu(taulu)).taulu;
    return taulut << "Reissut" << ReissunTaulut;
}

void KopioiTaulut(const Database& jet, Database& uusi, const Tilailmoitus& tila)
{
    const QStringList taulut = KopioitavatTaulut();
    uusi.transaction([&] {
        for (auto taulu = taulut.rbegin(); taulu != taulut.rend(); ++taulu)
            uusi.execute("DELETE FROM " + *taulu);
        for (const QString& taulu : taulut)
            KopioiTaulu(jet, uusi, taulu, tila);
    });
}
