/*
 * Builds the reports that need no more than a title line above their rows, and supplies the cell
 * fitting and file naming that the trip's report shares with them.
 */
#include "reports/Raportti.h"

#include "core/ModString.h"

namespace {

Raportti Luettelo(Raporttityyppi tyyppi, Result rivit, const QString& otsikko, const QString& nimi)
{
    return {.Tyyppi = tyyppi,
            .RS = std::move(rivit),
            .Header = SovitaKoko(otsikko, 30) + Rivinvaihto,
            .HH = 2,
            .nimiehdotus = Nimiehdotus(nimi)};
}

} // namespace

Raportti VieheidenRaportti(Result vieheet)
{
    return Luettelo(Raporttityyppi::Vieheet, std::move(vieheet), "Vieheiden tiedot", "Vieheet");
}

Raportti OheistietojenRaportti(Taulu taulu, Result arvot)
{
    const QString nimi = NaytettavaNimi(HaeTaulunKentat(taulu).taulu, Nimilaji::Taulu);
    return Luettelo(Raporttityyppi::Oheistiedot, std::move(arvot), nimi, nimi);
}

QString SovitaKoko(const QString& teksti, int koko, Tasaus tasaus)
{
    // With koko 30 the text gets 28 characters, and the two blanks keep it apart from whatever is
    // appended after it.
    return Tasaa(teksti, koko - 2, tasaus) + "  ";
}

QString Nimiehdotus(const QString& alku, DateTime paiva)
{
    return alku + formatDateTime(paiva, u"ddMMyy") + ".txt";
}
