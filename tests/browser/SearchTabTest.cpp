/*
 * Works the search tab through its own controls and compares the grid, the status bar and the
 * stored field setting after each step. The constructor puts two trips in the logbook before a
 * window exists; openTab() then opens the browser and turns to the tab, which searches at once for
 * the newest year. searchesOf() wraps an action and counts the resets of the grid's model, which
 * shows that one action costs one search or none. The later tests follow the ways into the tab
 * from other lists and out of it to the trips.
 */
#include "browser/BrowserTest.h"
#include "browser/search/HakuSivu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QRegularExpression>
#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SearchTabTest : public BrowserTest {
protected:
    // The first trip lasts one hour in 2000 and has one catch; the second lasts two hours in 2001
    // and has three catches and two companions. The expected rows and rates rest on these numbers,
    // and the keys 1 and 2 on the order of the addTrip calls.
    SearchTabTest()
    {
        addTrip("05.06.2000 18:00", "05.06.2000 19:00");
        addTrip("05.06.2001 18:00", "05.06.2001 20:00", {{"VesistoID", idOf(Taulu::Vesistot, "Ulappa")}});
        addCompanion(2, "Matti");
        addCompanion(2, "Liisa");
        addCatch(1, {{"Paino", 200}});
        addCatch(2, {{"Paino", 900}});
        addCatch(2, {{"Paino", 400}, {"VieheID", addLure("Lippa")}});
        addCatch(2, {{"Paino", 100}});
    }

    void openTab()
    {
        open();
        browser->ValitseValilehti(Valilehti::Haku);
    }

    HakuSivu& tab() const { return *browser->findChild<HakuSivu*>(); }
    CGrid& results() const { return grid("GHaku"); }
    QComboBox& list(const QString& name) const { return child<QComboBox>(*browser, name); }
    QAbstractButton& button(const QString& name) const { return child<QAbstractButton>(*browser, name); }
    QStringList weights() const { return shownColumn(results(), "Paino"); }

    // Selects the row with a click before double-clicking it. The point is 3 pixels below the
    // row's top edge, in viewport coordinates, so the row must be in view.
    void openRow(int row)
    {
        clickRow(results(), row);
        QTest::mouseDClick(results().viewport(), Qt::LeftButton, {},
                           {5, results().rowViewportPosition(row) + 3});
    }

    /// How many times `action` gives the grid new rows.
    int searchesOf(const std::function<void()>& action) const
    {
        // The spy watches the model that the grid has before the action, so the count holds only
        // while the grid keeps that model.
        const QSignalSpy resets(results().model(), &QAbstractItemModel::modelReset);
        action();
        return int(resets.size());
    }
};

TEST_F(SearchTabTest, AWideWindowLeavesTheCriteriaAsTheyAreAndItsRoomAtTheEnd)
{
    openTab();
    const QStringList criteria = {"cmbHVuosi",  "cmbHVesisto", "cmbHSaatila",
                                  "cmbHKaveri", "cmbHKala",    "cmbHViehe"};
    const auto places = [&] {
        // The layout places the lists when events are handled; without this the old geometry would
        // be read after a resize.
        QApplication::processEvents();
        QList<QRect> places;
        for (const QString& name : criteria)
            places << list(name).geometry();
        return places;
    };
    // Both sizes are wider than the criteria need, so the 600 pixels between them must not move or
    // stretch a list.
    browser->resize(2000, 600);
    const QList<QRect> wide = places();
    browser->resize(2600, 600);
    EXPECT_EQ(places(), wide);

    // Only the caption parts the second column of lists from the first.
    EXPECT_LT(wide[3].left() - wide[0].right(), 100);
}

TEST_F(SearchTabTest, OpensOnTheNewestYearAndKeepsItsRowsUntilTheNextSearch)
{
    openTab();
    EXPECT_EQ(list("cmbHVuosi").currentText(), "2001");
    EXPECT_EQ(captionsOf(results()).join('|'),
              "Aloitusaika|Lopetus|Vesistö|Säätila|Ilm.lt.|Klo|Kala|Viehe|Paino");
    EXPECT_THAT(weights(), ElementsAre("900 g", "400 g", "100 g"));
    EXPECT_EQ(status()[0], "  Hakuehdoilla löytyi 3 tietuetta  ");

    // The fourth catch of 2001 is in the database when the tab is shown again, but the rows stay
    // at three until F5 searches anew.
    addCatch(2);
    browser->ValitseValilehti(Valilehti::Vieheet);
    browser->ValitseValilehti(Valilehti::Haku);
    EXPECT_EQ(weights().size(), 3);
    press(Qt::Key_F5);
    EXPECT_EQ(weights().size(), 4);

    choose(list("cmbHVuosi"), "2000");
    EXPECT_EQ(status()[0], "  Hakuehdoilla löytyi 1 tietue  ");
    // The year is still 2000, whose one trip was not at Ulappa, so the two criteria together leave
    // nothing.
    choose(list("cmbHVesisto"), "Ulappa");
    EXPECT_EQ(status()[0], "  Hakuehdoilla ei löytynyt tietueita  ");
}

TEST_F(SearchTabTest, AListClosedWithoutAChoiceStillAgreesWithTheRowsAndTheReport)
{
    openTab();
    choose(list("cmbHVesisto"), "Ulappa");
    // Aava sorts before Ulappa and comes after the choice was made, so a list that is filled again
    // on opening must find its choice by more than its row number.
    idOf(Taulu::Vesistot, "Aava");
    EXPECT_EQ(searchesOf([&] {
                  list("cmbHVesisto").showPopup();
                  list("cmbHVesisto").hidePopup();
              }),
              0);
    EXPECT_EQ(list("cmbHVesisto").currentText(), "Ulappa");
    EXPECT_THAT(tab().TeeRaportti().value().Header, HasText("Vesistö  : Ulappa"));
}

TEST_F(SearchTabTest, TheCompanionListAndItsBoxFollowEachOther)
{
    openTab();
    // Choosing a companion also switches the name column on, yet the two changes make one search.
    // The second trip has two companions, but its three catches come once, with the chosen name.
    EXPECT_EQ(searchesOf([&] { choose(list("cmbHKaveri"), "Matti"); }), 1);
    EXPECT_THAT(shownColumn(results(), "KaverinNimi"), ElementsAre("Matti", "Matti", "Matti"));

    // Switching the names off takes the companion criterion back to Kaikki, again within a single
    // search.
    EXPECT_EQ(searchesOf([&] { click(button("chkNK11")); }), 1);
    EXPECT_EQ(list("cmbHKaveri").currentText(), "Kaikki");

    // With the names shown and no companion chosen, a catch has a row for each companion of its
    // trip: 3 catches x 2 companions = 6 rows, which the status bar marks with a star.
    click(button("chkNK11"));
    EXPECT_EQ(status()[0], "  Hakuehdoilla löytyi 6 tietuetta*  ");
    // Those who fished alone have no names to show, so the box goes off. The one trip of 2001 had
    // company, and the grid is left empty.
    choose(list("cmbHKaveri"), "Yksin");
    EXPECT_FALSE(button("chkNK11").isChecked());
    EXPECT_THAT(weights(), IsEmpty());
}

TEST_F(SearchTabTest, AWeightLimitWaitsForItsWeight)
{
    openTab();
    EXPECT_FALSE(list("cmbPaino").isEnabled());
    // Without a weight the option has nothing to compare with, so it opens the list of weights
    // instead of searching.
    EXPECT_EQ(searchesOf([&] { click(button("optPaino0")); }), 0);
    EXPECT_TRUE(list("cmbPaino").view()->isVisible());
    list("cmbPaino").hidePopup();

    choose(list("cmbPaino"), "   300 g");
    EXPECT_THAT(weights(), ElementsAre("900 g", "400 g"));
    // The 300 g chosen above stays in force when the direction changes: first 900 and 400 are over
    // it, now 100 is under it. The third option drops the limit and all three catches return.
    click(button("optPaino1"));
    EXPECT_THAT(weights(), ElementsAre("100 g"));
    click(button("optPaino2"));
    EXPECT_EQ(weights().size(), 3);
}

TEST_F(SearchTabTest, EachKindOfSearchEnablesItsOwnControls)
{
    openTab();
    const auto enabled = [&] {
        QStringList names = {"cmbHVuosi", "cmbHKaveri", "cmbHKala", "cmbHViehe", "optPaino0", "OptKpl0",
                             "chkNK0",    "chkNK1",     "chkNK2",   "chkNK11",   "chkNK12"};
        // Names are removed from a fixed list, so the joined text keeps the order of that list
        // whatever order the controls have in the window.
        names.removeIf([&](const QString& name) { return !child(*browser, name).isEnabled(); });
        return names.join(' ');
    };
    EXPECT_EQ(enabled(), "cmbHVuosi cmbHKaveri cmbHKala cmbHViehe optPaino0 chkNK1 chkNK2 chkNK11 chkNK12");

    click(button("OptHaku1"));
    EXPECT_EQ(enabled(), "cmbHVuosi OptKpl0");
    // The catches of 900 g and 100 g were added without a lure and count for Vakio, which gives 2
    // catches or 1000 g against Lippa's single 400 g.
    EXPECT_EQ(shownRow(results(), 0), "Vakio|Kyllä|2|2 kpl");
    click(button("OptKpl1"));
    EXPECT_EQ(shownRow(results(), 0), "Vakio|Kyllä|1000|1000 g");
    EXPECT_EQ(status()[0], "  Hakuehdoilla löytyi 2 viehettä  ");

    // Both trips are needed for an order: 3 catches in 2 hours make 1,50 and 1 catch in 1 hour
    // makes 1,00.
    choose(list("cmbHVuosi"), "Kaikki");
    click(button("OptHaku2"));
    EXPECT_EQ(enabled(), "cmbHVuosi cmbHKaveri chkNK2 chkNK11");
    EXPECT_THAT(shownColumn(results(), "Syonti"), ElementsAre("1,50", "1,00"));
    // The ranking comes with the best rate first, so the click on that column must turn it round.
    clickHeader(results(), "Syonti");
    EXPECT_THAT(shownColumn(results(), "Syonti"), ElementsAre("1,00", "1,50"));
}

TEST_F(SearchTabTest, TheSettingAlwaysHoldsTheChosenFields)
{
    // Character n of the setting belongs to the box chkNKn, counted from 1. This text is one
    // character too long and has an x in place 18: the x counts as not chosen and the surplus 1 is
    // dropped, as the 18 characters stored after the click show.
    settings.NaytettavatKentat = "01000000011000000x1";
    openTab();
    EXPECT_THAT(captionsOf(results()), ElementsAre("Aloitusaika", "Vesistö", "Vapoja", "Kaveri"));
    click(button("chkNK18"));
    EXPECT_EQ(settings.NaytettavatKentat, "010000000110000001");
    // The ranking of trips switches the first field on by itself, although its box is disabled
    // there, and the setting must follow.
    click(button("OptHaku2"));
    EXPECT_EQ(settings.NaytettavatKentat, "110000000110000001");
}

TEST_F(SearchTabTest, TabReachesTheChosenOptionsAndEveryFieldBoxInTheOrderOfTheColumns)
{
    openTab();
    results().setFocus();
    QStringList stops;
    // The loop ends when the focus is back in the grid; the limit of 60 makes a broken tab order
    // fail instead of running for ever.
    for (type("\t"); focusName() != "GHaku" && stops.size() < 60; type("\t")) {
        if (QRegularExpression("^(OptHaku|optPaino|OptKpl|chkNK)").match(focusName()).hasMatch())
            stops << focusName();
    }
    // A group of options is one stop, at its chosen member. The OptKpl group is missing because a
    // search for catches disables it, and chkNK0 is missing below for the same reason.
    QStringList expected = {"OptHaku0", "optPaino2"};
    for (int box = 1; box <= 18; ++box)
        expected << "chkNK" + QString::number(box);
    EXPECT_EQ(stops, expected);

    // The arrows step within the boxes as in the groups of options, choosing nothing.
    button("chkNK17").setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(focusName(), "chkNK18");
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(focusName(), "chkNK16");
    EXPECT_FALSE(button("chkNK17").isChecked());

    // Focus alone changed nothing, but Space does: box 16 is checked with one search, and place 16
    // of the setting becomes 1.
    EXPECT_EQ(searchesOf([&] { press(Qt::Key_Space); }), 1);
    EXPECT_TRUE(button("chkNK16").isChecked());
    EXPECT_EQ(captionsOf(results()).last(), "Pituus");
    EXPECT_EQ(settings.NaytettavatKentat, "111100000001111100");
}

TEST_F(SearchTabTest, AJumpListsAllTheCatchesOfALureOrValueHoweverNew)
{
    openTab();
    // The criteria set here would hide the new catch: it has no companion Matti, weighs under 800
    // g, and belongs to a trip of 2000 while the tab shows 2001. The jump has to clear them all
    // and leave the ranking of trips as well.
    choose(list("cmbHKaveri"), "Matti");
    click(button("optPaino0"));
    list("cmbPaino").hidePopup();
    choose(list("cmbPaino"), "   800 g");
    click(button("OptHaku2"));
    // The lure is added after the tab filled its lists, so the jump can choose it only if the list
    // of lures is read again.
    addCatch(1, {{"Paino", 50}, {"VieheID", addLure("Aivan uusi")}});

    browser->ValitseValilehti(Valilehti::Vieheet);
    const int row = grid("GVieheet").Rivit().find("VieheenNimi", "Aivan uusi");
    EXPECT_EQ(searchesOf([&] {
                  chooseItem(popupOn(grid("GVieheet"), row), "Näytä kaikki tapahtumat");
                  // Events are handled within the counted action, so that a search which waits for
                  // the event loop is counted too.
                  QApplication::processEvents();
              }),
              1);
    EXPECT_EQ(browser->NykyinenValilehti(), Valilehti::Haku);
    EXPECT_EQ(list("cmbHViehe").currentText(), "Aivan uusi");
    EXPECT_THAT(weights(), ElementsAre("50 g"));
    EXPECT_EQ(status()[0], "  Hakuehdoilla löytyi 1 tietue  ");

    browser->ValitseValilehti(Valilehti::Oheistiedot);
    // Both expected catches are of the first trip, and the one of 200 g has another lure, so this
    // jump must also drop the lure that the previous one chose.
    chooseItem(popupOn(grid("GOheistiedot"), 0), "Näytä kaikki tapahtumat");
    QApplication::processEvents();
    EXPECT_THAT(weights(), ElementsAre("200 g", "50 g"));
}

TEST_F(SearchTabTest, ARowLeadsToItsLuresCatchesOrToItsTrip)
{
    openTab();
    click(button("OptHaku1"));
    // The row is Vakio's. Its catch of 200 g is from 2000, so the jump from the ranking of 2001
    // also widens the search to all years.
    EXPECT_EQ(searchesOf([&] { openRow(0); }), 1);
    EXPECT_TRUE(button("OptHaku0").isChecked());
    EXPECT_THAT(weights(), ElementsAre("900 g", "200 g", "100 g"));

    // Row 1 is now the catch of 200 g, which belongs to the trip with key 1.
    openRow(1);
    EXPECT_EQ(browser->NykyinenValilehti(), Valilehti::Reissut);
    EXPECT_EQ(selected(grid("GReissut"), "Avain"), "1");
}

TEST_F(SearchTabTest, AFailedRankingLeavesTheGridEmptyButADroppedTableDoesNot)
{
    openTab();
    click(button("OptHaku1"));
    // The grid shows rows that were already read, so dropping the table behind a ranking does not
    // empty it.
    PoistaTaulu(db, "VieheTilastot");
    EXPECT_THAT(shownColumn(results(), "Viehe"), ElementsAre("Vakio", "Lippa"));

    // In this mode SQLite refuses every write, so a ranking cannot create its table. The trips
    // come first in the loop because the ranking of lures is already chosen, and clicking it would
    // change nothing.
    db.execute("PRAGMA query_only = ON");
    for (const auto& [option, table] : {std::pair("OptHaku2", "Reissut"), {"OptHaku1", "vieheet"}}) {
        click(button(option));
        EXPECT_THAT(dialogs.takeTexts(),
                    ElementsAre(HasText(QString("\nVirhe luotaessa Parhaat %1 -taulua").arg(table))));
        EXPECT_TRUE(results().Rivit().isEmpty());
        EXPECT_EQ(status()[0], "  Hakuehdoilla ei löytynyt tietueita  ");
    }
}

} // namespace
