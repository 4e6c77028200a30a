/*
 * Turns a stored catch into the texts and choices of the dialog, checks them, and turns them back
 * into a catch. Tarkasta covers time, species and lure, while the coordinates and the thickness
 * have checks of their own that the caller runs. Tapahtumaksi refuses nothing, so the checks come
 * before it. It compares with the fields as first shown, to keep stored values that the user did
 * not touch.
 */
#include "records/event/TapahtumanSyote.h"

#include "core/ModDateTime.h"
#include "platform/Numbers.h"

namespace {

using Huomautus = TapahtumanSyote::Huomautus;
using Koordinaattipari = TapahtumanSyote::Koordinaattipari;

/// The stored form is "E24°56.789 N60°12.345". A text without its N holds no coordinates.
Koordinaattipari PuraKoordinaatit(const QString& teksti)
{
    // In "E24°56.789 N60°12.345" the N is at 11, so mid(1, 9) gives "24°56.789", without the E and
    // the space, and mid(12) gives "60°12.345".
    const qsizetype n = teksti.indexOf('N');
    if (n < 0)
        return {};
    // With no room for an east part, its box gets the whole text to refuse.
    return {n < 2 ? teksti : teksti.mid(1, n - 2), teksti.mid(n + 1)};
}

QString KokoaKoordinaatit(const Koordinaattipari& pari)
{
    // Looking at the east part is enough, because TarkastaKoordinaatit refuses a pair with one
    // half empty before a changed pair gets here. An empty pair gives an empty text, which is
    // stored as Null.
    const auto& [ita, pohjoinen] = pari;
    return ita.isEmpty() ? QString() : "E" + ita + " N" + pohjoinen;
}

/// A thickness of zero is none.
std::optional<double> LuePaksuus(const QString& teksti)
{
    // A text that is no number gives an empty optional, which does not equal 0 and so is passed on
    // as none.
    const auto paksuus = parseNumber(teksti);
    return paksuus == 0 ? std::nullopt : paksuus;
}

/// The moments at which a break starts and ends are not yet, and no longer, a part of it.
bool OnkoTauolla(const Database& kanta, int avain, DateTime hetki)
{
    const QString sql = "SELECT 1 FROM Tauot WHERE Avain = ? AND TaukoAlku < ? AND TaukoLoppu > ?";
    return !kanta.scalar(sql, {avain, hetki, hetki}).isNull();
}

} // namespace

TapahtumanSyote TapahtumanSyote::Tapahtumasta(const CEditT& tapahtuma)
{
    // Without a time the date is left empty too, which matches what the dialog reads from a blank
    // time box.
    const auto& aika = tapahtuma.Klo;
    const auto& paksuus = tapahtuma.SiimanPaksuus;
    return {
        .pvm = aika ? PvmTekstiksi(*aika) : QString(),
        .klo = aika ? KloTekstiksi(*aika) : QString(),
        .kalaID = tapahtuma.KalaID,
        .vieheID = tapahtuma.VieheID,
        .paino = tapahtuma.Paino,
        .pituus = tapahtuma.Pituus,
        .otettu = tapahtuma.Otettu,
        .kalastustapaID = tapahtuma.KalastustapaID,
        .ottisyvyysID = tapahtuma.OttisyvyysID,
        .vedenSyvyysID = tapahtuma.VedenSyvyysID,
        .siimanPituusID = tapahtuma.SiimanPituusID,
        .siimanPaksuus = paksuus ? formatFixed(*paksuus, 2).replace(HaeDesimaaliErotin(), ",") : QString(),
        .koordinaatit = PuraKoordinaatit(tapahtuma.Koordinaatit),
        .muuta = tapahtuma.Muuta,
    };
}

std::optional<Huomautus> TapahtumanSyote::Tarkasta(const Database& kanta, const CEditT& tapahtuma) const
{
    // A catch may lack a time, and then neither date nor time is checked. The date goes first
    // because TarkastaKlo joins it with the time and needs it to be a real one.
    if (!klo.isEmpty()) {
        if (auto huomautus = TarkastaPvm())
            return huomautus;
        if (auto huomautus = TarkastaKlo(kanta, tapahtuma))
            return huomautus;
    }
    if (auto huomautus = TarkastaKala())
        return huomautus;
    return TarkastaViehe();
}

std::optional<Huomautus> TapahtumanSyote::TarkastaKoordinaatit() const
{
    // Both empty or both filled will do.
    if (koordinaatit[0].isEmpty() == koordinaatit[1].isEmpty())
        return std::nullopt;
    return Huomautus{{"Miksi vain toiseen koordinaattikenttään on syötetty tietoa?\n"
                      "Anna koordinaattitiedot oikein, tai jätä kentät tyhjäksi."},
                     Kentta::Koordinaatit};
}

std::optional<QString> TapahtumanSyote::TarkastaPaksuus() const
{
    // This asks whether there is a number, not whether it is above zero: "0,00" brings no notice,
    // and LuePaksuus then makes it none.
    if (siimanPaksuus.isEmpty() || parseNumber(siimanPaksuus))
        return std::nullopt;
    return "Siimanpaksuus '" + QString(siimanPaksuus).replace(',', HaeDesimaaliErotin()) + "' ei kelpaa!";
}

CEditT TapahtumanSyote::Tapahtumaksi(CEditT tapahtuma, const TapahtumanSyote& alussa) const
{
    // Date and time are stored as one value, so a change in either rebuilds it from both.
    if (pvm != alussa.pvm || klo != alussa.klo)
        tapahtuma.Klo = klo.isEmpty() ? std::nullopt : std::optional(YhdistaPvmJaKlo(pvm, klo));
    if (paino != alussa.paino)
        tapahtuma.Paino = paino;
    if (pituus != alussa.pituus)
        tapahtuma.Pituus = pituus;
    // A stored 0.123 is shown as "0,12". With the box untouched the texts match and 0.123 stays;
    // without this test each save would round it.
    if (siimanPaksuus != alussa.siimanPaksuus)
        tapahtuma.SiimanPaksuus = LuePaksuus(siimanPaksuus);
    if (koordinaatit != alussa.koordinaatit)
        tapahtuma.Koordinaatit = KokoaKoordinaatit(koordinaatit);

    tapahtuma.KalaID = kalaID;
    tapahtuma.VieheID = vieheID;
    tapahtuma.Otettu = otettu;
    tapahtuma.KalastustapaID = kalastustapaID;
    tapahtuma.OttisyvyysID = ottisyvyysID;
    tapahtuma.VedenSyvyysID = vedenSyvyysID;
    tapahtuma.SiimanPituusID = siimanPituusID;
    tapahtuma.Muuta = muuta;
    return tapahtuma;
}

std::optional<Huomautus> TapahtumanSyote::TarkastaPvm() const
{
    if (OnkoPvmKalenterissa(pvm))
        return std::nullopt;
    const QString viesti =
        "Tapahtuman päivämäärä " + pvm + " ei ole kelvollinen. Syötä päivämäärät muodossa dd.mm.yyyy";
    return Huomautus{PvmViestit(pvm, viesti), Kentta::Pvm};
}

std::optional<Huomautus> TapahtumanSyote::TarkastaKlo(const Database& kanta, const CEditT& tapahtuma) const
{
    const auto hylkaa = [](const QString& viesti) { return Huomautus{{viesti}, Kentta::Klo}; };
    if (!OnkoKloKelvollinen(klo))
        return hylkaa("Kellonaika " + klo + " ei ole kelvollinen. Syötä kellonajat muodossa hh:mm");

    const DateTime hetki = YhdistaPvmJaKlo(pvm, klo);
    // The start belongs to the trip and the end does not: on a trip from 08:00 to 16:00, 08:00
    // passes and 16:00 is refused.
    if (hetki < tapahtuma.ReissunAlku || hetki >= tapahtuma.ReissunLoppu) {
        return hylkaa("Tapahtuman pitäisi sijoittua reissun (" +
                      AikavaliTekstiksi(tapahtuma.ReissunAlku, tapahtuma.ReissunLoppu) +
                      ") alku- ja loppuajan välille.\nKorjaa kellonaika sopivaksi.");
    }
    if (OnkoTauolla(kanta, tapahtuma.Avain, hetki)) {
        return hylkaa("Olet jo syöttänyt tauon reissulle samalle ajalle!\n"
                      "Jos siellä tauolla makkaraa paistellessa on ohessa \n"
                      "viskottu virveliä, niin ei sitä aikaa tauoksi kannata merkata..");
    }
    return std::nullopt;
}

std::optional<Huomautus> TapahtumanSyote::TarkastaKala() const
{
    if (kalaID != 0)
        return std::nullopt;
    return Huomautus{{"Valitse kalalaji alasvetovalikosta."}, Kentta::Kala};
}

std::optional<Huomautus> TapahtumanSyote::TarkastaViehe() const
{
    if (vieheID != 0)
        return std::nullopt;
    return Huomautus{{"Valitse viehe alasvetovalikosta."}, Kentta::Viehe};
}
