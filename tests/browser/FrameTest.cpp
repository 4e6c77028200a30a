/*
 * Drives the whole browser window, mostly by keyboard, and checks what the tabs share: switching,
 * popups, Esc, access keys and a logbook that cannot be read properly. Most tests add their
 * records before open() and put the scripted answers in dialogs before the key that asks. The
 * texts taken from dialogs then show which questions and errors came up, and an empty list shows
 * that none did.
 */
#include "browser/BrowserTest.h"
#include "platform/Controls.h"

#include <QAbstractItemView>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>

using testing::Contains;
using testing::ElementsAre;

namespace {

using FrameTest = BrowserTest;

TEST_F(FrameTest, EachTabKeepsItsStatusTextsAndButtons)
{
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    open();
    const QSignalSpy switches(browser.get(), &frmTab::ValilehtiVaihtui);
    // Kept while the trips tab is in front, to be compared after a visit to another tab.
    const auto tripTexts = status();

    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focusName(), "GVieheet");
    EXPECT_EQ(status()[0], "  Vieheitä yhteensä: 0 kpl  ");
    EXPECT_FALSE(isEnabled(CToolBar::Nappi::Paivita));

    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    // This tab is already in front again, so the call must not count as a switch.
    browser->ValitseValilehti(Valilehti::Reissut);
    EXPECT_EQ(status(), tripTexts);
    EXPECT_TRUE(isEnabled(CToolBar::Nappi::Muokkaa));

    // Stepping back from the trips tab goes round to the printing tab.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(toolBar.curTab(), Valilehti::Tulostus);
    EXPECT_FALSE(isEnabled(CToolBar::Nappi::Lisaa));
    EXPECT_TRUE(isEnabled(CToolBar::Nappi::Paivita));
    // To the lures, back to the trips and round to printing make three; choosing the current tab
    // added none.
    EXPECT_EQ(switches.count(), 3);
}

TEST_F(FrameTest, ShiftF10OpensThePopupOfEachGridOnItsCurrentRow)
{
    openPopupMenusWithShiftF10();
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    const int latest = addTrip("02.06.2000 10:00", "02.06.2000 12:00");
    // Both catches belong to the same trip because the second case needs row 1 in the grid of
    // catches.
    addCatch(latest, {{"Paino", 300}});
    addCatch(latest, {{"Paino", 200}});
    addLure("Lippa");
    idOf(Taulu::Vesistot, "Aava");
    open();
    const struct {
        Valilehti tab;
        QString grid;
        int row;
        QString item;
    } cases[] = {
        {Valilehti::Reissut, "GReissut", 1, "Muokkaa reissua"},
        {Valilehti::Reissut, "GTietueet", 1, "Muokkaa tapahtumaa"},
        {Valilehti::Vieheet, "GVieheet", 1, "Näytä kaikki tapahtumat"},
        {Valilehti::Oheistiedot, "GOheistiedot", 0, "Muokkaa nimeä 'Aava'"},
    };
    for (const auto& [tab, name, row, item] : cases) {
        browser->ValitseValilehti(tab);
        CGrid& rows = grid(name);
        rows.ValitseRivi(row);
        rows.setFocus();
        press(Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << name.toStdString();
        // The parent tells which grid opened the menu, and the next check that the keyboard popup
        // left the current row alone.
        EXPECT_EQ(menu->parent(), &rows);
        EXPECT_EQ(rows.currentIndex().row(), row);
        // takeItems puts a disabled item in brackets, so an exact match also proves that the item
        // is enabled.
        EXPECT_THAT(takeItems(menu), Contains(item)) << name.toStdString();
    }
}

TEST_F(FrameTest, EscAsksBeforeQuitting)
{
    open();
    const QSignalSpy quits(browser.get(), &frmTab::LopetusPyydetty);
    // The answers are used in order: the first Esc is cancelled and emits nothing, the second is
    // accepted.
    dialogs.answers = {Answer::Cancel, Answer::Ok};
    type("\033");
    EXPECT_EQ(quits.count(), 0);
    type("\033");
    EXPECT_EQ(quits.count(), 1);
    EXPECT_EQ(dialogs.takeTexts().last(), "Haluatko poistua ohjelmasta?");
}

TEST_F(FrameTest, EscOnAnOpenListOrMenuClosesOnlyThat)
{
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    open();
    const QSignalSpy quits(browser.get(), &frmTab::LopetusPyydetty);

    QMenu* menu = popupOn(grid("GReissut"), 0);
    ASSERT_TRUE(menu);
    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));

    browser->ValitseValilehti(Valilehti::Haku);
    auto& years = child<QComboBox>(*browser, "cmbHVuosi");
    years.setFocus();
    years.showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return years.view()->isVisible(); }));
    press(Qt::Key_Escape);
    // The list may close a little after the key press, so the test waits for the focus to return
    // to the box before it looks at the list.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &years; }));
    EXPECT_FALSE(years.view()->isVisible());
    // No text at all means that neither Esc got as far as the question about quitting.
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre());

    // With nothing open, Esc asks again.
    dialogs.answers = {Answer::Ok};
    press(Qt::Key_Escape);
    EXPECT_EQ(quits.count(), 1);
}

TEST_F(FrameTest, AMenuTakesAnAccessKeyThatATabAlsoHas)
{
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu("&Vieheet");
    menu->addAction("Lisää");
    // The main window takes ownership of the tab widget. The browser member stays null in this
    // test, so the keys are sent to the window itself.
    window.setCentralWidget(new frmTab(shared, toolBar));
    showActive(window);
    // Qt can give an ambiguous shortcut to its owners in turn, so a single press would not prove
    // that the menu wins.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
        EXPECT_TRUE(menu->isVisible());
        menu->close();
    }
    // No menu here claims this key, so the tab must still answer it.
    QTest::keyClick(&window, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(toolBar.curTab(), Valilehti::Tulostus);
}

TEST_F(FrameTest, AnUnknownSortOrderAsksForTheRepairWhileLoading)
{
    // SQLite keeps this number in the database file, so it survives the reopening below.
    db.execute("PRAGMA user_version = 9999");
    db.open(shared.KannanNimi);
    frmTab window(shared, toolBar);
    QList<int> errors;
    QObject::connect(
        &window, &frmTab::KorjausPyydetty, &window, [&](const Error& error) { errors << error.number(); },
        Qt::QueuedConnection);
    // The handler is connected beforehand because the signal comes during loading. Its connection
    // is queued, so it runs in processEvents and not inside Form_Load.
    window.Form_Load();
    QApplication::processEvents();
    EXPECT_THAT(errors, ElementsAre(3228));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre());
}

TEST_F(FrameTest, TripsThatCannotBeReadDoNotStopTheOtherTabs)
{
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    addLure("Lusikka");
    // Renaming makes the trip query fail but keeps the data, so the table can be brought back
    // below.
    db.execute("ALTER TABLE TSuunnat RENAME TO Kadonnut");
    open();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Virhe haettaessa reissuja")));

    browser->ValitseValilehti(Valilehti::Vieheet);
    EXPECT_EQ(selected(grid("GVieheet"), "VieheenNimi"), "Lusikka");
    // Returning to the tab reports the trouble again, with another text than the loading did.
    browser->ValitseValilehti(Valilehti::Reissut);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Ongelmia reissutietojen näyttämisessä")));

    db.execute("ALTER TABLE Kadonnut RENAME TO TSuunnat");
    // Reading again is enough to recover; the window is not reopened.
    press(Qt::Key_F5);
    EXPECT_EQ(selected(grid("GReissut"), "Avain"), "1");
}

} // namespace
