/*
 * Builds printed reports as text and compares them with what a reader should see on paper. A
 * Raportti comes either from the logbook database, for the tests on ReportTest, or straight from
 * rows held in memory, for ReportTableTest. In both cases it passes through CTulostus, whose
 * Oletusvalinnat gives the starting column choices and whose Esikatselu turns a layout of such
 * choices into text and a line count. The tests on whole reports compare the complete page, while
 * those on columns strip the page down to captions and rows, so that a change in the page header
 * does not disturb them.
 */
#include "records/lookup/COheistiedot.h"
#include "records/lure/CVieheet.h"
#include "records/trip/CTietueet.h"
#include "reports/CTulostus.h"
#include "support/LogbookTest.h"
#include "support/Reports.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

/// A report of `rows`, which are given a key.
Raportti reportOf(const QStringList& columns, const QList<Values>& rows,
                  Raporttityyppi kind = Raporttityyppi::Haku)
{
    // The key goes in as the first column of the result, but it gets no column choice, so index 0
    // of the choices and of `widths` in tableOf is the first name in `columns`.
    Raportti report{kind, Result(QStringList{"Avain"} + columns)};
    // The row is taken by value because the key is inserted into it, which the const list would
    // not allow.
    for (Values row : rows) {
        row.insert(row.begin(), 1);
        report.RS.append(row);
    }
    return report;
}

// Lays the report out with its starting choices and passes the text through comparable(), so the
// expected pages hold v.v and dd.mm.yyyy where a version and a date stand and need not change with
// them.
std::string textOf(const Raportti& report)
{
    const CTulostus generator(report);
    return comparable(generator.Esikatselu({generator.Oletusvalinnat()}).teksti);
}

/// The captions and the rows, with the columns at `widths` where those are given.
QStringList tableOf(const Raportti& report, const QList<int>& widths = {}, int spacing = 2)
{
    const CTulostus generator(report);
    CTulostus::Asettelu layout{generator.Oletusvalinnat(), spacing};
    // Columns beyond the end of `widths` keep their starting width, so {5} sets the first column
    // alone. The list must not be longer than the choices.
    for (int i = 0; i < widths.size(); ++i)
        layout.valinnat[i].leveys = widths[i];
    // The captions are the fifth line of a report without header text, so four lines go first. The
    // rule below the captions is then at index 1 and is removed. The text ends in two line breaks,
    // which split leaves as two empty strings at the end, and these are dropped last.
    QStringList lines = generator.Esikatselu(layout).teksti.split("\r\n").mid(4);
    lines.removeAt(1);
    return lines.first(lines.size() - 2);
}

using ReportTest = LogbookTest;

TEST_F(ReportTest, TripWithEverythingRecorded)
{
    // The temperature of 0 is a recorded value and must print as +0, not be left out like a
    // missing one. The duration is 18:00 to 00:45 less the two breaks, 6:45 - 0:45 = 06:00, and
    // the rate is 3 fish / (6 h * 2 rods) = 0,25.
    const int trip = addTrip(
        "05.06.2000 18:00", "06.06.2000 00:45",
        {{"IlmanLT", 0},
         {"VedenLT", -3},
         {"IPaine", 1013},
         {"IKosteus", 0.55},
         {"Vapamaara", 2},
         {"TSuuntaID", idOf(Taulu::TSuunnat, "Länsi")},
         {"TNopeusID", idOf(Taulu::TNopeudet, "1-3 m/s")},
         {"Muuta",
          "Ilta oli tyyni ja lämmin, ja kalaa näkyi pinnassa koko ajan kaislikon reunassa aivan mökkirannan tuntumassa."}});
    // The later break is added first, and likewise Äijä before Pekka below, so the expected text
    // shows that the report sorts them instead of keeping the order of entry.
    addBreak(trip, "05.06.2000 22:00", "05.06.2000 22:15");
    addBreak(trip, "05.06.2000 20:15", "05.06.2000 20:45");
    addCompanion(trip, "Äijä");
    addCompanion(trip, "Pekka");
    // The line break inside the note has to become a blank, as a row of the table must stay on one
    // line.
    addCatch(trip, {{"Klo", at("05.06.2000 19:05")},
                    {"Paino", 2450},
                    {"Pituus", 71},
                    {"SiimanPaksuus", 0.35},
                    {"KalastustapaID", idOf(Taulu::Kalastustavat, "Vetouistelu")},
                    {"Muuta", "Iski\r\nrajusti"}});
    // A catch without a time comes before the timed ones. It counts among the 3 fish although it
    // was not kept.
    addCatch(trip, {{"KalaID", idOf(Taulu::Kalat, "Säyne")}, {"Otettu", false}});
    // Ten past midnight belongs to the next day, so this row must follow 19:05; sorting by the
    // clock time alone would put it first. Its note is cut to the 20 characters of its column,
    // "Tämä muistiinpano ei".
    addCatch(
        trip,
        {{"Klo", at("06.06.2000 00:10")}, {"Paino", 80}, {"Muuta", "Tämä muistiinpano ei mahdu kokonaan"}});

    const Raportti report = ReissunRaportti(db, settings, trip, CTietueet{db, trip}.GetTietueet(settings));
    EXPECT_EQ(textOf(report), R"(
------------------------------------------------------------------------------------------------------
                                                                              Tarvelo v.v   dd.mm.yyyy
          Aika:  05.06.2000 18:00 - 06.06. 00:45
         Tauot:  20:15-20:45, 22:00-22:15
        Kaverit  Pekka, Äijä

       Vesistö:  Kotijärvi                            Kesto:  06:00
       Säätila:  Pilvinen                          Kaloja/h:  0,25   yht. 3 kpl

Ilm. lämpötila:  +0                           Tuulen suunta:  Länsi
Ved. lämpötila:  -3                           Tuulen nopeus:  1-3 m/s
    Ilmanpaine:  1013 mbar                           Vapoja:  2 kpl
 Ilman kosteus:  55%

Muuta:
Ilta oli tyyni ja lämmin, ja kalaa näkyi pinnassa koko ajan kaislikon reunassa aivan
mökkirannan tuntumassa.

------------------------------------------------------------------------------------------------------
  Klo  Kala        Viehe                           Paino  Pituus  Kalastustapa  Muuta
------------------------------------------------------------------------------------------------------
       Säyne       Vakio
19:05  Hauki       Vakio                          2450 g   71 cm  Vetouistelu   Iski rajusti
00:10  Hauki       Vakio                            80 g                        Tämä muistiinpano ei

)");
    EXPECT_EQ(report.HH, 12);
    // The suggested name takes the day the trip began, 05.06.2000, although it ended on the 6th.
    EXPECT_EQ(report.nimiehdotus, "Reissu050600.txt");

    // Being left out at the start does not depend on whether there is data: the first catch has a
    // line thickness of 0.35 and the second a value for Otettu, yet both columns are off and so
    // missing from the text above.
    const CTulostus generator(report);
    QStringList unchecked;
    for (const auto& choice : generator.Oletusvalinnat()) {
        if (!choice.mukana)
            unchecked << choice.nimi;
    }
    EXPECT_THAT(unchecked, ElementsAre("Ottisyvyys", "Veden syvyys", "Siiman paksuus", "Siiman pituus",
                                       "Otettu", "Koordinaatit"));
}

// Leaves most of the trip's fields empty to show how the header closes up. A trip within one day
// has its date written once, the wind direction moves to the left column when there are no
// temperatures beside it, and the rate without fish is 0,00. The duration is 11:37 - 06:30 =
// 05:07.
TEST_F(ReportTest, TripWithoutCatchesIsItsHeaderAlone)
{
    const int trip =
        addTrip("05.06.2000 06:30", "05.06.2000 11:37", {{"TSuuntaID", idOf(Taulu::TSuunnat, "Itä")}});
    const Raportti report = ReissunRaportti(db, settings, trip, CTietueet{db, trip}.GetTietueet(settings));
    EXPECT_EQ(textOf(report), R"(
---------------------------------------------------------
                                 Tarvelo v.v   dd.mm.yyyy
          Aika:  05.06.2000   06:30 - 11:37

       Vesistö:  Kotijärvi                            Kesto:  05:07
       Säätila:  Pilvinen                          Kaloja/h:  0,00   yht. 0 kpl

 Tuulen suunta:  Itä



---------------------------------------------------------
)");
    EXPECT_EQ(report.HH, 9);

    // A catches grid that could not be read has no columns, and gives the header alone too.
    EXPECT_EQ(textOf(ReissunRaportti(db, settings, trip, Result())), textOf(report));
}

TEST_F(ReportTest, LuresShowTheirWeights)
{
    // The catch ties 1200 g and a count of one to Ärjy. Ahti is added after it, has no length,
    // weight or catches and is out of use, so its row shows blanks, "Ei" and 0 kpl, and comes
    // first by name.
    const int trip = addTrip("05.06.2000 06:30", "05.06.2000 11:30");
    addCatch(trip, {{"VieheID", addLure("Ärjy", {{"Pituus", 7.5}, {"VPaino", 12}, {"Muuta", "Lahja"}})},
                    {"Paino", 1200}});
    addLure("Ahti", {{"Kaytossa", false}});

    const Raportti report = VieheidenRaportti(CVieheet::HaeVieheet(db));
    EXPECT_EQ(textOf(report), R"(
---------------------------------------------------------------------------------------------------------------------------------------------
                                                                                                                     Tarvelo v.v   dd.mm.yyyy
Vieheiden tiedot

---------------------------------------------------------------------------------------------------------------------------------------------
Vieheen nimi          Malli        Sävy         Väritys      Valmistaja   Pituus    Paino  Käytössä   Suurin   Kaloja  Muuta
---------------------------------------------------------------------------------------------------------------------------------------------
Ahti                  Vaappu       Kirkas       Hopea        Itse tehty                          Ei             0 kpl
Ärjy                  Vaappu       Kirkas       Hopea        Itse tehty   7,5 cm     12 g     Kyllä   1200 g    1 kpl  Lahja

)");
    EXPECT_EQ(report.nimiehdotus, "Vieheet" + formatDateTime(now(), u"ddMMyy") + ".txt");
}

TEST_F(ReportTest, LookupValuesGoByTheTablesDisplayName)
{
    addCatch(addTrip("05.06.2000 06:30", "05.06.2000 11:30"));
    // The id is not needed. The call is made for the row itself, since the UPDATE that follows
    // changes an existing row and would not add one.
    idOf(Taulu::Vesistot, "Äkäsjoki");
    db.execute("UPDATE Vesistot SET Paikkakunta = 'Kolari' WHERE Vesisto = 'Äkäsjoki'");

    const Raportti report =
        OheistietojenRaportti(Taulu::Vesistot, COheistiedot::HaeTiedot(db, Taulu::Vesistot));
    EXPECT_EQ(textOf(report), R"(
----------------------------------------------------------------------
                                              Tarvelo v.v   dd.mm.yyyy
Vesistöt

----------------------------------------------------------------------
Vesistö            Paikkakunta     Muuta                  Tapahtumia
----------------------------------------------------------------------
Kotijärvi                                                      1 kpl
Äkäsjoki           Kolari                                      0 kpl

)");
    EXPECT_EQ(report.nimiehdotus, Nimiehdotus("Vesistöt"));
}

// Feeds the counts as strings, as the name says: "166" still gets its unit and right alignment,
// and an empty string gives a blank cell without a unit, while a numeric zero is written as 0,00.
// The hours are rounded to two decimals, 83.746 to 83,75. The Olosuhde column is headed by
// `ulottuvuus`.
TEST(ReportTableTest, StatisticKeepsItsCountsAsTextAndTakesItsDimensionsCaption)
{
    Result rows({"ID", "Olosuhde", "Kaloja", "Kalastusaika", "Syonti"});
    rows.append({"1", "Maanantai", "166", 161.75, 1.03});
    rows.append({"2", "Keskiviikko", "12345", 83.746, 0.5});
    rows.append({"3", "Lauantai", "", 0.0, 0.0});
    const Raportti report{.Tyyppi = Raporttityyppi::Tilasto,
                          .RS = rows,
                          .Header = "Saalis vapatuntia kohden viikonpäivän mukaan\r\n\r\n"
                                    "Vuosi    : Kaikki                \r\n",
                          .HH = 2,
                          .ulottuvuus = "Viikonpäivä"};
    EXPECT_EQ(textOf(report), R"(
---------------------------------------------------------
                                 Tarvelo v.v   dd.mm.yyyy
Saalis vapatuntia kohden viikonpäivän mukaan

Vuosi    : Kaikki

---------------------------------------------------------
Viikonpäivä        Kaloja  Kalastusaika  Syönti
---------------------------------------------------------
Maanantai         166 kpl      161,75 h    1,03
Keskiviikko     12345 kpl       83,75 h    0,50
Lauantai                         0,00 h    0,00

)");
    EXPECT_EQ(CTulostus(report).Oletusvalinnat()[0].nimi, "Viikonpäivä");
}

/// The table has a row for each record and two for the captions and their rule.
TEST(ReportTableTest, ATableOfMoreThanAHundredRowsTellsHowFarEachStepHasCome)
{
    using Told = QList<std::pair<int, int>>;
    // These lie on both sides of the limit: 98 records and two more rows make 100, which is not
    // reported, and 99 make 101, which is.
    for (const int records : {98, 99}) {
        Raportti report = reportOf({"Kala", "Paino"}, {});
        for (int record = 0; record < records; ++record)
            report.RS.append({1, "Hauki", record});
        Told told;
        const auto tell = [&](int done, int all) { told.append({done, all}); };

        const CTulostus generator(report, tell);
        // Takes out what the constructor reported and leaves `told` empty, so that the steps of
        // the preview are counted from nothing.
        const Told cells = std::exchange(told, {});
        const CTulostus::Tulos preview = generator.Esikatselu({generator.Oletusvalinnat()}, tell);
        // The second preview is given no callback. It must yield the same text and add nothing to
        // `told`, or the size checked below would be too large.
        EXPECT_EQ(preview.teksti, generator.Esikatselu({generator.Oletusvalinnat()}).teksti);
        if (records == 98) {
            EXPECT_THAT(cells, testing::IsEmpty());
            EXPECT_THAT(told, testing::IsEmpty());
            continue;
        }

        // The cells are told before each record; the preview before each row of text and at its end.
        const int rows = records + 2;
        ASSERT_EQ(cells.size(), records);
        ASSERT_EQ(told.size(), records + 2);
        for (int record = 0; record < records; ++record) {
            EXPECT_EQ(cells[record], std::pair(record, rows));
            // With 99 records the preview tells 0, 2, 3 and so on up to 100, then 101, all out of
            // 101. The step from 0 to 2 is why the index and the number told differ by one here.
            EXPECT_EQ(told[record + 1], std::pair(record + 2, rows));
        }
        EXPECT_EQ(told.first(), std::pair(0, rows));
        EXPECT_EQ(told.last(), std::pair(rows, rows));
    }
}

TEST(ReportTableTest, NumbersAreNeverCutAtTheStartingWidth)
{
    // The first row holds values longer than their captions, so the starting widths must come from
    // the contents. In the second row the missing weight leaves a blank cell, but the zero in
    // Syonti is printed as 0,00.
    const Raportti trips = reportOf({"Kesto", "Kaloja", "Paino", "Syonti"},
                                    {{"100:00", 12345, 1234567, 1000.5}, {"02:30", 5, {}, 0}});
    EXPECT_THAT(tableOf(trips),
                ElementsAre("Kesto      Kaloja      Paino   Syönti", "100:00  12345 kpl  1234567 g  1000,50",
                            "02:30       5 kpl                0,00"));
    EXPECT_EQ(CTulostus(trips).Oletusvalinnat()[2].ylaraja, 11);
}

TEST(ReportTableTest, SpeciesColumnsArePlainNumbersWhateverTheirNames)
{
    // Pituus is the name of a species column here. In other reports a column of that name gets a
    // length unit, but in this kind the 7 must stay bare, and the unit is kept for the total.
    Raportti lures = reportOf({"Viehe", "FixKaytossa", "Hauki", "Pituus", "Yhteensa"},
                              {{"Ahti", "Ei", 123456, 7, 123463}}, Raporttityyppi::ParhaatVieheet);
    EXPECT_THAT(tableOf(lures, {5}), ElementsAre("Viehe  Käytössä   Hauki  Pituus    Yhteensä",
                                                 "Ahti         Ei  123456       7  123463 kpl"));
    // The flag changes the unit of the total from kpl to g. It takes effect because tableOf builds
    // a new generator from the report on each call.
    lures.painoina = true;
    EXPECT_EQ(tableOf(lures, {5})[1], "Ahti         Ei  123456       7  123463 g");
}

TEST(ReportTableTest, DatesTakeTheFormThatFitsTheirWidth)
{
    const Value moment = at("21.12.2026 12:30");
    const Raportti report = reportOf({"ReissunAlku", "Klo"}, {{moment, moment}});
    // The full form has 16 characters and fits at 16. At 15 both columns drop the year, using 12
    // characters. At 13 ReissunAlku shows its date with the year while Klo keeps day and time, and
    // at 12 they fall back to the day and the time alone. Spacing is 0, so the widths are seen
    // exactly, and blanks at the end of a row are not in the text.
    const std::pair<int, const char*> cases[] = {
        {18, "21.12.2026 12:30  21.12.2026 12:30"}, {16, "21.12.2026 12:3021.12.2026 12:30"},
        {15, "   21.12. 12:30   21.12. 12:30"},     {13, "   21.12.2026 21.12. 12:30"},
        {12, "       21.12       12:30"},           {0, ""},
    };
    for (const auto& [width, row] : cases)
        EXPECT_EQ(tableOf(report, {width, width}, 0)[1], row) << width;
}

TEST(ReportTableTest, ColumnsNarrowTowardsTheirAlignmentAndWidenWithBlanks)
{
    const Raportti report =
        reportOf({"Kala", "IPaine", "Paino", "FixOtettu"}, {{"Kirjolohi", 1013, 950, "Ei"}});
    // Left-aligned text loses its end, "Kirjolohi" to "Kir", and right-aligned text its beginning,
    // "1013 mbar" to "mbar". At 9 the five characters of "950 g" get two blanks on each side.
    EXPECT_THAT(tableOf(report, {3, 4, 9, 2}, 1),
                ElementsAre("Kal aine   Paino   Ot", "Kir mbar   950 g   Ei"));
    // A column of width 0 still takes its spacing: the two blanks before "950 g" are those of the
    // first two columns.
    EXPECT_EQ(tableOf(report, {0, 0, 5, 0}, 1)[1], "  950 g");
}

TEST(ReportTableTest, WidthsCountCharacters)
{
    // The fish lies outside the basic plane and takes two QChars, so cutting by QString length
    // would split a pair. Three characters must keep three whole fish, and a single fish is filled
    // up with two blanks before the spacing of two.
    const Raportti report =
        reportOf({"Muuta", "Kala"}, {{"🐟🐟🐟🐟", "Särki"}, {"ä\n🐟", "Säyne"}, {"🐟", "Made"}});
    EXPECT_THAT(tableOf(report, {3}), ElementsAre("Muu  Kala", "🐟🐟🐟  Särki", "ä 🐟  Säyne", "🐟    Made"));
}

TEST(ReportTableTest, LongRowIsCutButKeepsItsLineBreak)
{
    // Six columns of 50 with their spacing need over 300 characters, more than the 248 a row may
    // have. If the cut took the line break too, the two rows would run together and the table
    // would not have three lines.
    const Values row(6, QString(60, 'x'));
    const QStringList table = tableOf(reportOf(QStringList(6, "Muuta"), {row, row}), QList<int>(6, 50));
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[1].size(), 248);
    EXPECT_EQ(table[2], table[1]);
}

TEST(ReportTableTest, WrappedRowsCountTwiceAndRulesFollowThePaper)
{
    const QString note(50, 'x');
    const CTulostus generator(
        reportOf({"Muuta", "Muuta"}, {{note, note}, {note, "12345678"}, {note, "123456789"}}));
    CTulostus::Asettelu layout{generator.Oletusvalinnat()};
    for (auto& choice : layout.valinnat)
        choice.leveys = 50;
    EXPECT_EQ(generator.Esikatselu(layout).riveja, 7);

    // At 60 characters the first row, 50 + 2 + 50 = 102, and the third, 50 + 2 + 9 = 61, each take
    // a second line, which raises 7 to 9. The second row, 50 + 2 + 8 = 60, just fits. The text
    // itself is not broken, so its ending stays the same.
    layout.rivitys = 60;
    const auto [text, lines] = generator.Esikatselu(layout);
    EXPECT_EQ(lines, 9);
    EXPECT_EQ(text.section("\r\n", 0, 0), QString(60, '-'));
    EXPECT_THAT(text.toStdString(), EndsWith("123456789\r\n\r\n"));
}

TEST(ReportTableTest, RuleLongerThanANarrowTableCountsAsAWrappedLine)
{
    const CTulostus generator(reportOf({"Muuta"}, {{"x"}, {"y"}}));
    const struct {
        int width;
        int spacing;
        bool shown;
        int lines;
    } cases[] = {{10, 2, true, 7}, {52, 4, true, 7}, {52, 5, true, 6}, {52, 6, true, 6}, {10, 2, false, 6}};
    // The rule has at least 57 dashes. A column of 52 with spacing 4 makes a table of 56, so the
    // rule is one too long and counts as an extra line; with spacing 5 it is 57 and the rule fits.
    // A hidden column leaves no table to be narrower than the rule, so nothing is added.
    for (const auto& [width, spacing, shown, lines] : cases) {
        CTulostus::Asettelu layout{generator.Oletusvalinnat(), spacing};
        layout.valinnat[0] = {"Muuta", shown, width, 52};
        const auto [text, counted] = generator.Esikatselu(layout);
        EXPECT_EQ(counted, lines) << width << '+' << spacing << (shown ? "" : " hidden");
        EXPECT_EQ(text.section("\r\n", 5, 5), QString(std::max(57, shown ? width + spacing : 0), '-'));
    }
}

} // namespace
