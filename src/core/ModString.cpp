/*
 * Pads, cuts, flattens and wraps texts, and looks up the spelling under which a field or table is
 * shown. The functions are independent of each other and keep no state but the two constant name
 * tables; a changed text comes back as a new value.
 */
#include "core/ModString.h"

#include <QHash>
#include <cmath>

QString TasaaLukuOikealle(qint64 luku, int leveys)
{
    // Nothing is cut: 7 in three places gives two blanks and "7", but 12345 keeps its five digits.
    return QString::number(luku).rightJustified(leveys);
}

QString Katkaise(const QString& teksti, int pituus)
{
    if (teksti.size() <= pituus)
        return teksti;
    // The size check above ensures that there is a character at `pituus`. If it is the second half
    // of a pair, the cut moves one place back and leaves out the first half too.
    return teksti.left(teksti[pituus].isLowSurrogate() ? pituus - 1 : pituus);
}

QString PoistaRivinvaihdot(QString teksti)
{
    return teksti.contains(Rivinvaihto) ? teksti.replace('\r', ' ').replace('\n', ' ') : teksti;
}

QString RivitaTeksti(QString teksti, int leveys, int& laskuri)
{
    // Positions count from 1, and the text is looked at every `leveys` characters as it grows.
    qsizetype katkaistu = 0;
    // The steps are not measured anew from a break, and the inserted CR LF counts in them, so line
    // lengths vary.
    for (qsizetype kohta = leveys; kohta < teksti.size(); kohta += leveys) {
        const qsizetype edellinen = teksti.lastIndexOf(' ', kohta - 1) + 1;
        const qsizetype seuraava = teksti.indexOf(' ', kohta - 1) + 1;
        if (seuraava == 0)
            break;
        // Both places are just after a blank. With `leveys` 10, "aaa bbb ccc ddd" gives 8 and 12;
        // 1 < 1 is false, so the break goes in at 12, before "ddd".
        const bool edellinenLahempana = kohta - edellinen - 1 < std::lrint((seuraava - edellinen - 2) / 2.0);
        // An earlier blank counts only beyond the last break, so breaks never go backwards.
        const qsizetype katkos = edellinenLahempana && edellinen > katkaistu ? edellinen : seuraava;
        if (katkos == katkaistu)
            continue; // still inside the long word that the last break came after
        teksti.insert(katkos, Rivinvaihto);
        katkaistu = katkos;
        ++laskuri;
    }
    return teksti;
}

QString NaytettavaNimi(const QString& nimi, Nimilaji laji)
{
    static const QHash<QString, QString> kentat = {
        {"VieheenNimi", "Vieheen nimi"},
        {"Viehe", "Vieheen nimi"},
        {"Savy", "Sävy"},
        {"Varitys", "Väritys"},
        {"FixKaytossa", "Käytössä"},
        {"FixOtettu", "Otettu"},
        {"ReissunAlku", "Reissun aloitus"},
        {"ReissunLoppu", "Reissun lopetus"},
        {"Vesisto", "Vesistö"},
        {"Saatila", "Säätila"},
        {"IlmanLT", "Ilman lämpötila"},
        {"VedenLT", "Veden lämpötila"},
        {"IPaine", "Ilman paine"},
        {"IKosteus", "Ilman kosteus"},
        {"TSuunta", "Tuulen suunta"},
        {"TNopeus", "Tuulen nopeus"},
        {"Vapamaara", "Vapamäärä"},
        {"Vapoja", "Vapamäärä"},
        {"Syonti", "Syönti"},
        {"Yhteensa", "Yhteensä"},
        {"VedenSyvyys", "Veden syvyys"},
        {"SiimanPaksuus", "Siiman paksuus"},
        {"SiimanPituus", "Siiman pituus"},
        {"SuurinKala", "Suurin kala"},
        {"KaverinNimi", "Kaverin nimi"},
        {"VPaino", "Paino"},
    };
    static const QHash<QString, QString> taulut = {
        {"Vesistot", "Vesistöt"},
        {"Saatilat", "Säätilat"},
        {"Savyt", "Sävyt"},
        {"Varitykset", "Väritykset"},
        {"VedenSyvyydet", "Veden syvyydet"},
        {"SiimanPituudet", "Siiman pituudet"},
    };
    // The second argument of value() is what an unlisted name gives: the name itself.
    return (laji == Nimilaji::Kentta ? kentat : taulut).value(nimi, nimi);
}
