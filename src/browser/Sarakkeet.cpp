/*
 * Chooses a caption and a value format for a grid column from its field name, the kind of grid
 * and, for some fields, the width. MuotoileSarake picks the rule table of the grid, the table is
 * searched by Etsi, and a field without a rule falls back to its own name. The search grid tries
 * its own rules first and then those of trips, catches and lures. OnkoPiilosarake decides
 * separately which columns are hidden. Nothing is stored between calls, so a changed width needs a
 * new call.
 */
#include "browser/Sarakkeet.h"

#include "platform/Numbers.h"

namespace {

using Muoto = ResultModel::Format;

/// Nothing when the rules do not name the field.
using Asu = std::optional<SarakkeenAsu>;

// Rounds to whole numbers after the factor: 0.65 with factor 100 and unit "%" gives "65%". The
// unit and factor are captured by value because the format outlives this call.
Muoto Yksikossa(const QString& yksikko, double kerroin = 1)
{
    return [=](const Value& arvo) { return formatFixed(arvo.toDouble() * kerroin, 0) + yksikko; };
}

QString Etumerkilla(const Value& arvo)
{
    return formatSigned(arvo.toDouble());
}

QString Sadasosina(const Value& arvo)
{
    return formatFixed(arvo.toDouble(), 2);
}

/// As much of a date and time as fits; `kapein` is what the narrowest column still shows.
Muoto AikaMuotoLeveydelle(int leveys, const QString& kapein = "hh:mm")
{
    // The limits themselves belong to the narrower form: 1351 twips shows the year, 1350 only day,
    // month and time, and 950 already gives `kapein`. A numeric value bypasses the pattern and is
    // shown as its plain text.
    const QString kaava = leveys > 1350 ? "dd.MM.yyyy hh:mm" : leveys > 950 ? "dd.MM. hh:mm" : kapein;
    return [kaava](const Value& arvo) {
        return arvo.isNumber() ? arvo.toText() : formatDateTime(arvo.toDateTime(), kaava);
    };
}

// The whole name must match, case included, and the first match wins. A rule that gives only a
// caption leaves `muoto` empty, which still counts as found.
Asu Etsi(const QString& kentta, std::initializer_list<std::pair<const char*, SarakkeenAsu>> saannot)
{
    for (const auto& [nimi, asu] : saannot) {
        if (kentta == nimi)
            return asu;
    }
    return {};
}

Asu MuotoileReissuSarake(const QString& kentta, int leveys)
{
    // Caption and unit change together: at 851 twips a pressure of 1013 reads "1013 mbar" under
    // "Ilmanpaine", at 850 just "1013" under "IPaine".
    const SarakkeenAsu paine =
        leveys > 850 ? SarakkeenAsu{"Ilmanpaine", Yksikossa(" mbar")} : SarakkeenAsu{"IPaine", Yksikossa("")};
    return Etsi(kentta, {
                            {"ReissunAlku", {"Aloitusaika", AikaMuotoLeveydelle(leveys, "dd.MM.")}},
                            {"ReissunLoppu", {"Lopetus", AikaMuotoLeveydelle(leveys)}},
                            {"Vesisto", {"Vesistö"}},
                            {"Saatila", {"Säätila"}},
                            {"IlmanLT", {"Ilm.lt.", Etumerkilla}},
                            {"VedenLT", {"Ved.lt.", Etumerkilla}},
                            {"IPaine", paine},
                            {"IKosteus", {"IKosteus", Yksikossa("%", 100)}},
                            {"Vapamaara", {"Vapoja"}},
                            {"Kaloja", {"Kaloja", Yksikossa(" kpl")}},
                        });
}

Asu MuotoileTietueSarake(const QString& kentta, int leveys)
{
    return Etsi(kentta, {
                            {"Klo", {"Klo", AikaMuotoLeveydelle(leveys)}},
                            {"Paino", {"Paino", Yksikossa(" g")}},
                            {"Pituus", {"Pituus", Yksikossa(" cm")}},
                            {"Ottisyvyys", {"Ottisyv."}},
                            {"VedenSyvyys", {"Ved.syv."}},
                            {"SiimanPaksuus", {"S.pak.", Sadasosina}},
                            {"SiimanPituus", {"S.pit."}},
                            {"FixOtettu", {"Otettu"}},
                        });
}

// Here VPaino gets the caption "Paino", which the catches' rules give to their own field Paino.
Asu MuotoileVieheSarake(const QString& kentta)
{
    return Etsi(kentta, {
                            {"VieheenNimi", {"Vieheen nimi"}},
                            {"Pituus", {"Pituus", Yksikossa(" cm")}},
                            {"Savy", {"Sävy"}},
                            {"Varitys", {"Väritys"}},
                            {"FixKaytossa", {"Käytössä"}},
                            {"SuurinKala", {"Suurin kala", Yksikossa(" g")}},
                            {"Kaloja", {"Kaloja", Yksikossa(" kpl")}},
                            {"VPaino", {"Paino", Yksikossa(" g")}},
                        });
}

// The captions are plurals, so the same field can read differently elsewhere: Savy is "Sävyt" here
// but "Sävy" among the lures. The tables cannot be merged for that reason.
Asu MuotoileOheistietoSarake(const QString& kentta)
{
    return Etsi(kentta, {
                            {"Kala", {"Kalat"}},
                            {"Vesisto", {"Vesistö"}},
                            {"Malli", {"Mallit"}},
                            {"Savy", {"Sävyt"}},
                            {"Saatila", {"Säätilat"}},
                            {"Kalastustapa", {"Kalastustavat"}},
                            {"Varitys", {"Väritykset"}},
                            {"Valmistaja", {"Valmistajat"}},
                            {"TSuunta", {"Tuulen suunnat"}},
                            {"TNopeus", {"Tuulen nopeudet"}},
                            {"Ottisyvyys", {"Ottisyvyydet"}},
                            {"VedenSyvyys", {"Veden syvyydet"}},
                            {"SiimanPituus", {"Siiman pituudet"}},
                            {"KaverinNimi", {"Kaverit"}},
                            {"Tapahtumia", {"Tapahtumia", Yksikossa(" kpl")}},
                        });
}

/// A search can hold the columns of trips, catches and lures besides its own.
Asu MuotoileHakuSarake(const QString& kentta, int leveys, const Hakutila& haku)
{
    // These rules must come first, since Paino is also named in the catches' rules and would lose
    // its "Paino yht." there. A Yhteensa of 1250 reads "1250 g" or "1250 kpl", depending on
    // `painoina`.
    const Asu oma = Etsi(kentta, {
                                     {"KaverinNimi", {"Kaveri"}},
                                     {"Syonti", {"Syönti", Sadasosina}},
                                     {"Paino", {haku.reissut ? "Paino yht." : "Paino", Yksikossa(" g")}},
                                     {"Yhteensa", {"Yhteensä", Yksikossa(haku.painoina ? " g" : " kpl")}},
                                 });
    // Pituus and Kaloja are named in two of the later tables, but with the same look, so the order
    // among those does not show.
    for (const Asu& asu : {oma, MuotoileReissuSarake(kentta, leveys), MuotoileTietueSarake(kentta, leveys)}) {
        if (asu)
            return asu;
    }
    return MuotoileVieheSarake(kentta);
}

} // namespace

SarakkeenAsu MuotoileSarake(Ruudukkolaji laji, const QString& kentta, int leveys, const Hakutila& haku)
{
    const auto asu = [&] {
        switch (laji) {
        case Ruudukkolaji::Reissut:
            return MuotoileReissuSarake(kentta, leveys);
        case Ruudukkolaji::Tietueet:
            return MuotoileTietueSarake(kentta, leveys);
        case Ruudukkolaji::Vieheet:
            return MuotoileVieheSarake(kentta);
        case Ruudukkolaji::Oheistiedot:
            return MuotoileOheistietoSarake(kentta);
        case Ruudukkolaji::Haku:
            // Leaves the switch for the return below it, which gives the lambda a result on every
            // path.
            break;
        }
        return MuotoileHakuSarake(kentta, leveys, haku);
    };
    // An unknown field is still shown, under its field name and with an empty format.
    return asu().value_or(SarakkeenAsu{kentta});
}

bool OnkoPiilosarake(Ruudukkolaji laji, const QString& kentta, int sijainti, const Hakutila& haku)
{
    // Among catches a key name hides the column at any position, in the other grids only at the
    // first. TietueID as the fourth column is thus hidden in a Tietueet grid but shown in a
    // Reissut grid.
    if (sijainti == 0 || laji == Ruudukkolaji::Tietueet)
        return kentta == "Avain" || kentta.endsWith("ID", Qt::CaseInsensitive);
    return laji == Ruudukkolaji::Haku && kentta == "Vapamaara" && !haku.vapamaara;
}
