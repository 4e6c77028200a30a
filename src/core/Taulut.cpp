/*
 * Builds the SQL that reads the logbook's tables and rewrites the program's own. Lookups by Taulu
 * take their table and column names from the one list in HaeTaulunKentat and bind the values as
 * parameters. A lure's display name is instead an expression put together from the settings, and
 * it resolves only in a query over VieheLiitos().
 */
#include "core/Taulut.h"

#include "platform/Error.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

/// The text as an SQL expression of its code points, so that nothing in it is read as SQL.
QString Merkit(const QString& teksti)
{
    // Whole code points, not UTF-16 halves, are what char() takes: " - " becomes char(32, 45, 32).
    QStringList koodit;
    for (const uint koodi : teksti.toUcs4())
        koodit << QString::number(koodi);
    return "char(" + koodit.join(", ") + ")";
}

// Each piece turns NULL into empty text, because one NULL operand of || would make the whole name
// NULL.
QString NimenOsa(const QString& kentta)
{
    // The length is shown with the user's decimal separator: 7.5 becomes 7,5 where that is a
    // comma.
    if (kentta == "Pituus")
        return "replace(ifnull(Vieheet.Pituus, ''), '.', " + Merkit(HaeDesimaaliErotin()) + ")";
    // The field name becomes part of the SQL, so only names listed in VieheenNimenKentat are used;
    // another one falls back to VieheenNimi.
    const auto tunnettu = std::find(VieheenNimenKentat.begin(), VieheenNimenKentat.end(), kentta);
    return QString("ifnull(%1, '')").arg(tunnettu == VieheenNimenKentat.end() ? "VieheenNimi" : *tunnettu);
}

} // namespace

QString TaulunKentat::Lajittelu() const
{
    // Gives "Kalat.Kala COLLATE alphabet" or "TSuunnat.TSuuntaID". The connection must have the
    // alphabet collation defined.
    return taulu + '.' + (jarjestys == Jarjestys::ID ? id : nimi + " COLLATE alphabet");
}

// The enum value is the index into the array, so a new table must take the same position in both.
// The array is static, so the returned reference stays valid.
const TaulunKentat& HaeTaulunKentat(Taulu taulu)
{
    // In the order of Taulu.
    // clang-format off
    static const TaulunKentat taulut[] = {
        {"Kalat",          "Kala",         "KalaID",         Jarjestys::Nimi},
        {"Saatilat",       "Saatila",      "SaatilaID",      Jarjestys::Nimi},
        {"Vesistot",       "Vesisto",      "VesistoID",      Jarjestys::Nimi},
        {"Kalastustavat",  "Kalastustapa", "KalastustapaID", Jarjestys::Nimi},
        {"Mallit",         "Malli",        "MalliID",        Jarjestys::Nimi},
        {"Savyt",          "Savy",         "SavyID",         Jarjestys::Nimi},
        {"Varitykset",     "Varitys",      "VaritysID",      Jarjestys::Nimi},
        {"Valmistajat",    "Valmistaja",   "ValmistajaID",   Jarjestys::Nimi},
        {"TSuunnat",       "TSuunta",      "TSuuntaID",      Jarjestys::ID},
        {"TNopeudet",      "TNopeus",      "TNopeusID",      Jarjestys::ID},
        {"SiimanPituudet", "SiimanPituus", "SiimanPituusID", Jarjestys::ID},
        {"Ottisyvyydet",   "Ottisyvyys",   "OttisyvyysID",   Jarjestys::ID},
        {"VedenSyvyydet",  "VedenSyvyys",  "VedenSyvyysID",  Jarjestys::ID},
        {"Kaverit",        "KaverinNimi",  "KaveriID",       Jarjestys::Nimi},
        {"Vieheet",        "VieheenNimi",  "VieheID",        Jarjestys::Nimi},
    };
    // clang-format on
    return taulut[int(taulu)];
}

QString HaeNimiIDlla(const Database& kanta, Taulu taulu, int id)
{
    const TaulunKentat& kentat = HaeTaulunKentat(taulu);
    const QString sql = QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(kentat.nimi, kentat.taulu, kentat.id);
    return kanta.scalar(sql, {id}).toText();
}

int HaeIDNimella(const Database& kanta, Taulu taulu, const QString& nimi)
{
    const TaulunKentat& kentat = HaeTaulunKentat(taulu);
    const QString sql = QString("SELECT min(%1) FROM %2 WHERE %3 = ? COLLATE caseless")
                            .arg(kentat.id, kentat.taulu, kentat.nimi);
    // When several rows share the name, the lowest ID wins. With no match min() still gives one
    // row, holding NULL, which reads as 0.
    return kanta.scalar(sql, {nimi}).toInt();
}

// Gaps are not filled: keys 1, 2 and 9 give 10. The key is not reserved, so a second call before
// the row is inserted gives the same one. 32766 still yields 32767, and after that it throws.
int SeuraavaID(const Database& kanta, const QString& taulu, const QString& kentta)
{
    const int suurin = kanta.scalar(QString("SELECT max(%1) FROM %2").arg(kentta, taulu)).toInt();
    if (suurin >= SuurinID)
        throw Error(Error::Overflow,
                    QString("Ylivuoto: tauluun %1 mahtuu enintään %2 riviä.").arg(taulu).arg(SuurinID));
    // Negative keys do not count: a largest key of -5 gives 1, not -4.
    return std::max(suurin, 0) + 1;
}

int SeuraavaID(const Database& kanta, Taulu taulu)
{
    const TaulunKentat& kentat = HaeTaulunKentat(taulu);
    return SeuraavaID(kanta, kentat.taulu, kentat.id);
}

void TarkistaOletuskala(const Database& kanta, Asetukset& asetukset)
{
    // An empty setting already means no default and needs no query. Only the settings object
    // passed in changes here.
    if (!asetukset.Oletuskala.isEmpty() && HaeIDNimella(kanta, Taulu::Kalat, asetukset.Oletuskala) == 0)
        asetukset.Oletuskala.clear();
}

// A second or third field that is not set drops out along with its separator. A field that is set
// but NULL for some lure keeps its separator beside an empty piece.
QString VieheenNimiLauseke(const Asetukset& asetukset)
{
    const auto& [ensimmainen, toinen, kolmas] = asetukset.VieheenNimeen;
    QString lauseke = NimenOsa(ensimmainen);
    for (const QString& kentta : {toinen, kolmas}) {
        if (!kentta.isEmpty())
            lauseke += " || " + Merkit(asetukset.Valimerkki) + " || " + NimenOsa(kentta);
    }
    // COLLATE binds tighter than ||, so without the parentheses one put after the name would apply
    // to its last piece only.
    return '(' + lauseke + ')';
}

QString VieheLiitos()
{
    // Left joins keep a lure that has no colouring, shade or maker; inner joins would drop it from
    // the list.
    return "Vieheet LEFT JOIN Varitykset USING (VaritysID) LEFT JOIN Savyt USING (SavyID) "
           "LEFT JOIN Valmistajat USING (ValmistajaID)";
}

void PoistaTaulu(Database& kanta, const QString& taulu)
{
    kanta.execute("DROP TABLE IF EXISTS " + quotedName(taulu));
}

// `tyypit` is read by column index, so it needs an entry for each column of `rivit`, in the same
// order.
void KirjoitaTyotaulu(Database& kanta, const QString& taulu, const Result& rivit, const QStringList& tyypit)
{
    QStringList sarakkeet;
    for (int sarake = 0; sarake < rivit.columnCount(); ++sarake)
        sarakkeet << quotedName(rivit.columns()[sarake]) + ' ' + tyypit[sarake];

    // The order matters: the old table must go before its name can be used again, and the insert
    // can be prepared only once the new table exists.
    kanta.transaction([&] {
        PoistaTaulu(kanta, taulu);
        kanta.execute("CREATE TABLE " + quotedName(taulu) + " (" + sarakkeet.join(", ") + ")");
        Statement lisays = kanta.prepare("INSERT INTO " + quotedName(taulu) + " VALUES (" +
                                         placeholders(sarakkeet.size()) + ")");
        for (const Row rivi : rivit)
            lisays.execute(rivi.values());
    });
}
