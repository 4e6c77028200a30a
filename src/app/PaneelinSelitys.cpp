/*
 * Turns a clicked status panel into an explanation in Finnish, chosen by tab, panel number and the
 * text that the panel shows. Many answers open with that text in quotes. An empty result means
 * that there is nothing to explain, and the caller then shows no message.
 */
#include "app/PaneelinSelitys.h"

namespace {

QString ReissujenSelitys(int paneeli, const QString& lainaus)
{
    switch (paneeli) {
    case 1:
        return lainaus + "tarkoittaa kalastuspäivien määrää valittuna olevana\n"
                         "vuonna. Jos vuosilistasta on valittu useampi vuosi yhtäaikaa, luku kertoo \n"
                         "kalastuspäivien määrän yhteensä valittuina vuosina. Luku on saatu \n"
                         "laskemalla kuinka monta eri päivämäärää löytyy tietokannasta \n"
                         "valittuna ajankohtana.";
    case 3:
        return "Reissun kalastusaika on laskettu kaavalla LOPPUAIKA - ALKUAIKA - TAUOT.";
    case 4:
        return lainaus + "kertoo kalojen syönti-innokkuuden reissulla. Luku on laskettu\n"
                         "jakamalla reissulla saatujen kalojen määrä kalastusajalla, ja jos asetuksista \n"
                         "valittu otettavaksi vapamäärät huomioon kalojen syöntiä laskettaessa,\n"
                         "tällöin saatu luku jaetaan vielä reissulle merkatulla vapamäärällä.";
    // Not empty, so a panel without an explanation of its own still brings up a box with the
    // quoted text.
    default:
        return lainaus;
    }
}

QString TilastojenSelitys(int paneeli, const QString& lainaus, bool tapahtumienMukaan)
{
    if (paneeli == 1)
        return lainaus +
               "ilmaisee kuinka suurta osaa tietokantaan syötetyistä\n"
               "reissuista voidaan hyödyntää laskettavassa tilastossa. Ajankohtaa käyttävissä\n"
               "tilastoissa (kellonajat viikonpäivät, kuukaudet, vuodet, kuun vaiheet) voidaan\n"
               "hyödyntää kaikkia kantaan syötettyjä reissuja, mutta koska kaikki olosuhteet eivät ole\n"
               "pakollisia, olosuhde-tilastot tehdään vain niistä tiedoista joita kantaan on syötetty.";
    // With tapahtumienMukaan set, panel 2 falls through to the bare quotation below.
    if (paneeli == 2 && !tapahtumienMukaan)
        return lainaus + "ilmaisee kuinka suurta osaa tietokantaan\n"
                         "syötetyistä saalistiedoista voidaan hyödyntää laskettavassa tilastossa.\n"
                         "Mitä enemmän ja tarkempia tietoja reissuista ja saalistapahtumista\n"
                         "merkataan, sitä täsmällisempiä tilastoja saadaan tehtyä.";
    return lainaus;
}

} // namespace

QString PaneelinSelitys(Valilehti valilehti, int paneeli, const QString& teksti, bool tapahtumienMukaan)
{
    // Quoting an empty text would give '' and a box with nothing in it, so this comes first.
    if (teksti.isEmpty())
        return {};

    const QString lainaus = "'" + teksti + "' ";
    if (valilehti == Valilehti::Reissut)
        return ReissujenSelitys(paneeli, lainaus);
    if (valilehti == Valilehti::Tilastot)
        return TilastojenSelitys(paneeli, lainaus, tapahtumienMukaan);

    // The star is looked for at the very end, so the text has to come in trimmed: '12*' has one,
    // '12* ' does not. Without it, or on a panel other than 1, the search and print tabs explain
    // nothing.
    const bool tahdella = paneeli == 1 && teksti.endsWith('*');
    if (valilehti == Valilehti::Haku && tahdella)
        return "Koska hakuehdoissa on valittu näytettäväksi myös reissulla \n"
               "mukana olleet kaverit, kaikista tapahtumista näkyy yhtä\n"
               "monta riviä kuin reissulla on ollut henkilöitä. Tämä on \n"
               "relaatiotietokantamallin ominaisuus hakuja muodostettaessa, ja\n"
               "kannattaa ottaa huomioon saalismääriä laskiessa. Eli löytyneiden\n"
               "tietueiden määrä ei ole sama kuin saatujen kalojen määrä.";
    // The star is a mark and no part of the value: '12*' is quoted as '12'.
    if (valilehti == Valilehti::Tulostus && tahdella)
        return "'" + teksti.chopped(1) +
               "' on raportin muodostamishetkellä laskettu arvo,\n"
               "tekstin muokkauksen jälkeen luku ei välttämättä pidä enää paikkaansa.";
    // Tabs such as Vieheet end here whatever the panel shows.
    return {};
}
