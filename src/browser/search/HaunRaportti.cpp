/*
 * Turns the rows of a search into a report. RaportinEste tests their size by itself and
 * HaunRaportti does not repeat the test, so it has to be asked first. HaunRaportti then picks one
 * of three report types by the kind of search, moves the rows into it, and heads them with the
 * criteria that Kriteeri and Otsake lay out as lines of text.
 */
#include "browser/search/HaunRaportti.h"

#include "core/ModString.h"

namespace {

constexpr int Leveys = 30;

// An ID of 0 means that the criterion restricts nothing, and `kaikki` stands in for the name. The
// common width lets two criteria share a line with the second one starting in the same column.
QString Kriteeri(const QString& otsikko, const Listarivi& valinta, const QString& kaikki = "Kaikki")
{
    return SovitaKoko(otsikko + (valinta.id == 0 ? kaikki : valinta.nimi), Leveys);
}

QString Otsake(const QString& otsikko, const QStringList& kriteerit)
{
    return (QStringList{otsikko, "", "Kriteerit"} + kriteerit).join(Rivinvaihto) + Rivinvaihto;
}

} // namespace

QString RaportinEste(const Result& rivit)
{
    // The key column does not count towards the limit: if that were 10, a result of 11 columns
    // would pass and one of 12 would not.
    const int avainsarakkeita = 1;
    if (rivit.columnCount() - avainsarakkeita > RaportinSarakeraja)
        return "Vähennä näytettävien kenttien määrää, muuten kaikki ei mahdu yhtäaikaa näkyviin.";
    if (rivit.rowCount() > RaportinRiviraja)
        return "Tietueita on liian monta tulostettavaksi yhdellä kertaa.\n"
               "Lisää hakukriteerejä, niin saat tietomäärää pienemmäksi.";
    return {};
}

Raportti HaunRaportti(const Hakuehdot& ehdot, Result rivit)
{
    const QString vesisto = Kriteeri("Vesistö  : ", ehdot.vesisto);
    const QString saatila = Kriteeri("Säätila  : ", ehdot.saatila);
    const QString vuosi = Kriteeri("Vuosi    : ", ehdot.vuosi);
    const QString kaveri = Kriteeri("Kaveri   : ", ehdot.kaveri);

    if (ehdot.tapa == Hakutapa::Vieheet) {
        const QString mitta = ehdot.painoina ? "yhteispainona (g)" : "kappalemäärinä";
        return {.Tyyppi = Raporttityyppi::ParhaatVieheet,
                .RS = std::move(rivit),
                .Header = Otsake("Parhaiden vieheiden saaliit " + mitta, {vesisto, saatila, vuosi}),
                .HH = 6,
                .nimiehdotus = Nimiehdotus("Viehetilastot"),
                .painoina = ehdot.painoina};
    }
    if (ehdot.tapa == Hakutapa::Reissut) {
        return {.Tyyppi = Raporttityyppi::ParhaatReissut,
                .RS = std::move(rivit),
                .Header =
                    Otsake(SovitaKoko("Kalastusreissuja ", Leveys), {vesisto + kaveri, saatila + vuosi}),
                .HH = 5,
                .nimiehdotus = Nimiehdotus("Reissutilastot")};
    }

    QStringList kriteerit = {vesisto + kaveri, saatila + Kriteeri("Kalalaji : ", ehdot.kala, "kaikki"),
                             vuosi + Kriteeri("Viehe    : ", ehdot.viehe)};
    // Without a weight limit the line is left out, so this heading has three or four lines of
    // criteria.
    if (const auto& paino = ehdot.paino)
        kriteerit << (paino->yli ? "Paino    : Yli" : "Paino    : Alle") + PainoTekstiksi(paino->grammaa);
    return {.Tyyppi = Raporttityyppi::Haku,
            .RS = std::move(rivit),
            .Header = Otsake(SovitaKoko("Reissu- ja saalistietoja", Leveys), kriteerit),
            .HH = 7,
            .nimiehdotus = Nimiehdotus("Haku")};
}
