/*
 * Calls the search functions directly, without a window: HaeKaikkiTiedot lists catches,
 * TeeReissuTilasto and TeeVieheTilastot build rankings, and HaunRaportti and RaportinEste prepare
 * and limit the report. The constructor lays down three trips whose keys, times, weights and
 * companions disagree in order, so a wrong sort shows. Tests add catches or breaks to it, pass
 * criteria as a Hakuehdot, and compare whole rows as text, where ~ stands for a null. The rankings
 * also leave a table in the database, which some tests read with SQL after the call.
 */
#include "browser/search/Haku.h"
#include "browser/search/HaunRaportti.h"
#include "support/LogbookTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum Hakukentta;

namespace {

// The name has quotes of both kinds, brackets, a dot, a slash and a place marker. A species also
// becomes a column name in the lure ranking, so the name must survive quoting in SQL and the
// filling in of texts.
const QString OddName = "Ä'\"[b].c/%1";

// A null becomes an empty text, so it leaves an empty place in a joined list: 2000,300,100,, has
// five cells.
QStringList cellsOf(const Result& result, const QString& column)
{
    QStringList cells;
    for (const Row row : result)
        cells << row[column].toText();
    return cells;
}

/// Trip 1 has two companions and two catches, trip 2 two catches, and trip 3 one companion and no catch.
class SearchTest : public LogbookTest {
protected:
    // The keys run 1, 2, 3 but the order of time is 3, 1, 2. Trips 2 and 3 start at the first
    // minute of a year and trip 1 goes on until an hour before midnight, which tries both ends of
    // a year criterion. On trip 1 the later catch is added first.
    SearchTest()
    {
        addTrip("31.12.2000 20:00", "31.12.2000 23:00",
                {{"Vapamaara", 2}, {"IlmanLT", -3}, {"TSuuntaID", 1}});
        addTrip(
            "01.01.2001 00:00", "01.01.2001 01:00",
            {{"VesistoID", idOf(Taulu::Vesistot, OddName)}, {"SaatilaID", idOf(Taulu::Saatilat, "Tuisku")}});
        addTrip("01.01.2000 00:00", "01.01.2000 02:00");
        addCompanion(1, "Matti");
        addCompanion(1, "Liisa");
        addCompanion(3, "Liisa");
        addFish(1, "Ahven", "Lippa", 300, {{"Klo", at("31.12.2000 22:00")}, {"Otettu", false}});
        addFish(1, "Hauki", "Vaappu", 2000, {{"Klo", at("31.12.2000 21:00")}, {"Pituus", 70}});
        addFish(2, OddName, "Lippa", 100);
        addFish(2, "Ahven", "Jigi", {});
    }

    // An empty weight is stored as a catch that was not weighed; the species and the lure are
    // given by name.
    void addFish(int trip, const QString& species, const QString& lure, Value weight, Columns columns = {})
    {
        columns.insert(columns.end(), {{"KalaID", idOf(Taulu::Kalat, species)},
                                       {"VieheID", idOf(Taulu::Vieheet, lure)},
                                       {"Paino", weight}});
        addCatch(trip, columns);
    }

    Listarivi entry(Taulu table, const QString& name) { return {name, idOf(table, name)}; }

    const Listarivi alone{"Yksin", YksinID};
    const Listarivi year2000{"2000", 2000};
};

TEST_F(SearchTest, ListsEveryCatchAndEveryEmptyTripInTheOrderOfTime)
{
    // A lure's name is put together from these two columns with the separator between them, as in
    // Vaappu/Hopea.
    settings.VieheenNimeen = {"VieheenNimi", "Varitys"};
    settings.Valimerkki = "/";
    const Result result = HaeKaikkiTiedot(db, settings,
                                          {.vesisto = entry(Taulu::Vesistot, "Kotijärvi"),
                                           .kentat = {Vesisto, TuulenSuunta, Kala, Viehe, Pituus, Otettu}});

    // Vapamaara is among the columns although the fields do not ask for it.
    EXPECT_EQ(result.columns().join(' '),
              "Avain ReissunAlku Vesisto TSuunta Vapamaara Kala Viehe Pituus FixOtettu");
    // Trip 3 has no catch but keeps a row, with nulls for the fields of a catch. On trip 1 the
    // catch of 21:00 precedes that of 22:00, against the order in which they were added. Trip 2
    // was on another water.
    EXPECT_THAT(rowsOf(result),
                ElementsAre("3|01.01.2000 00:00|Kotijärvi|~|~|~|~|~|~",
                            "1|31.12.2000 20:00|Kotijärvi|Pohjoinen|2|Hauki|Vaappu/Hopea|70|Kyllä",
                            "1|31.12.2000 20:00|Kotijärvi|Pohjoinen|2|Ahven|Lippa/Hopea|~|Ei"));
}

TEST_F(SearchTest, EachCriterionNarrowsTheCatchesWhichComeHeaviestFirst)
{
    // An empty last place is a catch without a weight or a trip without a catch. The year 2000
    // keeps the empty trip 3, while a species, a lure or a weight limit drops it, since it has no
    // catch to compare. Shown companions double the catches of trip 1. The limit itself is in
    // neither half: 300 g is missing both above and below 300.
    const std::pair<Hakuehdot, const char*> cases[] = {
        {{}, "2000,300,100,,"},
        {{.vuosi = year2000}, "2000,300,"},
        {{.vesisto = entry(Taulu::Vesistot, OddName)}, "100,"},
        {{.saatila = entry(Taulu::Saatilat, "Tuisku")}, "100,"},
        {{.kaveri = alone, .kentat = {Kaverit}}, "100,"},
        {{.kaveri = entry(Taulu::Kaverit, "Matti"), .kentat = {Kaverit}}, "2000,300"},
        {{.kentat = {Kaverit}}, "2000,2000,300,300,100,,"},
        {{.kala = entry(Taulu::Kalat, OddName)}, "100"},
        {{.viehe = entry(Taulu::Vieheet, "Lippa")}, "300,100"},
        {{.paino = Painoraja{true, 300}}, "2000"},
        {{.paino = Painoraja{false, 300}}, "100"},
        {{.vuosi = year2000, .kala = entry(Taulu::Kalat, "Ahven")}, "300"},
    };
    for (int i = 0; auto [criteria, weights] : cases) {
        // The structured binding copies the case, so the weight field can be added to criteria
        // that are const in the table.
        criteria.kentat.insert(Paino);
        EXPECT_EQ(cellsOf(HaeKaikkiTiedot(db, settings, criteria), "Paino").join(','), weights)
            << "case " << i;
        ++i;
    }
    // With those who fished alone there are no names, so the column is left out even when its
    // field is asked for.
    EXPECT_EQ(HaeKaikkiTiedot(db, settings, {.kaveri = alone, .kentat = {Kaverit}}).column("KaverinNimi"),
              -1);
}

TEST_F(SearchTest, RanksTripsByCatchesToAnHourAndRodLessBreaks)
{
    // Trip 1 lasts 180 minutes, and its breaks of 20 and 10 leave 150, shown as 02:30. The break
    // of trip 3 covers the whole trip, which leaves no time to divide by; its rate is then 0.
    addBreak(1, "31.12.2000 20:10", "31.12.2000 20:30");
    addBreak(1, "31.12.2000 22:10", "31.12.2000 22:20");
    addBreak(3, "01.01.2000 00:00", "01.01.2000 02:00");
    addFish(1, "Hauki", "Jigi", 50);
    addFish(1, "Hauki", "Jigi", 50);
    addFish(1, "Hauki", "Jigi", {});
    addFish(2, "Hauki", "Jigi", {});

    // The criteria and fields of a catch play no part.
    const Hakuehdot criteria{.kala = entry(Taulu::Kalat, "Ahven"), .kentat = {IlmanLT, Vapamaara, Kala}};
    const Result ranking = TeeReissuTilasto(db, settings, criteria);
    EXPECT_EQ(ranking.columns().join(' '),
              "Avain ReissunAlku ReissunLoppu IlmanLT Vapamaara Kesto Kaloja Paino Syonti");
    // Trip 1 has 5 catches in 2.5 hours with 2 rods: 5 / 2.5 / 2 = 1. Its weight is 300 + 2000 +
    // 50 + 50 = 2400, and the catch without a weight adds to the number alone. Trip 2 has 3
    // catches in one hour.
    EXPECT_THAT(rowsOf(ranking), ElementsAre("2|01.01.2001 00:00|01.01.2001 01:00|~|~|01:00|3|100|3",
                                             "1|31.12.2000 20:00|31.12.2000 23:00|-3|2|02:30|5|2400|1",
                                             "3|01.01.2000 00:00|01.01.2000 02:00|~|~|0|0|~|0"));
    EXPECT_EQ(rows("SELECT * FROM ReissuTilasto ORDER BY Syonti DESC"), rowsOf(ranking));
    // The temperature was not asked for here and its column is gone, but the number of rods stays.
    EXPECT_THAT(rowsOf(TeeReissuTilasto(db, settings, {.vuosi = year2000})),
                ElementsAre("1|31.12.2000 20:00|31.12.2000 23:00|2|02:30|5|2400|1",
                            "3|01.01.2000 00:00|01.01.2000 02:00|~|0|0|~|0"));

    // Without the rods trip 1 doubles to 5 / 2.5 = 2, while the trips with no number of rods keep
    // their rates.
    settings.VapojenMukaan = false;
    EXPECT_THAT(cellsOf(TeeReissuTilasto(db, settings, criteria), "Syonti"), ElementsAre("3", "2", "0"));
}

TEST_F(SearchTest, ARankedTripHasARowForEachCompanionOnlyWhileTheyAreShown)
{
    const auto ranked = [&](const Hakuehdot& criteria) {
        // The returned result is passed over on purpose: the rows are read from the table that the
        // call leaves behind, in an order of their own.
        TeeReissuTilasto(db, settings, criteria);
        return rows("SELECT Avain, KaverinNimi, Kaloja, Syonti FROM ReissuTilasto ORDER BY 1, 2");
    };
    // A companion's row repeats the figures of the whole trip and does not share them out: 2
    // catches / 3 hours / 2 rods = 0,33 for both Liisa and Matti.
    EXPECT_THAT(ranked({.kentat = {Kaverit}}),
                ElementsAre("1|Liisa|2|0,33", "1|Matti|2|0,33", "2|~|2|2", "3|Liisa|0|0"));
    EXPECT_THAT(ranked({.kaveri = entry(Taulu::Kaverit, "Matti"), .kentat = {Kaverit}}),
                ElementsAre("1|Matti|2|0,33"));
    // Both trips of 2000 had company, so nothing is left.
    EXPECT_THAT(ranked({.vuosi = year2000, .kaveri = alone, .kentat = {Kaverit}}), IsEmpty());
}

TEST_F(SearchTest, RanksLuresByTheDefaultSpeciesAndThenByTheirTotals)
{
    // This lure has caught nothing and must not appear in a ranking.
    addLure("Saamaton");
    // A second Lippa that differs in its use gets a row of its own and is not added to the first.
    addCatch(2, {{"VieheID", addLure("Lippa", {{"Kaytossa", false}})}, {"Paino", 5}});
    const auto ranked = [&](const Hakuehdot& criteria) {
        Result ranking = TeeVieheTilastot(db, settings, criteria);
        // The key is dropped first; then mid(2) skips the lure's name and its use, so the first
        // text lists the species and the total.
        ranking.removeColumn(0);
        return QStringList(ranking.columns().mid(2).join('|')) + rowsOf(ranking);
    };

    // By weight the totals decide: 2000, 400, 5, 0. Jigi's one catch has no weight, but the lure
    // keeps its row with zeros.
    EXPECT_THAT(ranked({.painoina = true}),
                ElementsAre("Ahven|Hauki|" + OddName + "|Yhteensa", "Vaappu|Kyllä|0|2000|0|2000",
                            "Lippa|Kyllä|300|0|100|400", "Lippa|Ei|0|5|0|5", "Jigi|Kyllä|0|0|0|0"));

    // The default species moves to the front and is compared before the total. Lippa in use has
    // the largest total, 2, but no Hauki, and so falls behind two lures with 1. The companion
    // criterion has no effect: Vaappu's catch from trip 1, which had company, is counted.
    settings.Oletuskala = "Hauki";
    EXPECT_THAT(ranked({.kaveri = alone}),
                ElementsAre("Hauki|Ahven|" + OddName + "|Yhteensa", "Vaappu|Kyllä|1|0|0|1",
                            "Lippa|Ei|1|0|0|1", "Lippa|Kyllä|0|1|1|2", "Jigi|Kyllä|0|1|0|1"));
    // The species' column serves as the condition, so a row passes when its number is not zero.
    // The table keeps Ahven before Hauki; the default species comes first in the returned result
    // alone.
    EXPECT_THAT(rows("SELECT * FROM VieheTilastot WHERE " + quotedName(OddName)),
                ElementsAre("1|Lippa|Kyllä|1|0|1|2"));

    // The default species was not caught in 2000 and so has no column; the order then rests on the
    // totals.
    settings.Oletuskala = OddName;
    EXPECT_THAT(ranked({.vuosi = year2000, .painoina = true}),
                ElementsAre("Ahven|Hauki|Yhteensa", "Vaappu|Kyllä|0|2000|2000", "Lippa|Kyllä|300|0|300"));

    // A year without catches gives the heading of the total and no rows, and the table of the
    // previous ranking is gone as well.
    EXPECT_THAT(ranked({.vuosi = {"1999", 1999}}), ElementsAre("Yhteensa"));
    EXPECT_FALSE(db.tables().contains("VieheTilastot"));
}

TEST_F(SearchTest, AReportIsHeadedByTheCriteriaThatBearOnItsRows)
{
    // These criteria stay the same for all three reports, so a line missing from a header is one
    // that its kind of search leaves out: the lures show neither companion, lure nor weight limit,
    // and the trips show the companion but no lure or limit.
    Hakuehdot criteria{.vuosi = year2000,
                       .kaveri = alone,
                       .viehe = {"Lippa", 1},
                       .paino = Painoraja{false, 300},
                       .painoina = true};
    const auto expectReport = [&](Hakutapa kind, Raporttityyppi type, const QString& stem,
                                  const QStringList& header) {
        // The lambda changes the shared criteria, and the kind set here lasts until the next call.
        criteria.tapa = kind;
        const Raportti report = HaunRaportti(criteria, {});
        EXPECT_EQ(report.Tyyppi, type);
        EXPECT_EQ(report.nimiehdotus, Nimiehdotus(stem));
        EXPECT_EQ(report.Header, header.join("\r\n") + "\r\n");
    };
    expectReport(Hakutapa::KaikkiTiedot, Raporttityyppi::Haku, "Haku",
                 {"Reissu- ja saalistietoja      ", "", "Kriteerit",
                  "Vesistö  : Kaikki             Kaveri   : Yksin              ",
                  "Säätila  : Kaikki             Kalalaji : kaikki             ",
                  "Vuosi    : 2000               Viehe    : Lippa              ", "Paino    : Alle   300 g"});
    expectReport(Hakutapa::Vieheet, Raporttityyppi::ParhaatVieheet, "Viehetilastot",
                 {"Parhaiden vieheiden saaliit yhteispainona (g)", "", "Kriteerit",
                  "Vesistö  : Kaikki             ", "Säätila  : Kaikki             ",
                  "Vuosi    : 2000               "});
    expectReport(Hakutapa::Reissut, Raporttityyppi::ParhaatReissut, "Reissutilastot",
                 {"Kalastusreissuja              ", "", "Kriteerit",
                  "Vesistö  : Kaikki             Kaveri   : Yksin              ",
                  "Säätila  : Kaikki             Vuosi    : 2000               "});
}

TEST_F(SearchTest, AReportTakesAtMost15FieldsAnd1400Rows)
{
    const auto refusal = [](int columns, int rowCount) {
        Result result(QStringList(columns, "Paino"));
        // Rows of nulls are enough, because the refusal is tested by the size of the result.
        while (result.rowCount() < rowCount)
            result.append(Values(columns));
        return RaportinEste(result);
    };
    // Exactly 15 fields and 1400 rows still pass. When both limits are exceeded, the message is
    // about the fields.
    EXPECT_EQ(refusal(15, 1400), "");
    EXPECT_THAT(refusal(16, 1401), HasText("Vähennä näytettävien kenttien määrää"));
    EXPECT_THAT(refusal(15, 1401), HasText("Tietueita on liian monta"));
}

} // namespace
