/*
 * Words the statistics in Finnish: the title and explanation of a whole statistic, and the
 * captions of a single bar. Both start from the condition and attribute rows that the selection
 * points to, either of which may be null, and branch on the kind of statistic. What a bar's name
 * means depends on the kind: an attribute value in TapahtumienMukaan, a condition value in the
 * others.
 */
#include "statistics/Tilastotekstit.h"

#include "core/ModDateTime.h"
#include "platform/Numbers.h"

namespace {

QString OlosuhdeFraasi(const Tilastovalinta& valinta)
{
    const Olosuhde* olosuhde = valinta.OlosuhdeRivi();
    return olosuhde ? olosuhde->fraasi : "";
}

/// How kind 4 words the condition's chosen value.
QString EhtoFraasi(const Tilastovalinta& valinta)
{
    // Without a condition, or with the year as the condition, there is no phrase.
    const Olosuhde* olosuhde = valinta.OlosuhdeRivi();
    if (!olosuhde || olosuhde->laji == Olosuhdelaji::Vuosi)
        return {};
    const Listarivi arvo = valinta.olosuhteenArvo.value_or(Listarivi{});
    QString teksti = arvo.nimi;
    // Weekdays and months are named from the id of the chosen value, not from its own name. The
    // words stand in the middle of a sentence, hence the lower case.
    if (olosuhde->laji == Olosuhdelaji::Viikonpaiva)
        teksti = ViikonpaivanNimi(arvo.id).toLower();
    else if (olosuhde->laji == Olosuhdelaji::Kuukausi)
        teksti = KuukaudenNimi(arvo.id).toLower();
    else if (olosuhde->laji == Olosuhdelaji::KuunVaihe)
        teksti = teksti.toLower();
    const QString tyyppi = olosuhde->tyyppi;
    // Just these two types get a unit; other values stand as they are.
    const QString yksikko = tyyppi == "IlmanLT" || tyyppi == "VedenLT" ? " astetta" : "";
    return olosuhde->ehtofraasi + teksti + yksikko;
}

} // namespace

// The first text is the title and the second the explanation. A missing condition or attribute
// leaves its phrase out, and the sentence is built around the gap.
Selitykset TeeSelitykset(const Tilastovalinta& valinta)
{
    const Ominaisuus* ominaisuus = valinta.OminaisuusRivi();
    switch (valinta.laji) {
    case Tilastolaji::Syonti:
        return {
            "Syönti-innokkuus " + OlosuhdeFraasi(valinta),
            "Arvot on saatu laskemalla ensin kalastusajat annetun olosuhteen/ajankohdan mukaan, ja jakamalla "
            "sen jälkeen kyseisenä ajankohtana saatu saalismäärä kalastusajalla, jolloin saatu tulos "
            "tarkoittaa montako kalaa on saatu keskimäärin yhden tunnin aikana."};
    case Tilastolaji::Kalastusajat:
        return {"Kalastusajat " + OlosuhdeFraasi(valinta),
                "Tilastoon on laskettu tietokannasta kalastusajat tunteina kyseisen olosuhteen/ajankohdan "
                "mukaan.Ajat on laskettu kaavalla 'reissun loppuaika - reissun alkuaika - tauot'."};
    // The bars run over the condition, and the attribute is held at one chosen value, which the
    // title quotes: "..., kun <phrase> on ollut '<value>'".
    case Tilastolaji::OlosuhteidenMukaan: {
        QString otsikko = "Saalismäärät " + OlosuhdeFraasi(valinta) + " suhteutettuna kalastusaikoihin, kun ";
        if (ominaisuus)
            otsikko += ominaisuus->fraasi;
        otsikko += " on ollut '" + valinta.ominaisuudenArvo.value_or(Listarivi{}).nimi + "'";
        return {
            otsikko,
            "Olosuhteiden mukaan -tilasto ei ole täysin todenmukainen, koska ei voida seurata vieheen "
            "uittoaikaa tietyssä syvyydessä tai kuinka kauan siiman pituus on ollut sama. Tilastossa on "
            "kuitenkin huomioitu kalastusajat valitussa olosuhteessa/ajankohdassa, eli saadut saalismäärät "
            "on jaettu kalastusajoilla, jolloin eri olosuhteiden vertailu onnistuu paremmin."};
    }
    // Here the roles are reversed: the attribute comes first because the bars run over it, and the
    // condition is the one held at its chosen value.
    case Tilastolaji::TapahtumienMukaan:
        return {
            "Saalismäärät " + QString(ominaisuus ? ominaisuus->erifraasi : "") + " kun " +
                EhtoFraasi(valinta),
            "Tapahtumien mukaan -tilaston luvuista ei voi tehdä mitään tilastollisesti kelvollisia "
            "johtopäätöksiä, koska se näyttää vaan saalismäärät tietokannasta tapahtumatietojen mukaan. Siinä "
            "ei ole  otettu huomioon kalastusaikoja eri olosuhteissa, koska arvoja tutkitaan vain yhden "
            "olosuhteen mukaan."};
    }
    return {};
}

// Each text is a caption, ": " and a value. Without a condition both stay empty, even if an
// attribute is chosen.
Infot TeeInfot(const Tilastovalinta& valinta, const QString& rivinNimi, bool tulostukseen)
{
    Infot infot;
    const Olosuhde* olosuhde = valinta.OlosuhdeRivi();
    const Ominaisuus* ominaisuus = valinta.OminaisuusRivi();
    if (!olosuhde)
        return infot;
    const QString nimi = olosuhde->nimi;
    const QString tyyppi = olosuhde->tyyppi;
    // Used for the numeric conditions below; a name that is not a number counts as 0.
    const double luku = parseNumber(rivinNimi).value_or(0);

    if (valinta.laji == Tilastolaji::TapahtumienMukaan) {
        // The condition is the same for all the bars here, so it comes from the selection, and the
        // bar's name goes to the attribute.
        const Listarivi arvo = valinta.olosuhteenArvo.value_or(Listarivi{});
        QString teksti = arvo.nimi;
        if (olosuhde->laji == Olosuhdelaji::Viikonpaiva)
            teksti = ViikonpaivanNimi(arvo.id);
        else if (olosuhde->laji == Olosuhdelaji::Kuukausi)
            teksti = KuukaudenNimi(arvo.id);
        infot.olosuhde = nimi + ": " + teksti;
        if (ominaisuus)
            infot.ominaisuus = QString(ominaisuus->nimi) + ": " + rivinNimi;
    } else {
        switch (olosuhde->laji) {
        case Olosuhdelaji::Kellonaika: {
            // The name is the starting hour. The remainder wraps the end past midnight: "5" gives
            // "Klo 05-06" and "23" gives "Klo 23-00".
            const int tunti = rivinNimi.toInt();
            infot.olosuhde = QString::asprintf("Ajankohta: Klo %02d-%02d", tunti, (tunti + 1) % 24);
            break;
        }
        case Olosuhdelaji::Kuukausi:
            // The name is taken to be the month without its ending, so "Tammi" becomes "Tammikuu".
            infot.olosuhde = "Ajankohta: " + rivinNimi + "kuu";
            break;
        case Olosuhdelaji::KuunVaihe:
            infot.olosuhde = "Ajankohta: " + rivinNimi + " pv täysikuusta";
            break;
        case Olosuhdelaji::Lukuarvo:
            // Humidity comes as a fraction, so 0.85 is shown as 85%. A numeric type not named here
            // falls to the last branch and is shown in degrees C, so a new one with another unit
            // needs its own branch.
            if (tyyppi == "IKosteus")
                infot.olosuhde = nimi + ": " + formatFixed(luku * 100, 0) + "%";
            else if (tyyppi == "IPaine")
                infot.olosuhde = nimi + ": " + formatFixed(luku, 0) + " mbar";
            else
                infot.olosuhde = nimi + ": " + formatSigned(luku) + " C";
            break;
        default:
            infot.olosuhde = nimi + ": " + rivinNimi;
        }
        // The attribute's value is the chosen one and thus the same for every bar of this kind.
        if (valinta.laji == Tilastolaji::OlosuhteidenMukaan && ominaisuus)
            infot.ominaisuus =
                QString(ominaisuus->nimi) + ": " + valinta.ominaisuudenArvo.value_or(Listarivi{}).nimi;
    }

    // For print the caption goes, as the column heading does its work: "Ajankohta: Klo 05-06"
    // becomes "Klo 05-06". The cut relies on the branches above putting ": " after the caption,
    // since section() gives an empty text without it. The attribute keeps its caption, which
    // TilastotLukuina removes.
    if (tulostukseen)
        infot.olosuhde = infot.olosuhde.section(": ", 1);
    return infot;
}
