/*
 * Drives the trips tab of a whole browser window: the year list decides which trips are listed,
 * and the selected trip decides what the catches, breaks, companions, notes, pictures and status
 * bar show. The fixture makes plain and full trips, clicks years and deletes rows through the
 * prepared dialog answers. Tests fill the logbook first and then call open(), so keys follow the
 * order of adding, not the dates. After an action they compare the listed keys, the chosen years
 * and the selection. The last test measures how the trips and the year list share the height of
 * the tab.
 */
#include "browser/BrowserTest.h"
#include "platform/MaskedEdit.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

using testing::ElementsAre;

namespace {

class TripsTabTest : public BrowserTest {
protected:
    /// A trip from 10:00 to 14:30 on the day.
    int tripOn(const QString& day, const Columns& columns = {})
    {
        return addTrip(day + " 10:00", day + " 14:30", columns);
    }

    // The break of 45 minutes leaves 3:45 of the 4:30. With 3 catches and 2 rods the rate is 3 /
    // 3.75 / 2 = 0.4, which later tests change by adding or deleting catches. Two of the catches
    // have no time or weight of their own.
    int fullTripOn(const QString& day)
    {
        const int trip =
            tripOn(day, {{"Muuta", "Hyvä päivä"}, {"Vapamaara", 2}, {"IlmanLT", 12}, {"VedenLT", -1}});
        addBreak(trip, day + " 11:00", day + " 11:45");
        addCompanion(trip, "Ville");
        addCatch(trip, {{"Klo", at(day + " 12:05")}, {"Paino", 2500}, {"Pituus", 70}});
        addCatch(trip);
        addCatch(trip);
        db.execute("INSERT INTO Kuvat (Avain, Tiedostonimi) VALUES (?, 'hauki.jpg')", {trip});
        return trip;
    }

    CGrid& trips() const { return grid("GReissut"); }
    CGrid& catches() const { return grid("GTietueet"); }
    QListWidget& yearList() const { return child<QListWidget>(*browser, "ListVuodet"); }
    QString listedKeys() const { return shownColumn(trips(), "Avain").join(' '); }

    /// The year list, with the chosen years in brackets.
    QString years() const
    {
        QStringList texts;
        for (int row = 0; row < yearList().count(); ++row) {
            const QListWidgetItem& item = *yearList().item(row);
            texts << (item.isSelected() ? '[' + item.text() + ']' : item.text());
        }
        return texts.join(' ');
    }

    void clickYear(int row, Qt::KeyboardModifiers modifiers = {})
    {
        // The point is the middle of the row in viewport coordinates, so the row must exist and be
        // in view.
        QTest::mouseClick(yearList().viewport(), Qt::LeftButton, modifiers,
                          yearList().visualItemRect(yearList().item(row)).center());
    }

    /// Presses Delete on a row and confirms; gives the messages.
    QStringList deleteRow(CGrid& grid, int row)
    {
        clickRow(grid, row);
        // The answer must be waiting before the key is pressed, since the question is answered
        // while the key is handled. takeTexts() empties the list, so the next call gives its own
        // messages alone.
        dialogs.answers = {Answer::Ok};
        press(Qt::Key_Delete);
        return dialogs.takeTexts();
    }

    void expectNoTripShown()
    {
        for (const char* name : {"GTietueet", "GTauot", "GKaverit"})
            EXPECT_EQ(child<QTableView>(*browser, name).model()->rowCount(), 0) << name;
        EXPECT_EQ(child<QPlainTextEdit>(*browser, "txtMuuta").toPlainText(), "");
        EXPECT_EQ(child<QPushButton>(*browser, "cmdKuvia").text(), "Kuvia (0 kpl)");
        EXPECT_FALSE(child(*browser, "cmdKuvia").isEnabled());
        for (const QAction* button : child(*browser, "TietueToolbar").actions())
            EXPECT_FALSE(button->isEnabled());
        // The last two fields are padded with spaces when they have nothing to say, so they are
        // trimmed before comparing.
        EXPECT_EQ((status()[2] + status()[3]).trimmed(), "");
    }

    static QString rate(double fishPerHour) { return "  Kaloja / h: " + formatFixed(fishPerHour, 2) + "  "; }
};

TEST_F(TripsTabTest, OpensOnTheLatestTripWithAllThatBelongsToIt)
{
    // Keys 1 to 4 are given in this order. Trips 2 and 3 start at the same moment and stay in the
    // order of their keys, which makes the list 2 3 1, with the latest trip last and selected.
    fullTripOn("07.06.2000");
    tripOn("05.06.2000");
    tripOn("05.06.2000");
    tripOn("01.08.1998");
    open();

    EXPECT_EQ(years(), "[2000] 1998");
    EXPECT_EQ(listedKeys(), "2 3 1");
    EXPECT_EQ(selected(trips(), "Avain"), "1");
    EXPECT_EQ(focusName(), "GReissut");
    EXPECT_EQ(shownRow(trips(), 2), "07.06.2000 10:00|14:30|Kotijärvi|Pilvinen|+12|-1|||||2|3 kpl");
    EXPECT_EQ(shownRow(catches(), 2), "12:05|Hauki|Vakio|2500 g|70 cm||||||Kyllä||");
    EXPECT_EQ(shownRow(child<QTableView>(*browser, "GTauot"), 0), "11:00|11:45");
    EXPECT_EQ(shownRow(child<QTableView>(*browser, "GKaverit"), 0), "Ville");
    EXPECT_EQ(child<QPlainTextEdit>(*browser, "txtMuuta").toPlainText(), "Hyvä päivä");
    EXPECT_EQ(child<QPushButton>(*browser, "cmdKuvia").text(), "Kuvia (1 kpl)");
    // Trips 2 and 3 share a day, so three trips of the year make two fishing days.
    EXPECT_THAT(status(), ElementsAre("  Kalastuspäiviä: 2 kpl  ", QString(13, ' '),
                                      "  Kalastusaika: 03:45  ", rate(0.4)));

    // Trip 3 has no breaks and no catches: the time is the full 04:30, and the rate is a real
    // zero, not a blank.
    press(Qt::Key_Up);
    EXPECT_TRUE(catches().Rivit().isEmpty());
    EXPECT_THAT(status(), ElementsAre(testing::_, testing::_, "  Kalastusaika: 04:30  ", rate(0)));
}

TEST_F(TripsTabTest, ShowsNoRateWithoutFishingTimeAndScrollsManyBreaks)
{
    addTrip("01.06.2000 10:00", "01.06.2000 10:00");
    const int overbooked = tripOn("02.06.2000");
    // Four breaks of two hours make 8 hours in a trip of 4:30. The fishing time would be negative,
    // and both fields are left blank.
    for (int i = 0; i < 4; ++i)
        addBreak(overbooked, "02.06.2000 10:00", "02.06.2000 12:00");
    open();
    EXPECT_EQ(status()[2] + status()[3], QString(66, ' '));
    EXPECT_TRUE(child(*browser, "GTauot").isEnabled());

    press(Qt::Key_Up);
    // A trip that ends as it starts has a time of 00:00, but no rate, since there is nothing to
    // divide by. It has no breaks either, and their list is disabled.
    EXPECT_EQ(status()[2] + status()[3], "  Kalastusaika: 00:00    Kaloja / h:   ");
    EXPECT_FALSE(child(*browser, "GTauot").isEnabled());
}

TEST_F(TripsTabTest, TabGoesDownTheTabAndTheNotesNeverKeepTheFocus)
{
    fullTripOn("01.06.2000");
    open();
    // The click goes to the viewport, the part of the text box that receives the mouse; the focus
    // passes on to the catches.
    click(*child<QPlainTextEdit>(*browser, "txtMuuta").viewport());
    EXPECT_EQ(focusName(), "GTietueet");

    yearList().setFocus();
    QStringList stops;
    // Five tabs make a full round and end at the year list where they began. The name of the tab
    // bar is the one that Qt gives it.
    for (int i = 0; i < 5; ++i) {
        type("\t");
        stops << focusName();
    }
    EXPECT_THAT(stops, ElementsAre("GReissut", "cmdKuvia", "GTietueet", "qt_tabwidget_tabbar", "ListVuodet"));
}

TEST_F(TripsTabTest, TheListsMarkTheirFocusAndTheNotesLeaveItToTheCatches)
{
    fullTripOn("01.06.2000");
    open();
    auto& notes = child<QPlainTextEdit>(*browser, "txtMuuta");
    trips().setFocus();
    // The numbers of tabs are counted from the previous stop, starting at the trips, so the order
    // of these entries matters.
    const std::pair<QString, QAbstractItemView*> stops[] = {
        {"\t\t\t\t", &yearList()}, {"\t", &trips()}, {"\t\t", &catches()}};
    for (const auto& [keys, list] : stops) {
        type(keys);
        // Stops the test if the focus is elsewhere, since the pictures compared next would then
        // prove nothing.
        ASSERT_TRUE(list->hasFocus());
        EXPECT_TRUE(edgedInHighlight(list->grab().toImage(), *list)) << focusName();
        EXPECT_FALSE(edgedInHighlight(notes.grab().toImage(), notes)) << focusName();
    }
}

TEST_F(TripsTabTest, ReadsTheChosenYearsOnceForEachClick)
{
    for (const char* day : {"01.06.2001", "01.06.2000", "01.06.1998"})
        tripOn(day);
    open();
    // The spy is made after open(), so the first reading is not counted.
    const QSignalSpy reads(trips().model(), &QAbstractItemModel::modelReset);

    clickYear(2, Qt::ControlModifier);
    EXPECT_EQ(listedKeys(), "3 1");
    clickYear(2);
    EXPECT_EQ(listedKeys(), "3");
    // Shift extends from the last clicked row, 2, up to row 0 and takes the year between them too.
    clickYear(0, Qt::ShiftModifier);
    EXPECT_EQ(listedKeys(), "3 2 1");
    clickYear(1);
    // Ctrl on the one chosen year would leave no year chosen. The year stays on show, and this
    // click too counts as one reading, which makes 5 for the 5 clicks.
    clickYear(1, Qt::ControlModifier);
    EXPECT_EQ(listedKeys(), "2");
    EXPECT_EQ(reads.count(), 5);
}

TEST_F(TripsTabTest, FindsTheFirstTripOfADayAndAddsItsYear)
{
    tripOn("01.06.2001");
    tripOn("05.06.1998");
    // This trip has a later key but an earlier hour than the one before it, so the first trip of
    // the day is 3 and not 2.
    addTrip("05.06.1998 04:00", "05.06.1998 06:00");
    tripOn("04.06.1998");
    open();
    browser->ValitseValilehti(Valilehti::Vieheet);

    // A day without trips gives a message and leaves the user on the tab where the search was
    // made.
    browser->NaytaValittuReissu(at("06.06.1998"));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Annetulla päivämäärällä ei löydy reissuja."));
    EXPECT_EQ(toolBar.curTab(), Valilehti::Vieheet);

    browser->NaytaValittuReissu(at("05.06.1998"));
    EXPECT_EQ(toolBar.curTab(), Valilehti::Reissut);
    // The year of the found trip is added to the choice, and 2001 stays chosen.
    EXPECT_EQ(years(), "[2001] [1998]");
    EXPECT_EQ(selected(trips(), "Avain"), "3");
    EXPECT_EQ(focusName(), "GReissut");

    // The click turns the dates to newest first. Going to a trip by its key must keep that order
    // and still select the right row.
    clickHeader(trips(), "ReissunAlku");
    browser->NaytaValittuReissu(4);
    EXPECT_EQ(listedKeys(), "1 2 3 4");
    EXPECT_EQ(selected(trips(), "Avain"), "4");
}

TEST_F(TripsTabTest, DeletingATripSelectsANeighbour)
{
    for (const char* day :
         {"01.06.1998", "01.06.1999", "01.06.2000", "02.06.2000", "03.06.2000", "04.06.2000", "02.06.1998"})
        tripOn(day);
    open();
    const QSignalSpy captions(browser.get(), &frmTab::ReissutMuuttuivat);
    // Adds 1999 to 2000, so the list starts as 2 3 4 5 6. The keys follow the order of the days
    // above, and trips 1 and 7 of 1998 are out of sight.
    clickYear(1, Qt::ControlModifier);

    // The trip that moves into the deleted row is selected: without 4, row 2 holds 5. When the
    // last row goes, the one above it is taken, as 5 after 6. A year without trips leaves the year
    // list, as 1999 does in the third step.
    const std::pair<int, QString> steps[] = {
        {2, "[2000] [1999] 1998: 2 3 5 6: 5"},
        {3, "[2000] [1999] 1998: 2 3 5: 5"},
        {0, "[2000] 1998: 3 5: 3"},
        {0, "[2000] 1998: 5: 5"},
        {0, "[1998]: 1 7: 1"}, // the only trip on show gives way to the newest year's first
        {0, "[1998]: 7: 7"},
        {0, ": : "},
    };
    for (const auto& [row, state] : steps) {
        deleteRow(trips(), row);
        EXPECT_EQ(years() + ": " + listedKeys() + ": " + selected(trips(), "Avain"), state);
    }
    // The signal comes once for each of the 7 deletions; the click on a year, made after the spy,
    // does not send it.
    EXPECT_EQ(captions.count(), 7);
}

TEST_F(TripsTabTest, DeletesTheSelectedTripWhollyOrNotAtAll)
{
    addCatch(tripOn("01.06.2000"));
    fullTripOn("02.06.2000");
    open();
    // Now the newest trip is in row 0, so acting on a row number from before the sort would hit
    // the wrong trip.
    clickHeader(trips(), "ReissunAlku");
    const auto counts = [this] {
        return QList{count("Reissut"), count("Tietueet"), count("Tauot"), count("MKaverit"), count("Kuvat")};
    };

    // No answer is prepared for this question, and the counts further down show that the trip is
    // still there.
    chooseItem(popupOn(trips(), 1), "Poista reissu");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Haluatko poistaa reissun Kotijärvi, 01.06.2000 ?"));

    // The refusal comes at the trip itself, so unchanged counts in the other four tables show that
    // nothing belonging to the trip was lost either.
    refuseWrites("DELETE", "Reissut");
    EXPECT_THAT(
        deleteRow(trips(), 0),
        ElementsAre("Haluatko poistaa reissun Kotijärvi, 02.06.2000\nja siihen liittyvät 3 tapahtumaa ?",
                    HasText("Virhe:")));
    EXPECT_THAT(counts(), ElementsAre(2, 4, 1, 1, 1));

    // The trigger made by refuseWrites has a name joined from its two arguments.
    db.execute("DROP TRIGGER refuseDELETEReissut");
    deleteRow(trips(), 0);
    EXPECT_THAT(counts(), ElementsAre(1, 1, 0, 0, 0));
}

TEST_F(TripsTabTest, WithoutATripNothingOfAnotherIsShownOrActedOn)
{
    fullTripOn("01.06.2000");
    open();
    deleteRow(trips(), 0);
    expectNoTripShown();
    EXPECT_TRUE(isEnabled(CToolBar::Nappi::Lisaa));
    EXPECT_FALSE(isEnabled(CToolBar::Nappi::Muokkaa));

    // These calls go past the disabled buttons straight to the actions, which must do nothing and
    // ask nothing without a selected trip.
    browser->Reissut().MuokkaaReissua();
    browser->Reissut().Tapahtumat().MuokkaaTietuetta();
    browser->Reissut().Tapahtumat().PoistaTietue();
    browser->TulostaValittu();
    EXPECT_EQ(toolBar.curTab(), Valilehti::Reissut);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre());

    // Unlike the calls above, deleting a trip and adding a catch answer with a message.
    browser->Reissut().PoistaReissu();
    browser->Reissut().Tapahtumat().LisaaTietue();
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("Tietokannassa ei ole yhtään reissua!", HasText("Virhe lisättäessä tietuetta")));
}

TEST_F(TripsTabTest, ATripThatCannotBeReadLeavesNothingOfThePreviousOne)
{
    tripOn("01.06.2000");
    fullTripOn("02.06.2000");
    open();
    // The companions of the next trip can no longer be read. A half-read trip must not stay on
    // show beside what is left of the full one, so every part is expected to be empty.
    db.execute("DROP TABLE MKaverit");
    press(Qt::Key_Up);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Virhe:")));
    expectNoTripShown();
}

TEST_F(TripsTabTest, DeletesOneCatchAndCountsItWithoutReadingTheTrips)
{
    fullTripOn("01.06.2000");
    tripOn("02.06.2000");
    open();
    clickHeader(trips(), "ReissunAlku");
    clickRow(trips(), 1);
    // Sorted by weight, the catch of 2500 g is in row 0 and the two without a weight follow.
    clickHeader(catches(), "Paino");

    EXPECT_THAT(deleteRow(catches(), 0), ElementsAre("Haluatko poistaa tapahtuman klo 12:05, Hauki ?"));
    // The question names a catch by its time when it has one, and otherwise by species and lure.
    EXPECT_THAT(deleteRow(catches(), 1), ElementsAre("Haluatko poistaa tapahtuman 'Hauki, Vakio' ?"));
    EXPECT_THAT(rows("SELECT rowid FROM Tietueet"), ElementsAre("2"));
    EXPECT_EQ(listedKeys(), "2 1");
    EXPECT_EQ(selected(trips(), "Kaloja"), "1 kpl");
    // One catch is left: 1 / 3.75 / 2 = 0.133. The trips keep their order from the sort, while the
    // number on the selected row is brought up to date.
    EXPECT_EQ(status()[3], rate(0.13));

    refuseWrites("DELETE", "Tietueet");
    // A refused deletion must leave the catch in the grid as well as in the database.
    EXPECT_THAT(deleteRow(catches(), 0), ElementsAre(testing::_, HasText("Virhe:")));
    EXPECT_EQ(catches().Rivit().rowCount(), 1);
}

TEST_F(TripsTabTest, EditsTheSelectedTripAfterASortAndFollowsItToItsYear)
{
    tripOn("01.06.2000");
    tripOn("02.06.2000");
    tripOn("01.01.1998");
    open();
    const QSignalSpy captions(browser.get(), &frmTab::ReissutMuuttuivat);
    // Newest first, row 1 holds the trip with key 1; in the order of opening it would have been
    // trip 2.
    clickHeader(trips(), "ReissunAlku");

    inDialog([this] { chooseItem(popupOn(trips(), 1), "Muokkaa reissua"); },
             [](QDialog& dialog) {
                 // Both the starting and the ending day show this date and are changed together,
                 // so the trip still ends after it starts.
                 for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
                     if (box->displayText() == "01.06.2000")
                         static_cast<MaskedEdit*>(box)->setValue("01.06.1998");
                 }
                 click(child(dialog, "CmdTallenna"));
             });
    // The trip has left 2000, so its new year becomes the only chosen one. The list is in the
    // order of dates again, and the edited trip is selected.
    EXPECT_EQ(years(), "2000 [1998]");
    EXPECT_EQ(listedKeys(), "3 1");
    EXPECT_EQ(selected(trips(), "Avain"), "1");
    EXPECT_EQ(captions.count(), 1);
}

TEST_F(TripsTabTest, AddsAndEditsCatchesOfTheSelectedTripWithoutReadingTheTrips)
{
    fullTripOn("01.06.2000");
    tripOn("02.06.2000");
    open();
    clickHeader(trips(), "ReissunAlku");
    clickRow(trips(), 1);
    // Makes a handler that fills in the open dialog and saves it. The weight is padded with spaces
    // to the five places of the texts used below.
    const auto saveWeighing = [](const QString& grams) {
        return [grams](QDialog& dialog) {
            choose(child<QComboBox>(dialog, "cmbKala"), "Kuha");
            choose(child<QComboBox>(dialog, "cmbViehe"), "Vakio");
            static_cast<MaskedEdit&>(child(dialog, "MaskPaino")).setValue(grams);
            click(child(dialog, "CmdTallenna"));
        };
    };

    inDialog([this] { child<QAction>(*browser, "Lisaa").trigger(); }, saveWeighing("  800"));
    EXPECT_EQ(selected(catches(), "Paino"), "800 g");
    EXPECT_EQ(listedKeys(), "2 1");
    EXPECT_EQ(selected(trips(), "Kaloja"), "4 kpl");
    // Four catches now: 4 / 3.75 / 2 = 0.533.
    EXPECT_EQ(status()[3], rate(0.53));

    clickHeader(catches(), "Paino");
    // Enter edits the selected catch. After the sort that is the one of 2500 g, the first added,
    // as the stored weights show: the new one still weighs 800.
    inDialog([] { type("\n"); }, saveWeighing(" 3000"));
    EXPECT_THAT(rows("SELECT Paino FROM Tietueet ORDER BY rowid"), ElementsAre("3000", "~", "~", "800"));
    EXPECT_EQ(selected(catches(), "Paino"), "3000 g");
}

} // namespace

// The browser's least size is what a window asks the window manager for, so it must not grow with a high tab:
// a window restored from maximised would come back higher than it was left.
TEST_F(TripsTabTest, ALowTabGivesTheTripsAFixedHeightAndAHighOneHalfOfItLessTheCatches)
{
    open();
    QWidget& tab = *trips().parentWidget();
    // Taken before the first resize, as the size to which the later ones are compared.
    const QSize least = browser->minimumSizeHint();
    // The tab strip is 200 twips higher than its page.
    for (const auto& [strip, tripsHeight] :
         {std::pair(5000, 1080), {5230, 1080}, {9000, 2960}, {5000, 1080}}) {
        // The window is changed by the difference between the wanted and the present height of the
        // page, so whatever surrounds the page keeps its share. At 9000 half the strip is 4500 and
        // the trips get 1540 less; at 5230 the same sum would give 1075, just under the fixed
        // 1080. The return to 5000 shows that the trips shrink back.
        browser->resize(browser->width(), browser->height() - tab.height() + toPixels(strip - 200));
        QApplication::processEvents();
        // One pixel is allowed for the rounding from twips to pixels.
        EXPECT_NEAR(trips().height(), toPixels(tripsHeight), 1) << strip;
        EXPECT_EQ(yearList().geometry().bottom(), trips().geometry().bottom()) << strip;
        EXPECT_EQ(browser->minimumSizeHint(), least) << strip;
        EXPECT_LE(browser->minimumSizeHint().height(), browser->height()) << strip;
    }
}
