/*
 * Turns a computed statistic into a report table with a heading, and writes the same rows into the
 * logbook. The kind of the statistic decides which columns exist, and the column list, the type
 * list and the values of a row must agree in number and order. Kriteerit words the selection for
 * the heading here and for the explanation dialog.
 */
#include "statistics/TilastotLukuina.h"

#include "core/ModString.h"
#include "platform/Numbers.h"
#include "statistics/CChart.h"
#include "statistics/Tilastotekstit.h"

namespace {

const char* Ulottuvuus(Tiedontyyppi tyyppi)
{
    switch (tyyppi) {
    case Tiedontyyppi::Ajankohta:
        return "Ajankohta";
    case Tiedontyyppi::Olosuhde:
        return "Olosuhde";
    case Tiedontyyppi::Ominaisuus:
        return "Ominaisuus";
    }
    return "";
}

} // namespace

std::array<QString, 3> Kriteerit(const Database& kanta, const Tilastovalinta& valinta)
{
    // An id of 0 or less means no restriction, and no name is looked up for it.
    const auto nimi = [&](Taulu taulu, int id) { return id > 0 ? HaeNimiIDlla(kanta, taulu, id) : "Kaikki"; };
    return {valinta.vuosi > 0 ? QString::number(valinta.vuosi) : "Kaikki",
            nimi(Taulu::Vesistot, valinta.vesisto), nimi(Taulu::Kalat, valinta.kala)};
}

Raportti TilastotLukuina(Database& kanta, const Tilasto& tilasto, const Tilastovalinta& valinta,
                         const QString& ulottuvuus)
{
    const Tilastolaji laji = valinta.laji;
    // These three flags steer both the columns and the row values below, so a new column has to be
    // added in both places, in the same order.
    const bool saaliit = laji != Tilastolaji::Kalastusajat;
    const bool ajat = laji != Tilastolaji::TapahtumienMukaan;
    const bool syonti = laji == Tilastolaji::Syonti || laji == Tilastolaji::OlosuhteidenMukaan;

    QStringList sarakkeet = {"ID", Ulottuvuus(tilasto.tiedonTyyppi)};
    QStringList tyypit = {"TEXT", "TEXT"};
    // Adds the name and the type together, which keeps the two lists equally long.
    const auto lisaa = [&](bool mukana, const char* sarake, const char* tyyppi) {
        if (mukana) {
            sarakkeet << sarake;
            tyypit << tyyppi;
        }
    };
    lisaa(saaliit, "Kaloja", "TEXT");
    lisaa(ajat, "Kalastusaika", "REAL");
    lisaa(syonti, "Syonti", "REAL");

    Result rivit(sarakkeet);
    for (int i = 0; i < tilasto.rivit.size(); ++i) {
        const Tilastorivi& rivi = tilasto.rivit[i];
        const Infot infot = TeeInfot(valinta, rivi.nimi, true);
        // Without hours the bars stand for attribute values, otherwise for conditions. TeeInfot
        // has cut the caption off the condition but not off the attribute, so that is done here,
        // at the first ": " alone: "A: b: c" gives "b: c". A text without the separator is kept
        // whole, as section() would return it empty.
        const QString nimi =
            !ajat ? (infot.ominaisuus.contains(": ") ? infot.ominaisuus.section(": ", 1) : infot.ominaisuus)
                  : infot.olosuhde;
        Values arvot = {QString::number(i + 1), nimi};
        if (saaliit)
            arvot.emplace_back(QString::number(rivi.saaliit));
        if (ajat)
            arvot.emplace_back(rivi.aika);
        // The rate is rounded to two decimals, while the hours go in as they are.
        if (syonti)
            arvot.emplace_back(roundTo(LaskeSyonti(rivi, valinta), 2));
        rivit.append(arvot);
    }
    KirjoitaTyotaulu(kanta, "TilastoTulostus", rivit, tyypit);

    int rivityksia = 0;
    QString otsikko = RivitaTeksti(tilasto.otsikko, 50, rivityksia) + Rivinvaihto + Rivinvaihto;
    const auto [vuosi, vesisto, kala] = Kriteerit(kanta, valinta);
    // The padding inside the captions puts their colons in the same column.
    for (const QString& kriteeri : {"Vuosi    : " + vuosi, "Vesistö  : " + vesisto, "Kalalaji : " + kala})
        otsikko += SovitaKoko(kriteeri, 30) + Rivinvaihto;

    return {.Tyyppi = Raporttityyppi::Tilasto,
            .RS = rivit,
            .Header = otsikko,
            .HH = 2 + rivityksia,
            .nimiehdotus = Nimiehdotus("Tilasto"),
            .ulottuvuus = ulottuvuus};
}
