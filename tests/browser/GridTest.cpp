/*
 * Tests a single CGrid outside the browser window, and the function that chooses a column's
 * caption and format. A test calls show() to build a grid from rows made in memory, then clicks,
 * drags or types and reads the result back as text. Sorting still needs the open database, whose
 * sort order it uses. Column widths are kept in the registry and outlive a grid, so calling show()
 * twice stands for two runs of the program.
 */
#include "browser/BrowserTest.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "platform/SortOrder.h"
#include "platform/Twips.h"

#include <QSignalSpy>

using testing::ElementsAre;
using Laji = CGrid::Laji;

namespace {

Result resultOf(const QStringList& columns, std::initializer_list<Values> rows)
{
    Result result(columns);
    for (const Values& row : rows)
        result.append(row);
    return result;
}

class GridTest : public LogbookTest {
protected:
    // Each call replaces the grid and destroys the former one, so references from an earlier call
    // must not be used after it.
    CGrid& show(Laji kind, const Result& rows, const Hakutila& search = {})
    {
        grid = std::make_unique<CGrid>(shared, kind);
        // The search state affects captions and hidden columns, so it is set before the rows are
        // shown.
        grid->AsetaHakutila(search);
        grid->Nayta(rows);
        grid->resize(800, 300);
        showActive(*grid);
        return *grid;
    }

    /// Drags the right edge of a column through these widths in twips.
    void drag(int column, std::initializer_list<int> widths)
    {
        QWidget* header = grid->horizontalHeader()->viewport();
        const int left = grid->columnViewportPosition(column);
        // One pixel inside the right edge, where the header takes a press as the start of a
        // resize.
        QPoint place(left + grid->columnWidth(column) - 1, 5);
        QTest::mousePress(header, Qt::LeftButton, {}, place);
        for (const int width : widths) {
            // The pointer keeps the one pixel offset it had at the press, so the column becomes
            // exactly as wide as asked. The button stays down between the widths, which makes {30,
            // 600} one drag.
            place.setX(left + toPixels(width) - 1);
            QTest::mouseMove(header, place);
        }
        QTest::mouseRelease(header, Qt::LeftButton, {}, place);
    }

    // The values are chosen so that sorting them as text would give another order: 900 would come
    // above 10000, and 30.05. above 01.07. The third weight is empty, and Ärjy belongs after
    // Zander.
    const Result catches =
        resultOf({"Avain", "Kala", "Paino", "Klo"}, {{1, "ahven", 900, at("02.06.2000 08:00")},
                                                     {2, "Ärjy", 10000, at("01.07.2000 07:00")},
                                                     {3, "Zander", Value(), at("30.05.2000 09:00")}});
    std::unique_ptr<CGrid> grid;
};

TEST(ColumnLookTest, FollowsTheGridTheWidthAndTheSearch)
{
    const DateTime moment = at("05.06.2000 18:07");
    // Neighbouring widths pin down the limits: a starting time shows its year at 1351 but not at
    // 1350, and the pressure its unit at 851 but not at 850. Values are converted as well, so a
    // humidity of 0.55 reads 55%.
    const struct {
        Laji grid;
        QString field;
        int width;
        Value value;
        QString look;
        Hakutila search = {};
    } cases[] = {
        {Laji::Reissut, "ReissunAlku", 1351, moment, "Aloitusaika: 05.06.2000 18:07"},
        {Laji::Reissut, "ReissunAlku", 1350, moment, "Aloitusaika: 05.06. 18:07"},
        {Laji::Reissut, "ReissunAlku", 950, moment, "Aloitusaika: 05.06."},
        {Laji::Reissut, "ReissunLoppu", 950, moment, "Lopetus: 18:07"},
        {Laji::Tietueet, "Klo", 951, moment, "Klo: 05.06. 18:07"},
        {Laji::Tietueet, "Klo", 500, 17, "Klo: 17"},
        {Laji::Reissut, "IPaine", 851, 1013, "Ilmanpaine: 1013 mbar"},
        {Laji::Reissut, "IPaine", 850, 1013, "IPaine: 1013"},
        {Laji::Haku, "IKosteus", 650, 0.55, "IKosteus: 55%"},
        {Laji::Haku, "Syonti", 650, 1.5, "Syönti: 1" + HaeDesimaaliErotin() + "50"},
        {Laji::Haku, "Paino", 600, 700, "Paino: 700 g"},
        {Laji::Haku, "Paino", 600, 700, "Paino yht.: 700 g", {.reissut = true}},
        {Laji::Haku, "Yhteensa", 750, 7, "Yhteensä: 7 kpl", {.vieheet = true}},
        {Laji::Haku, "Yhteensa", 750, 7, "Yhteensä: 7 g", {.vieheet = true, .painoina = true}},
        {Laji::Haku, "FixKaytossa", 750, "Ei", "Käytössä: Ei"},
        {Laji::Haku, "Kala", 750, "Hauki", "Kala: Hauki"},
        {Laji::Oheistiedot, "Kala", 750, "Hauki", "Kalat: Hauki"},
    };
    for (const auto& [grid, field, width, value, look, search] : cases) {
        const auto [caption, format] = MuotoileSarake(grid, field, width, search);
        // A column without a format function shows the value's own text.
        EXPECT_EQ(caption + ": " + (format ? format(value) : value.toText()), look);
    }
}

TEST_F(GridTest, HidesKeysAndUnwantedRodsButNoOtherColumn)
{
    // Captions need no rows. Squid ends in the letters of a key name and must stay visible all the
    // same.
    const Result found({"VieheID", "Vapamaara", "Squid"});
    EXPECT_THAT(captionsOf(show(Laji::Haku, found)), ElementsAre("Vapoja", "Squid"));
    EXPECT_THAT(captionsOf(show(Laji::Haku, found, {.vapamaara = false})), ElementsAre("Squid"));
    // The rods come back with the default search, so hiding them for one search is not remembered.
    EXPECT_THAT(captionsOf(show(Laji::Haku, found)), ElementsAre("Vapoja", "Squid"));
    EXPECT_THAT(captionsOf(show(Laji::Haku, Result({"Kala"}))), ElementsAre("Kala"));
}

TEST_F(GridTest, SortsByValueDescendingFirstAndThenInTurn)
{
    show(Laji::Haku, catches);
    // The first click on a column sorts it descending and the next one ascending; changing the
    // column starts again from descending. By weight that is 10000, 900, empty, or keys 213, and
    // then 312 with the empty one first.
    const std::pair<QString, QString> clicks[] = {
        {"Kala", "231"},  {"Kala", "132"}, {"Kala", "231"}, {"Paino", "213"},
        {"Paino", "312"}, {"Klo", "213"},  {"Kala", "231"},
    };
    for (const auto& [field, keys] : clicks) {
        clickHeader(*grid, field);
        EXPECT_EQ(shownColumn(*grid, "Avain").join(""), keys) << field;
        // Sorting also moves the selection to the new first row.
        EXPECT_EQ(selected(*grid, "Avain"), keys.left(1));
    }
    // The last click left Kala descending, so another would give 132. After forgetting the sort,
    // the click counts as the first one and gives 231.
    grid->UnohdaLajittelu();
    clickHeader(*grid, "Kala");
    EXPECT_EQ(shownColumn(*grid, "Avain").join(""), "231");
}

TEST_F(GridTest, BreaksTiesOfTheLureRankingByTheTotal)
{
    show(Laji::Haku, resultOf({"VieheID", "Hauki", "Yhteensa"}, {{1, 4, 5}, {2, 4, 9}, {3, 0, 7}}),
         {.vieheet = true});
    // Lures 1 and 2 both have 4 pike, with totals of 5 and 9. Descending gives 213; ascending puts
    // lure 3 first but still lists 2 before 1, so the tie is broken by the larger total in both
    // directions.
    for (const auto& [field, keys] :
         {std::pair{"Hauki", "213"}, {"Hauki", "321"}, {"Yhteensa", "231"}, {"Yhteensa", "132"}}) {
        clickHeader(*grid, field);
        EXPECT_EQ(shownColumn(*grid, "VieheID").join(""), keys) << field;
    }
}

TEST_F(GridTest, OnlyAnUnknownSortOrderAsksForCompaction)
{
    const QSignalSpy faults(&show(Laji::Haku, catches), &CGrid::LajittelujarjestysViallinen);
    db.execute("PRAGMA user_version = 9999");
    db.open(shared.KannanNimi);
    clickHeader(*grid, "Kala");
    // The unknown order is reported by the signal alone, without a message to the user.
    EXPECT_EQ(faults.count(), 1);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre());

    // With the database closed the sort fails for another reason: a message appears, the signal
    // count stays at 1, and the rows keep the order 123 they were loaded in.
    db.close();
    clickHeader(*grid, "Kala");
    EXPECT_EQ(faults.count(), 1);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Virhe:")));
    EXPECT_EQ(shownColumn(*grid, "Avain").join(""), "123");
}

TEST_F(GridTest, KeepsDraggedWidthsAndHiddenColumnsForTheNextRun)
{
    const Result trips = resultOf({"Avain", "IPaine", "Vesisto", "Saatila"}, {{1, 990, "Lampi", "Sade"}});
    show(Laji::Reissut, trips);
    // Column 0 is the hidden key, so the visible ones start from 1. The first drag ends at 1200,
    // wide enough for the unit. The second ends at 30, which hides the water. The third passes 30
    // but ends at 600, and the column stays, since the width at release decides.
    drag(1, {1200});
    drag(2, {30});
    drag(3, {30, 600});
    EXPECT_EQ(shownRow(*grid, 0), "990 mbar|Sade");

    show(Laji::Reissut, trips);
    EXPECT_THAT(captionsOf(*grid), ElementsAre("Ilmanpaine", "Säätila"));
    EXPECT_EQ(grid->columnWidth(1), toPixels(1200));
    EXPECT_EQ(grid->columnWidth(3), toPixels(600));

    // Widths are stored under the column's caption. A stored 80 brings the hidden water back,
    // while 79 hides the weather, so 80 is the smallest width that is shown.
    registry.KirjoitaRekisteriArvo("frmTab/GReissut", "Vesistö", "80");
    registry.KirjoitaRekisteriArvo("frmTab/GReissut", "Säätila", "79");
    EXPECT_THAT(captionsOf(show(Laji::Reissut, trips)), ElementsAre("Ilmanpaine", "Vesistö"));
}

TEST_F(GridTest, AnswersTheMouseOnlyOnRowsAndNeverLosesItsSelection)
{
    const QSignalSpy opened(&show(Laji::Haku, catches), &CGrid::Avattu);
    // The pointer is valid because show() has already run in the line above.
    const QSignalSpy menus(grid.get(), &CGrid::ValikkoPyydetty);

    clickRow(*grid, 1);
    // A Ctrl click on a selected row would normally deselect it, but the selection must remain.
    clickRow(*grid, 1, Qt::ControlModifier);
    // The first point lies below the three rows, the second to the right of the columns at the
    // height of the first row.
    for (const QPoint outside : {QPoint(5, 200), QPoint(700, 3)}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, outside);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, outside);
        popupAt(*grid, outside);
    }
    EXPECT_EQ(selected(*grid, "Avain"), "2");
    EXPECT_EQ(opened.count() + menus.count(), 0);

    // A right click on a row selects it before the menu is asked for.
    popupOn(*grid, 2);
    EXPECT_EQ(selected(*grid, "Avain"), "3");
    EXPECT_EQ(menus.count(), 1);

    clickRow(*grid, 0);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, {5, 3});
    EXPECT_EQ(opened.count(), 1);
    type("\n"); // the search grid leaves Enter alone
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(selected(*grid, "Avain"), "1");
}

TEST_F(GridTest, MarksItsFocusWhenFullAtAnyFontAndColourButNotInAPicture)
{
    Result full({"Avain", "Kala"});
    for (int row = 1; row <= 60; ++row)
        full.append({row, "Hauki"});
    for (const double font : {1.0, 2.0}) {
        // The font is changed before show(), so that the grid is built with it.
        const LargeDesktopFont desktop(font);
        CGrid& shown = show(Laji::Tietueet, full);
        // Text in the highlight colour is the hard case, since the focus mark has the same colour
        // as the rows it is drawn over.
        shown.AsetaTekstinVari(toStoredColor(shown.palette().color(QPalette::Highlight)));
        ASSERT_GE(shown.rowAt(shown.viewport()->height() - 1), 0) << "the rows fill the grid";

        shown.setFocus();
        press(Qt::Key_Tab);
        ASSERT_TRUE(shown.hasFocus());
        EXPECT_TRUE(edgedInHighlight(shown.grab().toImage(), shown)) << font;
        // The grid still has the focus here, so it is the way of grabbing that leaves the mark
        // out; the last check loses it by losing the focus.
        EXPECT_FALSE(edgedInHighlight(grabUnmarked(shown).toImage(), shown)) << font;
        shown.clearFocus();
        EXPECT_FALSE(edgedInHighlight(shown.grab().toImage(), shown)) << font;
    }
}

} // namespace
