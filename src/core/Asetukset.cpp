/*
 * Carries the settings between the registry and an Asetukset. Reading starts from the struct's
 * defaults and replaces a checked setting only when its stored text passes the check, so a bad
 * value does no more than leave its default in force. Both directions share the functions that
 * make the numbered names, and must agree on each value's name and text form.
 */
#include "core/Asetukset.h"

#include "platform/Numbers.h"
#include "platform/Registry.h"

#include <algorithm>

namespace {

// Numbered from 1, unlike the colours below, which start from Color0.
QString NimenOsanAsetus(size_t osa)
{
    return "VieheenNimeen" + QString::number(osa + 1);
}

QString VarinAsetus(size_t ruudukko)
{
    return "Color" + QString::number(ruudukko);
}

// Empty when the text is not a whole decimal number that fits an int.
std::optional<int> Kokonaisluku(const QString& teksti)
{
    bool kelpaa = false;
    const int luku = teksti.toInt(&kelpaa);
    return kelpaa ? std::optional(luku) : std::nullopt;
}

bool Sisaltaa(const auto& vaihtoehdot, const auto& arvo)
{
    return std::find(vaihtoehdot.begin(), vaihtoehdot.end(), arvo) != vaihtoehdot.end();
}

} // namespace

Asetukset LueAsetukset(const Registry& rekisteri)
{
    const auto LueAsetus = [&](const QString& nimi) { return rekisteri.LueRekisteriArvo({}, nimi); };

    Asetukset asetukset;
    asetukset.Oletuskala = LueAsetus("Oletuskala");
    asetukset.EdellinenKanta = LueAsetus("EdellinenKanta");
    // Anything but "False" reads as true, a missing value included, which agrees with the default.
    asetukset.VapojenMukaan = LueAsetus("VapojenMukaan") != "False";
    // An empty optional compares less than any number, so the lower bound also rejects unreadable
    // text. The upper bound alone would let it through to the dereference.
    if (const auto vali = Kokonaisluku(LueAsetus("Sarakevali")); vali >= 0 && vali <= SuurinSarakevali)
        asetukset.Sarakevali = *vali;
    // Comparing doubles exactly works here, as the listed sizes have exact binary forms.
    if (const auto koko = parseNumber(LueAsetus("RaporttiFontti")); Sisaltaa(RaportinFontit, koko))
        asetukset.RaporttiFontti = *koko;
    asetukset.NappienTekstit = LueAsetus("NappienTekstit") != "False";
    for (size_t osa = 0; osa < asetukset.VieheenNimeen.size(); ++osa) {
        if (const QString kentta = LueAsetus(NimenOsanAsetus(osa)); Sisaltaa(VieheenNimenKentat, kentta))
            asetukset.VieheenNimeen[osa] = kentta;
    }
    asetukset.Valimerkki = LueAsetus("Valimerkki");
    for (size_t ruudukko = 0; ruudukko < asetukset.TekstiVarit.size(); ++ruudukko) {
        if (const auto vari = Kokonaisluku(LueAsetus(VarinAsetus(ruudukko))))
            asetukset.TekstiVarit[ruudukko] = *vari;
    }
    asetukset.ViimeisinHakemisto = LueAsetus("VH");
    // Taken unchecked: Kenttavalinnat uses its own default when the text is too short for its
    // boxes.
    asetukset.NaytettavatKentat = LueAsetus("NK");
    return asetukset;
}

void TallennaAsetukset(Registry& rekisteri, const Asetukset& asetukset)
{
    // An empty text removes the value instead of storing it. An emptied second or third part of
    // the lure's name thus comes back empty, that being its default.
    const auto TallennaAsetus = [&](const QString& nimi, const QString& teksti) {
        if (teksti.isEmpty())
            rekisteri.PoistaRekisteriArvo({}, nimi);
        else
            rekisteri.KirjoitaRekisteriArvo({}, nimi, teksti);
    };

    TallennaAsetus("Oletuskala", asetukset.Oletuskala);
    TallennaAsetus("EdellinenKanta", asetukset.EdellinenKanta);
    TallennaAsetus("VapojenMukaan", asetukset.VapojenMukaan ? "True" : "False");
    TallennaAsetus("Sarakevali", QString::number(asetukset.Sarakevali));
    TallennaAsetus("RaporttiFontti", formatNumber(asetukset.RaporttiFontti));
    TallennaAsetus("NappienTekstit", asetukset.NappienTekstit ? "True" : "False");
    for (size_t osa = 0; osa < asetukset.VieheenNimeen.size(); ++osa)
        TallennaAsetus(NimenOsanAsetus(osa), asetukset.VieheenNimeen[osa]);
    TallennaAsetus("Valimerkki", asetukset.Valimerkki);
    TallennaAsetus("VH", asetukset.ViimeisinHakemisto);
    for (size_t ruudukko = 0; ruudukko < asetukset.TekstiVarit.size(); ++ruudukko)
        TallennaAsetus(VarinAsetus(ruudukko), QString::number(asetukset.TekstiVarit[ruudukko]));
    TallennaAsetus("NK", asetukset.NaytettavatKentat);
}
