/*
 * Judges a break in stages and stops at the first one that gives messages: the typed texts, the
 * span against its trip, the trip's stored events, then the other breaks. The order matters, since
 * the texts are turned into times only after they have passed the first stage. An empty list means
 * that nothing was found to object to.
 */
#include "records/trip/TauonTarkastus.h"

#include "core/ModDateTime.h"
#include "core/Syotevahdit.h"

namespace {

QStringList TarkastaTekstit(const Aikasyote& syote)
{
    if (!OnkoPvmKalenterissa(syote.aloitusPvm))
        return PvmViestit(syote.aloitusPvm, "Syötä tauon alkupvm oikein");
    if (!OnkoKloKelvollinen(syote.aloitusAika))
        return {"Syötä tauon alkuaika oikein"};
    if (!OnkoPvmKalenterissa(syote.lopetusPvm))
        return PvmViestit(syote.lopetusPvm, "Syötä tauon loppupvm oikein");
    if (!OnkoKloKelvollinen(syote.lopetusAika))
        return {"Syötä tauon loppuaika oikein "};
    return {};
}

QStringList VertaaReissuun(const Aikajakso& tauko, const Aikajakso& reissu)
{
    if (tauko.alku == tauko.loppu)
        return {"Mikä se tuo tuollainen tauko on!?"};
    if (tauko.alku > tauko.loppu)
        return {"Alkuaika ei voi mitenkään olla suurempi kuin loppuaika! "};
    // A break may not share an end with the trip, and these two cases get their own advice before
    // the containment test. In a trip of 08:00-16:00, a break of 08:00-09:00 stops here and
    // 15:00-16:00 at the next test, while 07:00-09:00 goes on to Sisaltaa().
    if (tauko.alku == reissu.alku)
        return {"Miksi tauko alkaa samaan aikaan kuin reissu? Näin ollen kannattaa laittaa reissu alkamaan "
                "siihen aikaan kun tauko loppui."};
    if (tauko.loppu == reissu.loppu)
        return {"Miksi tauko loppuu samaan aikaan kun reissu? Eikö kannata merkata reissu loppumaan siihen "
                "aikaan kun tauko alkoi?"};
    if (!reissu.Sisaltaa(tauko))
        return {"Reissun aika oli " + Value(reissu.alku).toText() + " - " + Value(reissu.loppu).toText()};
    return {};
}

QStringList VertaaTaukoon(const Aikajakso& tauko, const Aikajakso& muu)
{
    // Catches a break with an end inside the other one: against 10:00-11:00, both 10:30-11:30 and
    // 09:30-10:30 stop here. The strict comparisons let 11:00-12:00 through to the tests for
    // touching breaks, and 09:00-12:00, with neither end inside, goes on to Sisaltaa().
    if ((muu.alku <= tauko.alku && tauko.alku < muu.loppu) ||
        (muu.alku < tauko.loppu && tauko.loppu <= muu.loppu))
        return {"Olet jo syöttänyt tauon reissulle osittain samalle ajalle."};
    if (tauko.Sisaltaa(muu))
        return {"Olet jo syöttänyt tauon samalle ajalle."};
    if (muu.loppu == tauko.alku)
        return {"Olet syöttänyt aikaisemmin tauon mikä loppuu samaan aikaan kun tämä\n"
                "uusi tauko alkaa? Tietenkin ne kannattaa syöttää yhtenä taukona!"};
    if (muu.alku == tauko.loppu)
        return {"Olet syöttänyt aikaisemmin tauon mikä alkaa samaan aikaan kun tämä uusi \n"
                "tauko loppuu? Yhdistä ihmeessä nuo kaksi taukoa, paljon kätevämpi niin."};
    return {};
}

} // namespace

QStringList TarkastaReissunAikaTauolle(const Aikasyote& reissu)
{
    if (!OnkoPvmKalenterissa(reissu.aloitusPvm))
        return PvmViestit(reissu.aloitusPvm, "Syötä ensin aloituspäivämäärä oikein");
    if (!OnkoPvmKalenterissa(reissu.lopetusPvm))
        return PvmViestit(reissu.lopetusPvm, "Syötä ensin lopetuspäivämäärä oikein");
    if (!OnkoKloKelvollinen(reissu.aloitusAika))
        return {"Syötä ensin reissun aloitusaika oikein"};
    if (!OnkoKloKelvollinen(reissu.lopetusAika))
        return {"Syötä ensin reissun lopetusaika oikein"};
    return {};
}

QStringList TarkastaTauko(const Database& kanta, const Aikasyote& syote, const TauonReissu& reissu,
                          const QList<TmpTauko>& muutTauot)
{
    if (const QStringList viestit = TarkastaTekstit(syote); !viestit.isEmpty())
        return viestit;

    // Jakso() is called only now, when all four texts have been found usable.
    const Aikajakso tauko = syote.Jakso();
    if (const QStringList viestit = VertaaReissuun(tauko, reissu.aika); !viestit.isEmpty())
        return viestit;
    if (!TarkistaTapahtumienAjat(kanta, tauko.alku, tauko.loppu, reissu.avain, Aikavali::Tauko))
        return {"Reissulle on merkattu samalle ajalle tapahtumia. \n"
                "Taukoa ei voi lisätä ennen kun sinä aikana saadut\n"
                "tapahtumat on poistettu."};
    // The list must not hold the stored form of the break being changed: an unchanged 10:00-11:00
    // would overlap itself and be refused.
    for (const TmpTauko& muu : muutTauot) {
        if (const QStringList viestit = VertaaTaukoon(tauko, muu.aika); !viestit.isEmpty())
            return viestit;
    }
    return {};
}
