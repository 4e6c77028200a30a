/*
 * Reads, lists, saves and deletes the rows of the small lookup tables, with one code path for them
 * all. HaeTaulunKentat supplies the table and column names, and Vesistot alone has two more
 * columns. Saving and deleting give nothing on success and a text for the user when refused.
 */
#include "records/lookup/COheistiedot.h"

#include "core/ModString.h"
#include "platform/Error.h"
#include "records/Taulurivit.h"

namespace {

/// A query for the IDs of the table that are in use, each with its number of catches as Maara.
QString TapahtumienMaarat(Taulu taulu)
{
    const QString& id = HaeTaulunKentat(taulu).id;
    // Counts the catches of each row in the linking table, then sums them by the wanted ID: two
    // lures of one maker with 3 and 4 catches give that maker 7.
    const auto kautta = [&](const QString& valitaulu, const QString& avain) {
        return QString("SELECT %1, sum((SELECT count(*) FROM Tietueet WHERE %3 = %2.%3)) AS Maara "
                       "FROM %2 GROUP BY %1")
            .arg(id, valitaulu, avain);
    };
    // The cases name the table that links the ID to catches. The default expects the ID as a
    // column of Tietueet itself, so a table without one needs a case.
    switch (taulu) {
    case Taulu::Mallit:
    case Taulu::Savyt:
    case Taulu::Varitykset:
    case Taulu::Valmistajat:
        return kautta("Vieheet", "VieheID");
    case Taulu::Vesistot:
    case Taulu::Saatilat:
    case Taulu::TNopeudet:
    case Taulu::TSuunnat:
        return kautta("Reissut", "Avain");
    case Taulu::Kaverit:
        return kautta("MKaverit", "Avain");
    default:
        return QString("SELECT %1, count(*) AS Maara FROM Tietueet GROUP BY %1").arg(id);
    }
}

} // namespace

COheistiedot COheistiedot::Lue(const Database& kanta, Taulu taulu, int id)
{
    const TaulunKentat& kentat = HaeTaulunKentat(taulu);
    const Result tulos = LueRivi(kanta, kentat.taulu, id);
    COheistiedot tieto{taulu, id, tulos[0][kentat.nimi].toText()};
    if (taulu == Taulu::Vesistot) {
        tieto.curPaikkakunta = tulos[0]["Paikkakunta"].toText();
        tieto.curMuuta = tulos[0]["Muuta"].toText();
    }
    return tieto;
}

Result COheistiedot::HaeTiedot(const Database& kanta, Taulu taulu)
{
    const TaulunKentat& kentat = HaeTaulunKentat(taulu);
    const QString tiedot = kentat.nimi + (taulu == Taulu::Vesistot ? ", Paikkakunta, Muuta" : "");
    // The left join keeps rows that nothing refers to; their Maara is Null and is shown as 0.
    return kanta.query(
        QString("SELECT %1, %2, ifnull(Maara, 0) AS Tapahtumia FROM %3 LEFT JOIN (%4) USING (%1) ORDER BY %5")
            .arg(kentat.id, tiedot, kentat.taulu, TapahtumienMaarat(taulu), kentat.Lajittelu()));
}

std::optional<QString> COheistiedot::LisaaKantaan(Database& kanta, Asetukset& asetukset)
{
    const TaulunKentat& kentat = HaeTaulunKentat(curTaulu);
    const QString nimi = curTieto.trimmed();
    // Finding the row itself is no clash, so an edit can be saved with its name unchanged.
    if (const int kaima = HaeIDNimella(kanta, curTaulu, nimi); kaima != 0 && kaima != curID)
        return "Tietokannassa on jo samanniminen " + NaytettavaNimi(kentat.nimi).toLower() + ".";

    Sarakearvot arvot = {{kentat.nimi, nimi}};
    if (curTaulu == Taulu::Vesistot)
        arvot += {{"Paikkakunta", curPaikkakunta.trimmed()}, {"Muuta", curMuuta.trimmed()}};

    // A new row's ID is kept in curID, so the object stands for that row afterwards.
    if (!Muokkaus())
        curID = LisaaUudellaIDlla(kanta, curTaulu, arvot);
    else if (!MuutaRivi(kanta, kentat.taulu, curID, arvot))
        return "Häh? Nyt ei pelitä.. Miksi tuota muokattavaa tietuetta ei löydykään enää kannasta?";

    // The settings know the default species by name, which a rename can leave without a row, so
    // the check comes after the change.
    if (curTaulu == Taulu::Kalat)
        TarkistaOletuskala(kanta, asetukset);
    return std::nullopt;
}

std::optional<QString> COheistiedot::PoistaKannasta(Database& kanta, Asetukset& asetukset) const
{
    try {
        PoistaRivi(kanta, HaeTaulunKentat(curTaulu).taulu, curID);
    } catch (const Error& virhe) {
        // A row still in use is an ordinary refusal and becomes a text; other errors go on to the
        // caller.
        if (virhe.number() != Error::StillReferenced)
            throw;
        return "'" + curTieto +
               "' -tiedon poistaminen ei onnistu, tieto liittyy johonkin \n"
               "reissuun tai tapahtumaan. Jos haluat poistaa tiedon, \n"
               "poista ensin siihen liittyvät tapahtumat ja reissut.";
    }
    if (curTaulu == Taulu::Kalat)
        TarkistaOletuskala(kanta, asetukset);
    return std::nullopt;
}
