/*
 * Tests the tabs that list lures and lookup values, inside the open browser window. The
 * constructor of each fixture fills the logbook first, then opens the window and moves to its tab,
 * so a test starts with the rows on show. Keys such as Delete and Enter act on the selected row,
 * and a header click is often used first because it also selects the first row. Results are read
 * from the grid, the status texts, the scripted dialogs and the database.
 */
#include "browser/BrowserTest.h"

#include <QLineEdit>
#include <QTabBar>

using testing::ElementsAre;

namespace {

class LuresTabTest : public BrowserTest {
protected:
    LuresTabTest()
    {
        // One lure has a catch, one is out of use and one is plain, which gives the tests a lure
        // that cannot be deleted and two that can.
        const int used = addLure("Lusikka", {{"Pituus", 7}, {"VPaino", 12}});
        addLure("Ämpäri", {{"Kaytossa", false}});
        addLure("Jigi");
        addCatch(addTrip("01.06.2000 10:00", "01.06.2000 12:00"), {{"VieheID", used}, {"Paino", 900}});
        open();
        browser->ValitseValilehti(Valilehti::Vieheet);
    }

    CGrid& lures() const { return grid("GVieheet"); }
    QStringList names() const { return shownColumn(lures(), "VieheenNimi"); }
};

TEST_F(LuresTabTest, ListsTheLuresAndOffersCatchesOnlyForThoseThatHaveSome)
{
    EXPECT_THAT(names(), ElementsAre("Jigi", "Lusikka", "Ämpäri"));
    // The bar at the end stands for an empty last column.
    EXPECT_EQ(shownRow(lures(), 1), "Lusikka|Vaappu|Kirkas|Hopea|Itse tehty|7 cm|12 g|Kyllä|900 g|1 kpl|");
    EXPECT_THAT(status(), ElementsAre("  Vieheitä yhteensä: 3 kpl  ", "  Käytössä: 2 kpl  ",
                                      "  Ei käytössä: 1 kpl  ", ""));
    // Jigi, in row 0, has no catches, so its item is disabled; Lusikka in row 1 has one.
    EXPECT_EQ(takeItems(popupOn(lures(), 0)).last(), "[Näytä kaikki tapahtumat]");
    EXPECT_EQ(takeItems(popupOn(lures(), 1)).last(), "Näytä kaikki tapahtumat");
}

TEST_F(LuresTabTest, DeletesTheSelectedLureUnlessItHasCaughtFish)
{
    // The lures are already in ascending order, so this click turns them round and selects Ämpäri,
    // the one to be deleted.
    clickHeader(lures(), "VieheenNimi");
    // One answer for each question: Ämpäri is first kept and then deleted, Lusikka is confirmed
    // but refused because of its catch, and the deletion of Jigi fails in the database.
    dialogs.answers = {Answer::Cancel, Answer::Ok, Answer::Ok, Answer::Ok};
    press(Qt::Key_Delete);
    EXPECT_EQ(count("Vieheet"), 3);
    press(Qt::Key_Delete);
    EXPECT_THAT(names(), ElementsAre("Lusikka", "Jigi"));
    EXPECT_EQ(status()[0], "  Vieheitä yhteensä: 2 kpl  ");
    dialogs.takeTexts();

    press(Qt::Key_Delete);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Haluatko poistaa vieheen 'Lusikka' ?",
                                                 HasText("'Lusikka' -viehettä ei voi poistaa")));

    // From here the database rejects the deletion itself, so the error must be shown and both
    // remaining lures kept.
    refuseWrites("DELETE", "Vieheet");
    chooseItem(popupOn(lures(), 1), "Poista viehe");
    EXPECT_THAT(dialogs.takeTexts().last(), HasText("Error:"));
    EXPECT_EQ(count("Vieheet"), 2);
}

TEST_F(LuresTabTest, ASavedLureIsSelectedAndACancelledOneChangesNothing)
{
    clickRow(lures(), 1);
    inDialog([this] { browser->Vieheet().LisaaViehe(); }, [](QDialog&) { type("\033"); });
    EXPECT_EQ(selected(lures(), "VieheenNimi"), "Lusikka");

    // Enter in the grid opens the selected lure for editing. Lusikka becomes Öky and moves from
    // row 1 to row 2, so the selection has to follow the lure and not the row number.
    inDialog([] { type("\n"); },
             [](QDialog& dialog) {
                 child<QLineEdit>(dialog, "txtNimi").setText("Öky");
                 click(child(dialog, "CmdTallenna"));
             });
    EXPECT_THAT(names(), ElementsAre("Jigi", "Ämpäri", "Öky"));
    EXPECT_EQ(selected(lures(), "VieheenNimi"), "Öky");
}

TEST_F(LuresTabTest, CountsAgainAfterACatchIsDeletedAndKeepsTheOrder)
{
    // Gives an order other than the one at loading, with Lusikka in the middle, so that a lost
    // sort or selection would show.
    clickHeader(lures(), "VieheenNimi");
    clickRow(lures(), 1);
    browser->ValitseValilehti(Valilehti::Reissut);
    dialogs.answers = {Answer::Ok};
    // Deletes the lure's one catch on another tab; the count must have dropped to 0 on return
    // without pressing F5.
    browser->Reissut().Tapahtumat().PoistaTietue();

    browser->ValitseValilehti(Valilehti::Vieheet);
    EXPECT_THAT(names(), ElementsAre("Ämpäri", "Lusikka", "Jigi"));
    EXPECT_EQ(selected(lures(), "VieheenNimi") + ' ' + selected(lures(), "Kaloja"), "Lusikka 0 kpl");
}

TEST_F(LuresTabTest, PrintsAtMost1400Lures)
{
    // A single transaction spares a commit for each lure. The count is read once, so with 3 lures
    // present the loop adds 1397.
    db.transaction([this] {
        for (int i = count("Vieheet"); i < 1400; ++i)
            addLure(QString::number(i));
    });
    press(Qt::Key_F5);
    EXPECT_EQ(browser->Vieheet().TeeRaportti().value().RS.rowCount(), 1400);

    // 1400 lures still make a report. With 1401 the printing is refused with a message and the
    // lures tab stays in front.
    addLure("Liikaa");
    press(Qt::Key_F5);
    browser->TulostaValittu();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Vieheitä on liian paljon tulostettavaksi yhdellä kertaa."));
    EXPECT_EQ(toolBar.curTab(), Valilehti::Vieheet);
}

class LookupTabTest : public BrowserTest {
protected:
    LookupTabTest()
    {
        // The trip brings the water Kotijärvi, which gets one catch. The other water has none, and
        // its ampersand tests how names are shown in menus.
        addCatch(addTrip("01.06.2000 10:00", "01.06.2000 12:00"));
        idOf(Taulu::Vesistot, "Ylä & Ala");
        open();
        browser->ValitseValilehti(Valilehti::Oheistiedot);
    }

    CGrid& values() const { return grid("GOheistiedot"); }
    // The option buttons are named after the number of their table.
    void pick(Taulu table) { click(child(*browser, QString("OptionO%1").arg(int(table)))); }
};

TEST_F(LookupTabTest, ShowsTheChosenTableAndEnablesTheToolbarByIt)
{
    EXPECT_THAT(captionsOf(values()), ElementsAre("Vesistö", "Paikkakunta", "Muuta", "Tapahtumia"));
    EXPECT_EQ(shownRow(values(), 0), "Kotijärvi|||1 kpl");

    pick(Taulu::Kaverit);
    EXPECT_FALSE(isEnabled(CToolBar::Nappi::Poista));
    // The companions table is empty, so calling the commands directly, past the disabled button,
    // must neither ask nor complain.
    browser->Oheistiedot().MuokkaaOheistietoa();
    browser->Oheistiedot().PoistaOheistieto();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre());

    pick(Taulu::TSuunnat);
    EXPECT_TRUE(isEnabled(CToolBar::Nappi::Poista));
    EXPECT_THAT(captionsOf(values()), ElementsAre("Tuulen suunnat", "Tapahtumia"));
    EXPECT_EQ(selected(values(), "TSuunta"), "Pohjoinen");
}

TEST_F(LookupTabTest, KeysEnterTheTablesOnTheChosenOneAndTheArrowsChoose)
{
    const auto option = [](Taulu table) { return QString("OptionO%1").arg(int(table)); };
    values().setFocus();
    // Going backwards from the grid lands on the chosen option, and an arrow key both moves the
    // focus and chooses the table.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), option(Taulu::Vesistot));
    press(Qt::Key_Up);
    EXPECT_EQ(focusName(), option(Taulu::Saatilat));
    EXPECT_TRUE(child<QAbstractButton>(*browser, option(Taulu::Saatilat)).isChecked());
    EXPECT_THAT(captionsOf(values()), ElementsAre("Säätilat", "Tapahtumia"));

    type("\t");
    EXPECT_EQ(focusName(), "GOheistiedot");
    // Coming forwards from the tab bar must also land on the chosen option.
    child(*browser, "Tab1").findChild<QTabBar*>()->setFocus();
    type("\t");
    EXPECT_EQ(focusName(), option(Taulu::Saatilat));
}

TEST_F(LookupTabTest, ThePopupNamesTheValueAndOffersOnlyWhatCanBeSearched)
{
    // A single ampersand in a Qt menu text marks an access key, so the one in the name is doubled
    // to be seen.
    EXPECT_THAT(takeItems(popupOn(values(), 1)),
                ElementsAre("Lisää listaan uusi vesistö", "-", "Muokkaa nimeä 'Ylä && Ala'",
                            "Poista nimi 'Ylä && Ala'", "-", "[Näytä kaikki tapahtumat]"));
    EXPECT_EQ(takeItems(popupOn(values(), 0)).last(), "Näytä kaikki tapahtumat");

    pick(Taulu::Mallit);
    // The first click sorts descending, so row 0 has the most catches of all the models; even
    // there the search is not offered.
    clickHeader(values(), "Tapahtumia");
    EXPECT_EQ(takeItems(popupOn(values(), 0)).last(), "[Näytä kaikki tapahtumat]");
}

TEST_F(LookupTabTest, DeletesTheSelectedValueAlsoAfterASortAndACancelledAdd)
{
    // Descending order puts Ylä & Ala first and selects it. Cancelling the new value must leave
    // that selection for Delete to act on.
    clickHeader(values(), "Vesisto");
    inDialog([this] { browser->Oheistiedot().LisaaOheistieto(); }, [](QDialog&) { type("\033"); });
    dialogs.answers = {Answer::Ok, Answer::Ok};
    press(Qt::Key_Delete);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Haluatko poistaa kannasta tiedon 'Ylä & Ala' ?"));

    // The selection has passed to Kotijärvi, which the trip uses, so the deletion is refused after
    // the question.
    press(Qt::Key_Delete);
    EXPECT_THAT(dialogs.takeTexts().last(), HasText("'Kotijärvi' -tiedon poistaminen ei onnistu"));
    EXPECT_THAT(shownColumn(values(), "Vesisto"), ElementsAre("Kotijärvi"));
}

TEST_F(LookupTabTest, ARenamedValueStaysSelectedAndShowsOnTheTripsTab)
{
    // The first Enter opens the selected value and the one in the dialog saves it. The new name
    // sorts after Ylä & Ala, so the selected row changes place.
    inDialog([] { type("\n"); },
             [](QDialog& dialog) {
                 child<QLineEdit>(dialog, "txtVesisto").setText("Äijänjärvi");
                 type("\n");
             });
    EXPECT_THAT(shownColumn(values(), "Vesisto"), ElementsAre("Ylä & Ala", "Äijänjärvi"));
    EXPECT_EQ(selected(values(), "Vesisto"), "Äijänjärvi");

    browser->ValitseValilehti(Valilehti::Reissut);
    EXPECT_EQ(selected(grid("GReissut"), "Vesisto"), "Äijänjärvi");
}

TEST_F(LookupTabTest, ATableThatCannotBeReadLeavesNoRowsOfAnotherToActOn)
{
    db.execute("DROP TABLE Kaverit");
    pick(Taulu::Kaverit);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Virhe:")));
    // Rows left from the table shown before would be open to editing and deleting as if they
    // belonged to the chosen one.
    EXPECT_TRUE(values().Rivit().isEmpty());
}

} // namespace
