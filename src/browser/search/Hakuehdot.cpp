#include "browser/search/Hakuehdot.h"

#include "core/ModString.h"

QString PainoTekstiksi(int grammaa)
{
    return TasaaLukuOikealle(grammaa, 6) + " g";
}

bool OnkoValittavissa(Hakutapa tapa, Hakukentta kentta)
{
    if (tapa == Hakutapa::Reissut)
        return kentta > Hakukentta::Lopetusaika && kentta < Hakukentta::Kellonaika;
    return tapa == Hakutapa::KaikkiTiedot && kentta != Hakukentta::Aloitusaika;
}

QString HaunTilateksti(const Hakuehdot& ehdot, int riveja)
{
    const QString loppu = "  ";
    if (riveja == 0)
        return "  Hakuehdoilla ei löytynyt tietueita" + loppu;

    // In the order of Hakutapa.
    constexpr std::pair<const char*, const char*> yksikot[] = {
        {" tietue", " tietuetta"}, {" viehe", " viehettä"}, {" reissu", " reissua"}};
    const auto [yksi, monta] = yksikot[int(ehdot.tapa)];

    // The star warns that each companion of a trip makes a row, so that a catch can be counted many times.
    const bool kaverit =
        OnkoValittavissa(ehdot.tapa, Hakukentta::Kaverit) && ehdot.kentat.contains(Hakukentta::Kaverit);
    return "  Hakuehdoilla löytyi " + QString::number(riveja) + (riveja == 1 ? yksi : monta) +
           (kaverit ? "*" : "") + loppu;
}
