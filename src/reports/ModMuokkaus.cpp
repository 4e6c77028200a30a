/*
 * Decides how a field looks in a report and turns its values into text of a given width.
 * HaeSarakemuoto() gives the column's format, MuotoileArvo() or MuotoileAika() writes a value in
 * it, and Tasaa() pads or cuts the text to the column. Widths are counted by Merkkeja() and not by
 * QString::size(), so that characters of two QChars keep the columns aligned.
 */
#include "reports/ModMuokkaus.h"

#include "core/ModString.h"
#include "platform/Numbers.h"

#include <QHash>
#include <algorithm>

namespace {

QString YhdelleRiville(QString teksti)
{
    const auto rikkooRivin = [](QChar merkki) {
        return merkki < u' ' || merkki == QChar::LineSeparator || merkki == QChar::ParagraphSeparator;
    };
    // The scan goes through as_const, so text with nothing to replace is returned without
    // detaching the shared string. Rivinvaihto is replaced as a whole first and gives one blank;
    // other control characters, tabs among them, give one each.
    if (std::ranges::any_of(std::as_const(teksti), rikkooRivin))
        std::ranges::replace_if(teksti.replace(Rivinvaihto, " "), rikkooRivin, QChar(' '));
    return teksti;
}

} // namespace

Sarakemuoto YleinenSarakemuoto(const QString& kentta, Tasaus tasaus)
{
    // A long name can make the default width exceed the maximum of 30, which a caller must allow
    // for.
    return {kentta, tasaus, 30, Merkkeja(kentta)};
}

Sarakemuoto HaeSarakemuoto(const QString& kentta)
{
    using enum Tasaus;
    // Built on the first call and then shared. The two numbers are the widest that the text may be
    // and the width it starts with: Viehe starts at 28 and can show 52.
    static const QHash<QString, Sarakemuoto> muodot = {
        {"ReissunAlku", {"Reissun alku", Oikea, 16, 16, Muoto::Aloitusaika}},
        {"ReissunLoppu", {"Loppu", Oikea, 16, 5, Muoto::Kellonaika}},
        {"Vesisto", {"Vesistö", Vasen, 30, 17}},
        {"Paikkakunta", {"Paikkakunta", Vasen, 30, 14}},
        {"Saatila", {"Säätila", Vasen, 30, 13}},
        {"IlmanLT", {"Ilma", Oikea, 4, 4, Muoto::Lampotila}},
        {"VedenLT", {"Vesi", Oikea, 4, 4, Muoto::Lampotila}},
        {"IPaine", {"Ilm.paine", Oikea, 30, 9, Muoto::Ilmanpaine}},
        {"IKosteus", {"Kost.", Oikea, 30, 8, Muoto::Kosteus}},
        {"TSuunta", {"Tuulen suunta", Vasen, 30, 7}},
        {"TNopeus", {"Tuulen nop.", Vasen, 30, 7}},
        {"Vapamaara", {"Vap.", Oikea, 4, 4}},
        {"Vapoja", {"Vap.", Oikea, 4, 4}},
        {"KaverinNimi", {"Kaveri", Vasen, 30, 11}},

        {"Klo", {"Klo", Oikea, 16, 5, Muoto::Kellonaika}},
        {"Kala", {"Kala", Vasen, 30, 10}},
        {"Viehe", {"Viehe", Vasen, 52, 28}},
        {"Paino", {"Paino", Oikea, 7, 7, Muoto::Paino}},
        {"Pituus", {"Pituus", Oikea, 6, 6, Muoto::Pituus}},
        {"Kalastustapa", {"Kalastustapa", Vasen, 30, 12}},
        {"Ottisyvyys", {"Ottisyv.", Vasen, 15, 8}},
        {"VedenSyvyys", {"Veden syv.", Vasen, 15, 10}},
        {"SiimanPaksuus", {"S.paksuus", Vasen, 15, 9}},
        {"SiimanPituus", {"S.pituus", Vasen, 15, 8}},
        {"FixOtettu", {"Otettu", Vasen, 6, 6}},
        {"Koordinaatit", {"Koordinaatit", Vasen, 30, 21}},
        {"Muuta", {"Muuta", Vasen, 50, 20}},

        {"VieheenNimi", {"Vieheen nimi", Vasen, 30, 20}},
        {"Malli", {"Malli", Vasen, 30, 11}},
        {"Savy", {"Sävy", Vasen, 30, 11}},
        {"Varitys", {"Väritys", Vasen, 30, 11}},
        {"Valmistaja", {"Valmistaja", Vasen, 30, 11}},
        {"VPaino", {"Paino", Oikea, 7, 7, Muoto::Paino}},
        {"FixKaytossa", {"Käytössä", Oikea, 8, 8}},
        {"SuurinKala", {"Suurin", Oikea, 7, 7, Muoto::Paino}},

        {"Kaloja", {"Kaloja", Oikea, 7, 7, Muoto::Kappaleet}},
        {"Tapahtumia", {"Tapahtumia", Oikea, 11, 11, Muoto::Kappaleet}},
        {"Yhteensa", {"Yhteensä", Oikea, 8, 8, Muoto::Kappaleet}},
        {"Kesto", {"Kesto", Vasen, 6, 5, Muoto::Kesto}},
        {"Syonti", {"Syönti", Oikea, 6, 6, Muoto::Syonti}},
        {"Kalastusaika", {"Kalastusaika", Oikea, 30, 12, Muoto::Tunnit}},
        {"Ajankohta", {"Ajankohta", Vasen, 30, 16}},
        {"Olosuhde", {"Olosuhde", Vasen, 30, 14}},
    };
    return muodot.value(kentta, YleinenSarakemuoto(kentta, Vasen));
}

Value LuettuArvo(Muoto muoto, const Value& arvo)
{
    // Text is read as a number only in formats that count or measure: "12" under Kappaleet becomes
    // 12 and is written "12 kpl", but under Kesto it stays text. Text that does not parse is kept
    // too.
    const bool luvun = muoto != Muoto::Teksti && muoto != Muoto::Kesto && muoto != Muoto::Aloitusaika &&
                       muoto != Muoto::Kellonaika;
    if (!luvun || arvo.type() != Value::Type::Text)
        return arvo;
    const auto luku = parseNumber(arvo.toText().trimmed());
    return luku ? Value(*luku) : arvo;
}

QString MuotoileArvo(Muoto muoto, const Value& luettava)
{
    const Value arvo = LuettuArvo(muoto, luettava);
    if (!arvo.isNumber())
        return YhdelleRiville(arvo.toText());

    switch (muoto) {
    case Muoto::Lampotila:
        return formatSigned(arvo.toDouble());
    case Muoto::Ilmanpaine:
        return arvo.toText() + " mbar";
    case Muoto::Kosteus:
        // The value is a fraction: 0.85 gives 85%.
        return formatFixed(arvo.toDouble() * 100, 0) + "%";
    case Muoto::Pituus:
        return arvo.toText() + " cm";
    case Muoto::Paino:
        return QString::number(arvo.toInt64()) + " g";
    case Muoto::Kappaleet:
        return arvo.toText() + " kpl";
    case Muoto::Syonti:
        return formatFixed(arvo.toDouble(), 2);
    case Muoto::Tunnit:
        return formatFixed(arvo.toDouble(), 2) + " h";
    // A number in a text or time format is written without a unit.
    default:
        return arvo.toText();
    }
}

QString MuotoileAika(Muoto muoto, DateTime hetki, int leveys)
{
    if (leveys >= 16)
        return formatDateTime(hetki, u"dd.MM.yyyy hh:mm");
    if (muoto != Muoto::Aloitusaika)
        return formatDateTime(hetki, leveys >= 13 ? u"dd.MM. hh:mm" : u"hh:mm");
    // For 12 June 2021 08:30, width 15 gives "12.06. 08:30", widths 13 and 14 give "12.06.2021",
    // and anything narrower gives "12.06".
    return formatDateTime(hetki, leveys == 15 ? u"dd.MM. hh:mm" : leveys >= 13 ? u"dd.MM.yyyy" : u"dd.MM");
}

QString Tasaa(const QString& teksti, int leveys, Tasaus tasaus)
{
    const int puuttuu = leveys - Merkkeja(teksti);
    // Cutting goes through UTF-32 so that a surrogate pair is never split. The width must not be
    // negative, since substr() would take it as a huge count and keep the whole text.
    if (puuttuu < 0)
        return QString::fromStdU32String(teksti.toStdU32String().substr(0, leveys));
    // Justifying counts QChars, so the padding is added to size(): two characters held in three
    // QChars, padded to five, need a size of six.
    const qsizetype koko = teksti.size() + puuttuu;
    return tasaus == Tasaus::Oikea ? teksti.rightJustified(koko) : teksti.leftJustified(koko);
}

int Merkkeja(const QString& teksti)
{
    return int(std::ranges::count_if(teksti, [](QChar merkki) { return !merkki.isLowSurrogate(); }));
}

QString KarsiLoppu(QString teksti)
{
    qsizetype koko = teksti.size();
    // The length is tested first, so text of blanks alone ends at 0 without a read before its
    // start.
    while (koko > 0 && teksti.at(koko - 1).isSpace())
        --koko;
    teksti.truncate(koko);
    return teksti;
}
