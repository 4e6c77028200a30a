/*
 * Checks a typed trip and returns the first objection together with the field to go back to, or
 * nothing when all is in order. The times are checked from the single texts up to the whole
 * period, since the later steps need texts that can be read. The readings share one table of
 * limits, used both when a box is left and when the trip is saved, so the limits cannot drift
 * apart while the wording differs.
 */
#include "records/trip/ReissunTarkastus.h"

#include "core/ModDateTime.h"

namespace {

using enum ReissunKentta;

/// The range of a reading, and what is said of one outside it as its box is left and at saving.
struct Lukemaraja {
    ReissunKentta kentta;
    // A pointer to the member, so that one loop can test every reading.
    std::optional<double> ReissunSyote::*arvo;
    double pienin;
    double suurin;
    const char* poistuessa;
    const char* tallentaessa;

    // The limits themselves are allowed: a pressure of 800 or 1200 passes, 799 does not. A reading
    // that was not given is never out of range.
    bool Ylittyy(const ReissunSyote& syote) const
    {
        const std::optional<double> luku = syote.*arvo;
        return luku && (*luku < pienin || *luku > suurin);
    }
};

// The limits apply to the values as the form holds them, so the humidity runs to 100 and not to 1.
// The rows follow the order of the form, which makes the first hit the first field to correct.
constexpr Lukemaraja Lukemarajat[] = {
    {IlmanLT, &ReissunSyote::IlmanLT, -99, 99,
     "Tuota ei usko kukaan että noin lämmintä oli! \n"
     "Korjaahan joku pienempi luku siihen niin päästään eteenpäin.",
     "Saunassako sitä on koitettu kalastaa? Ei voi noin lämmintä olla muualla.\n"
     "Korjaahan ilman lämpötilaksi joku pienempi arvo."},
    {VedenLT, &ReissunSyote::VedenLT, -99, 99,
     "Eihän vesi voi missään noin lämmintä olla! \nKorjaahan joku pienempi luku siihen.",
     "Ei veden lämpötila voi olla noin suuri!"},
    {IPaine, &ReissunSyote::IPaine, 800, 1200,
     "Eihän tuommonen ilmanpaine ole edes mahdollinen! \n"
     "Pistäpä siihen joku arvo väliltä 800-1200 mbar,\n"
     "tai jätä kenttä kokonaan tyhjäksi.",
     "Syötä ilmanpaine oikein."},
    {IKosteus, &ReissunSyote::IKosteus, 0, 100, "Kyllä se 100% on se maksimi... ",
     "Syötä ilman kosteus oikein. "},
};

// Wraps a single message; the date checks build their list with PvmViestit instead.
ReissunHuomautus Kielto(const QString& viesti, ReissunKentta kentta)
{
    return {{viesti}, kentta};
}

std::optional<ReissunHuomautus> TarkastaPaivat(const QString& alku, const QString& loppu)
{
    if (!OnkoPvmKalenterissa(alku)) {
        const QString viesti =
            "Päivämäärä " + alku + " ei ole kelvollinen. Syötä päivämäärä muodossa dd.mm.yyyy";
        return ReissunHuomautus{PvmViestit(alku, viesti), AloitusPvm};
    }
    if (!OnkoPvmKalenterissa(loppu)) {
        const QString viesti =
            "Lopetuspäivämäärä " + loppu + " ei ole kelvollinen. Syötä päivämäärät muodossa dd.mm.yyyy";
        return ReissunHuomautus{PvmViestit(loppu, viesti), LopetusPvm};
    }

    // The years may be read only now that both dates are known to be in the calendar. A trip from
    // December to January gives 1 and is asked to be entered in two parts.
    const int vuosia = yearOf(YhdistaPvmJaKlo(loppu)) - yearOf(YhdistaPvmJaKlo(alku));
    if (vuosia == 1)
        return Kielto("Hei, nyt on käyny kyllä näppäilyvirhe noissa päivämäärissä. \n"
                      "Vaikka miten olisi kova kalamies, niin ei kukaan sentään vuodenvaihteen\n"
                      "yli ole kalalla! JOS olet tosissasi, niin kirjaa reissu kahdessa osassa, \n"
                      "menee muuten nuo tilastot sekasin.",
                      LopetusPvm);
    // What is left here is an end in an earlier year, or one two or more years later.
    if (vuosia != 0)
        return Kielto("Ei nuo vuodet täsmää noissa päivämäärissä. Korjaapa kohdalleen.", LopetusPvm);
    return std::nullopt;
}

} // namespace

std::optional<ReissunHuomautus> TarkastaReissunAjat(const Aikasyote& ajat)
{
    // The dates come before the times of day, so a bad date is reported even if a time is wrong
    // too.
    if (const auto huomautus = TarkastaPaivat(ajat.aloitusPvm, ajat.lopetusPvm))
        return huomautus;
    for (const auto& [klo, kentta] :
         {std::pair(ajat.aloitusAika, AloitusAika), {ajat.lopetusAika, LopetusAika}}) {
        if (!OnkoKloKelvollinen(klo))
            return Kielto("Kellonaika " + klo + " ei ole kelvollinen. Syötä kellonajat muodossa hh:mm",
                          kentta);
    }

    // Joins the four texts into a start and an end, which takes dates and times that have passed
    // the checks above.
    const auto [alku, loppu] = ajat.Jakso();
    // Equal times get a message of their own; otherwise the test below would let a trip of no
    // length through.
    if (alku == loppu)
        return Kielto("Miksi alkuaika on ihan sama kuin loppuaika?", LopetusAika);
    if (alku > loppu)
        return Kielto("Alkuaika on suurempi kuin loppuaika, ja sehän ei oo mahdollista mitenkään..",
                      LopetusAika);
    return std::nullopt;
}

// The two required choices come first, then the readings. Wind, rods and notes are not checked
// here.
std::optional<ReissunHuomautus> TarkastaReissunTiedot(const ReissunSyote& syote)
{
    if (syote.VesistoID == 0)
        return Kielto("Valitse vesistö alasvetovalikosta.", Vesisto);
    if (syote.SaatilaID == 0)
        return Kielto("Valitse reissulle säätila", Saatila);
    for (const Lukemaraja& raja : Lukemarajat) {
        if (raja.Ylittyy(syote))
            return Kielto(raja.tallentaessa, raja.kentta);
    }
    return std::nullopt;
}

QStringList TarkastaLukema(const ReissunSyote& syote, ReissunKentta kentta)
{
    for (const Lukemaraja& raja : Lukemarajat) {
        // Only the box being left is judged, so a bad value elsewhere does not interrupt the user.
        // A field without a row in the table gives an empty list, which means no objection.
        if (raja.kentta == kentta && raja.Ylittyy(syote))
            return {raja.poistuessa};
    }
    return {};
}
