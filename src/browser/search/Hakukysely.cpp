/*
 * Gathers the parts of one SELECT over the trips and reads its rows. The names and expressions of
 * the columns grow side by side, and so do the conditions and their values, until Lue() joins them
 * into a statement. Fields that are names are fetched as IDs and turned into text row by row, from
 * lists read when the field was added.
 */
#include "browser/search/Hakukysely.h"

namespace {

// Lahteet is indexed by the number of a Hakukentta, so a new field needs its row at the same
// place.
struct KentanLahde {
    const char* sarake;
    const char* lauseke;
    std::optional<Taulu> nimet; ///< the table that names the IDs which the expression gives
};

// In the order of Hakukentta.
// clang-format off
constexpr KentanLahde Lahteet[] = {
    {"ReissunAlku",  "ReissunAlku"},
    {"ReissunLoppu", "ReissunLoppu"},
    {"Vesisto",      "VesistoID", Taulu::Vesistot},
    {"Saatila",      "SaatilaID", Taulu::Saatilat},
    {"IlmanLT",      "IlmanLT"},
    {"VedenLT",      "VedenLT"},
    {"IPaine",       "IPaine"},
    {"IKosteus",     "IKosteus"},
    {"TSuunta",      "TSuuntaID", Taulu::TSuunnat},
    {"TNopeus",      "TNopeusID", Taulu::TNopeudet},
    {"Vapamaara",    "Vapamaara"},
    {"KaverinNimi",  "KaveriID",  Taulu::Kaverit},
    {"Klo",          "Klo"},
    {"Kala",         "KalaID",    Taulu::Kalat},
    {"Viehe",        "VieheID",   Taulu::Vieheet},
    {"Paino",        "Paino"},
    {"Pituus",       "Pituus"},
    {"FixOtettu",    "CASE WHEN Otettu THEN 'Kyllä' WHEN NOT Otettu THEN 'Ei' END"},
    {"Koordinaatit", "Koordinaatit"},
};
// clang-format on

} // namespace

Hakukysely::Hakukysely(const Database& kanta, const Asetukset& asetukset, const Hakuehdot& ehdot)
    : m_kanta(kanta), m_asetukset(asetukset)
{
    // The end is left out: for 2023 a trip must start before the first moment of 2024, so one that
    // starts late on the last evening still counts.
    if (const int vuosi = ehdot.vuosi.id)
        Rajaa("ReissunAlku >= ? AND ReissunAlku < ?",
              {makeDateTime(vuosi, 1, 1), makeDateTime(vuosi + 1, 1, 1)});
    RajaaValintaan("VesistoID", ehdot.vesisto);
    RajaaValintaan("SaatilaID", ehdot.saatila);
}

void Hakukysely::LisaaSarake(const QString& nimi, const QString& lauseke)
{
    m_sarakkeet << nimi;
    m_lausekkeet << lauseke;
}

void Hakukysely::LisaaKentta(Hakukentta kentta)
{
    const auto& [sarake, lauseke, taulu] = Lahteet[int(kentta)];
    if (taulu) {
        // The size is the index that the column is about to get, so this must run before
        // LisaaSarake(). After Avain alone it is 1.
        auto& nimet = m_nimet.emplace_back(m_sarakkeet.size(), QHash<int, Value>()).second;
        for (const auto& [nimi, id] : taulu == Taulu::Vieheet
                                          ? HaeViehelista(m_kanta, m_asetukset, Viehevalinta::Kaikki)
                                          : HaeLista(m_kanta, *taulu))
            nimet.insert(id, nimi);
    }
    if (kentta == Hakukentta::Kaverit)
        LiitaKaverit();
    LisaaSarake(sarake, lauseke);
}

void Hakukysely::Rajaa(const QString& ehto, const Values& arvot)
{
    // Lue() joins the conditions with AND and adds no brackets, so one with an OR needs its own.
    // The values must keep the order of the question marks.
    m_ehdot << ehto;
    m_arvot.insert(m_arvot.end(), arvot.begin(), arvot.end());
}

void Hakukysely::RajaaValintaan(const QString& kentta, const Listarivi& valinta)
{
    if (valinta.id != 0)
        Rajaa(kentta + " = ?", {valinta.id});
}

void Hakukysely::RajaaKaveri(const Listarivi& kaveri)
{
    if (kaveri.id == YksinID) {
        Rajaa("Reissut.Avain NOT IN (SELECT Avain FROM MKaverit)");
    } else if (kaveri.id != 0) {
        LiitaKaverit();
        RajaaValintaan("KaveriID", kaveri);
    }
}

void Hakukysely::Lue(const QString& loppu, const std::function<void(Values&)>& kasittele) const
{
    const QString rajaus = m_ehdot.isEmpty() ? "" : " WHERE " + m_ehdot.join(" AND ");
    Statement kysely = m_kanta.prepare(
        "SELECT " + m_lausekkeet.join(", ") + " FROM " + m_taulut + rajaus + ' ' + loppu, m_arvot);

    Values rivi;
    while (kysely.step()) {
        rivi.clear();
        for (int sarake = 0; sarake < m_sarakkeet.size(); ++sarake)
            rivi.push_back(kysely.value(sarake));
        for (const auto& [sarake, nimet] : m_nimet)
            rivi[sarake] = nimet.value(rivi[sarake].toInt());
        kasittele(rivi);
    }
}

void Hakukysely::LiitaKaverit()
{
    // Companions can be asked for both as a field and as a criterion. A second join of the same
    // table would make KaveriID ambiguous, so the flag lets just the first through.
    if (!std::exchange(m_kaveritLiitetty, true))
        Liita("LEFT JOIN MKaverit ON MKaverit.Avain = Reissut.Avain");
}
