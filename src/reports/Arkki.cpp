/*
 * Turns a sheet's orientation and font size into margins, line spacing and the characters and
 * lines that fit. RivejaKorkeudella() counts with the spacing that Rivivali() derives from
 * RivejaSivulla(), so a change to the line counts moves all three.
 */
#include "reports/Arkki.h"

#include <algorithm>

namespace {

constexpr double YlaJaAlareunus = 20;

QSizeF KokoPisteina(QPageLayout::Orientation suunta)
{
    const QSizeF koko = QPageSize::sizePoints(QPageSize::A4);
    return suunta == QPageLayout::Portrait ? koko : koko.transposed();
}

} // namespace

int Arkki::RivejaSivulla() const
{
    const bool pysty = suunta == QPageLayout::Portrait;
    if (fontti == 10)
        return pysty ? 71 : 50;
    if (fontti == 9)
        return pysty ? 80 : 55;
    if (fontti == 8)
        return pysty ? 90 : 61;
    return pysty ? 100 : 68;
}

QMarginsF Arkki::Reunukset() const
{
    // Centres the printable width: portrait leaves (595 - 540) / 2 = 27.5 points a side.
    const double sivureunus = (KokoPisteina(suunta).width() - double(PaperWidth()) / TwipejaPisteessa) / 2;
    return {sivureunus, YlaJaAlareunus, sivureunus, YlaJaAlareunus};
}

double Arkki::Rivivali() const
{
    return (KokoPisteina(suunta).height() - 2 * YlaJaAlareunus) / RivejaSivulla();
}

int Arkki::MerkkejaLeveydella(int twipit) const
{
    constexpr double merkinLeveys = 0.6; // of the font's size
    constexpr int vara = 170;
    // At 8 points a character takes 96 twips, so portrait gives 10630 / 96, cut to 110.
    return std::max(1, (twipit - vara) / qRound(fontti * merkinLeveys * TwipejaPisteessa));
}

int Arkki::RivejaKorkeudella(double pisteet) const
{
    constexpr double pyoristysvara = 1; // printers round the size of their paper
    // At 90 lines a page, 801.5 points would give 89 without the allowance.
    return std::max(1, int((pisteet + pyoristysvara) / Rivivali()));
}
