/*
 * Converts a stored trip to the form's values and back, and decides whether the user changed
 * anything. Both directions run through one table of readings, so the rounding and scaling of a
 * reading are described once. The values shown at opening are needed again at saving, to tell an
 * edited reading from one that was only rounded for display.
 */
#include "records/trip/ReissunSyote.h"

#include "platform/Numbers.h"

namespace {

// Ties a stored reading to its form value: the stored one times kerroin is shown, and the entered
// one divided by kerroin is stored.
struct Lukema {
    std::optional<double> CReissut::*tallennettu;
    std::optional<double> ReissunSyote::*naytetty;
    double kerroin;
};

// The humidity is stored as a fraction, so 0.65 is shown as 65.
constexpr Lukema Lukemat[] = {
    {&CReissut::IlmanLT, &ReissunSyote::IlmanLT, 1},
    {&CReissut::VedenLT, &ReissunSyote::VedenLT, 1},
    {&CReissut::IPaine, &ReissunSyote::IPaine, 1},
    {&CReissut::IKosteus, &ReissunSyote::IKosteus, 100},
};

// Turns the form's 0 for "not given" back into an absent value.
std::optional<int> JosAnnettu(int luku)
{
    return luku > 0 ? std::optional(luku) : std::nullopt;
}

} // namespace

ReissunSyote ReissunSyote::Reissusta(const CReissut& reissu)
{
    ReissunSyote syote = {.VesistoID = reissu.VesistoID,
                          .SaatilaID = reissu.SaatilaID,
                          .TSuuntaID = reissu.TSuuntaID.value_or(0),
                          .TNopeusID = reissu.TNopeusID.value_or(0),
                          .VapaMaara = reissu.VapaMaara.value_or(0),
                          .Muuta = reissu.Muuta};
    // Otherwise the times keep the defaults of an empty Aikasyote.
    if (reissu.Muokkaus)
        syote.ajat = Aikasyote::Jaksosta({reissu.ReissunAlku, reissu.ReissunLoppu});
    for (const auto& [tallennettu, naytetty, kerroin] : Lukemat) {
        if (const auto arvo = reissu.*tallennettu)
            syote.*naytetty = roundTo(*arvo * kerroin, 0);
    }
    return syote;
}

// Works on a copy of the stored trip, so whatever the form does not hold passes through unchanged.
CReissut ReissunSyote::Reissuksi(CReissut reissu, const ReissunSyote& avattaessa) const
{
    reissu.ReissunAlku = ajat.Jakso().alku;
    reissu.ReissunLoppu = ajat.Jakso().loppu;
    reissu.VesistoID = VesistoID;
    reissu.SaatilaID = SaatilaID;
    reissu.TSuuntaID = JosAnnettu(TSuuntaID);
    reissu.TNopeusID = JosAnnettu(TNopeusID);
    reissu.VapaMaara = JosAnnettu(VapaMaara);
    reissu.Muuta = Muuta;

    // A reading that was left alone keeps the decimals that its box cannot show.
    for (const auto& [tallennettu, naytetty, kerroin] : Lukemat) {
        // A temperature of 12.6 opens as 13. Still 13 at saving, it stays 12.6; changed to 14, it
        // is stored as 14; cleared, it becomes absent.
        if (const auto arvo = this->*naytetty; arvo != avattaessa.*naytetty)
            reissu.*tallennettu = arvo ? std::optional(*arvo / kerroin) : std::nullopt;
    }
    return reissu;
}

bool ReissunSyote::OnkoMuuttunut(const ReissunSyote& avattaessa) const
{
    const Aikasyote tyhja;
    ReissunSyote nyt = *this;
    for (const auto teksti :
         {&Aikasyote::aloitusPvm, &Aikasyote::aloitusAika, &Aikasyote::lopetusPvm, &Aikasyote::lopetusAika}) {
        // A blank text is replaced by the one from opening before the comparison. Blanking 08:00
        // is thus no change, while typing 09:00 is one.
        if (ajat.*teksti == tyhja.*teksti)
            nyt.ajat.*teksti = avattaessa.ajat.*teksti;
    }
    return nyt != avattaessa;
}
