#include "browser/search/Haku.h"

#include "browser/search/Hakukysely.h"

Result HaeKaikkiTiedot(const Database& kanta, const Asetukset& asetukset, const Hakuehdot& ehdot)
{
    std::set<Hakukentta> kentat = ehdot.kentat;
    kentat.insert({Hakukentta::Aloitusaika, Hakukentta::Vapamaara});
    if (ehdot.kaveri.id == YksinID)
        kentat.erase(Hakukentta::Kaverit);

    Hakukysely kysely(kanta, asetukset, ehdot);
    kysely.LisaaSarake("Avain", "Reissut.Avain");
    for (const Hakukentta kentta : kentat)
        kysely.LisaaKentta(kentta);
    kysely.RajaaKaveri(ehdot.kaveri);

    // The plus keeps SQLite from starting with every catch of a species or lure when one year is asked for.
    kysely.Liita("LEFT JOIN Tietueet ON Tietueet.Avain = Reissut.Avain");
    kysely.RajaaValintaan("+KalaID", ehdot.kala);
    kysely.RajaaValintaan("+VieheID", ehdot.viehe);
    if (ehdot.paino)
        kysely.Rajaa(ehdot.paino->yli ? "Paino > ?" : "Paino < ?", {ehdot.paino->grammaa});

    // Sorting by weight is quicker here than in SQLite, and makes the order within a trip needless.
    const bool painonMukaan = kentat.contains(Hakukentta::Paino);
    Result tulos(kysely.Sarakkeet());
    kysely.Lue(painonMukaan ? "ORDER BY ReissunAlku" : "ORDER BY ReissunAlku, Reissut.Avain, Klo",
               [&](const Values& rivi) { tulos.append(rivi); });
    if (painonMukaan)
        tulos.sort({{tulos.column("Paino"), Qt::DescendingOrder}}, kanta.sortOrder());
    return tulos;
}
