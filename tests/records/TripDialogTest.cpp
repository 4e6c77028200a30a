/*
 * Drives the trip dialog as a user does, by typed keys, button clicks and filled boxes, and then
 * checks what reached the logbook, which messages came up and where the focus is. Rows that a test
 * needs go into the database first, before a record is opened in the dialog. Answers and file
 * names are queued in dialogs before the step that asks for them. A takeTexts call hands over the
 * messages gathered since the last one, so one check can cover several steps. The fixture's stored
 * trip has key 1, so a new trip is saved as key 2.
 */
#include "core/ModDateTime.h"
#include "platform/Controls.h"
#include "platform/Twips.h"
#include "records/TripDialogFixture.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>

using namespace testing;

namespace {

// Compared in full, so a message with another wording fails the test even if it also asks about
// saving.
const QString SaveQuestion = "Haluatko tallentaa muutokset?";

class TripDialogTest : public TripDialogFixture {
protected:
    QStringList listed(const QString& name) const
    {
        QStringList texts;
        for (const QListWidgetItem* item : child<QListWidget>(dialog, name).findItems("", Qt::MatchContains))
            texts << item->text();
        return texts;
    }

    // Focus set from code selects no entry, so the Down key is what makes the selection. It counts
    // on nothing in the list being selected yet.
    void selectFirst(const QString& list)
    {
        child(dialog, list).setFocus();
        press(Qt::Key_Down);
    }

    // The first step opens the break dialog and the second runs inside it. The keys start at the
    // break's start date, and an Enter moves on from each field.
    void addBreakByKeys(const QString& keys)
    {
        inDialog([&] { push("CmdTauko"); }, [&](QDialog&) { type(keys); });
    }

    /// The controls that Tab goes through from the focused one until it comes back.
    static QStringList tabOrder()
    {
        const QString start = focusName();
        QStringList order = {start};
        // Stops when the focus is back at the start, which is listed once, as the first entry. The
        // limit of 50 ends the loop if the focus never returns there.
        for (type("\t"); focusName() != start && order.size() < 50; type("\t"))
            order << focusName();
        return order;
    }

    /// The commands that the open popup menu offers; the menu is closed.
    static QStringList offeredInThePopup()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_TRUE(menu);
        QStringList names;
        // A failed EXPECT_TRUE lets the function go on, so a missing menu has to give an empty
        // list here instead of being dereferenced.
        for (const QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            if (action->isEnabled() && !action->isSeparator())
                names << action->objectName();
        }
        // Keys go to an open popup first, so it must be closed before the caller types to the
        // dialog again.
        if (menu)
            menu->close();
        return names;
    }

    /// The commands that a right click at that height of the list offers.
    QStringList offeredAt(const QString& name, int y)
    {
        auto& list = child<QListWidget>(dialog, name);
        // The position is in the viewport's coordinates, which is why the event goes to the
        // viewport and not to the list. A height of 4 hits the first entry, and 38 is below a lone
        // entry.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {5, y}, {});
        QApplication::sendEvent(list.viewport(), &rightClick);
        auto* menu = list.findChild<QMenu*>();
        EXPECT_TRUE(menu->isVisible());
        // The menu stays a child of the list after closing, so its actions can still be read
        // below.
        menu->close();
        QStringList offered;
        for (const QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator())
                offered << action->objectName();
        }
        return offered;
    }
};

// Each Enter moves on to the next field, so the one string fills the dialog from the start date to
// the save button without a click.
TEST_F(TripDialogTest, AWholeTripIsTypedFromTheKeyboard)
{
    openNew();
    // The short entries are completed: "07.06.98" becomes 07.06.1998 and "08" becomes 08.06.1998,
    // while 55 is stored as 0,55. Of the rod count "-2" the minus is dropped. In the notes Enter
    // makes a new line, so a Tab has to leave them, and the last Enter then saves. Both kinds of
    // quotes are taken out of the notes, while the other marks stay.
    type("07.06.98\n2200\n08\n0330\nK\nP\n-5\n12\n1013\n55\nI\nT\n-2\n<b>\"50 %\" & 'x'\ntoinen\t\n");

    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    EXPECT_THAT(
        rows("SELECT * FROM Reissut WHERE Avain = 2"),
        ElementsAre("2|07.06.1998 22:00|08.06.1998 03:30|1|3|-5|12|1013|0,55|3|1|2|<b>50 % & x\r\ntoinen"));
    // The signal comes once per save and carries the key of the new trip.
    EXPECT_THAT(savedKeys, ElementsAre(2));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.JatketaanTapahtumiin());
}

// Enter on an empty date box fills in the present day. A bad entry brings a message, and most
// boxes give way after one or two of them.
TEST_F(TripDialogTest, LeavingFieldsFillsInTodayAndHoldsBadEntriesForAWhile)
{
    openNew();
    type("\n");
    EXPECT_EQ(textOf("MaskAloitusPvm"), PvmTekstiksi(now()));
    EXPECT_EQ(textOf("MaskLopetusPvm"), PvmTekstiksi(now()));

    // Here messages is the number of complaints until the focus gets away or the attempts run out,
    // and letsGo tells which of the two happened. The pressure 799 is refused at all four Enters,
    // while the hour 24:00 holds the focus for two messages.
    const struct {
        const char *box, *text;
        int messages;
        bool letsGo;
    } cases[] = {
        {"MaskAloitusPvm", "32.01.2000", 1, true},
        {"MaskLopetusPvm", "01.13.2000", 2, true},
        {"MaskAloitusAika", "24:00", 2, true},
        {"MaskIPaine", "799", 4, false},
    };
    for (const auto& [box, text, messages, letsGo] : cases) {
        fill(box, text);
        child(dialog, box).setFocus();
        // The focus is checked before each Enter, since a further one after the box has let go
        // would act on the next control.
        for (int attempt = 0; attempt < 4 && focusName() == box; ++attempt)
            type("\n");
        EXPECT_THAT(dialogs.takeTexts(), SizeIs(messages)) << box;
        EXPECT_EQ(focusName() != box, letsGo) << box;
    }

    // The answer has to wait in the queue before Esc is typed, as the question comes up while the
    // key is handled. No closes the dialog.
    dialogs.answers = {Answer::No};
    type("\033");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(SaveQuestion));
    EXPECT_FALSE(dialog.isVisible());
}

// From 10:00 to 10:04 is four minutes, which draws a remark but does not end the checks: the
// missing water is still found, and that one stops the save. Five minutes, until 10:05, pass
// without a remark.
TEST_F(TripDialogTest, AVeryShortTripDrawsARemarkAndTheChecksGoOn)
{
    openNew();
    type("07062000\n1000\n\n1004\n\n");
    push("CmdTallenna");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("kovin pitkä"), HasText("Valitse vesistö")));
    EXPECT_EQ(focusName(), "CmbVesisto");

    // These keys land in the right boxes only because the refused save has put the focus on the
    // water list, as checked above.
    type("K\nP");
    fill("MaskLopetusAika", "10:05");
    push("CmdTallenna");
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    // Fields that were not filled in are stored as empty, shown as ~, and not as zero.
    EXPECT_THAT(rows("SELECT * FROM Reissut WHERE Avain = 2"),
                ElementsAre(HasText("10:05|1|3|~|~|~|~|~|~|~|")));
}

// The boxes show less than the record holds, so a save that read all of them back would change
// values that nobody edited.
TEST_F(TripDialogTest, AnEditChangesOnlyWhatWasTouched)
{
    db.execute(
        "UPDATE Reissut SET IlmanLT = -3, VedenLT = 12.5, IPaine = 998, IKosteus = 0.57, TSuuntaID = 2, "
        "TNopeusID = 4, Vapamaara = 3, Muuta = 'a\nb'");
    addBreak(trip, "05.06.2000 19:00", "05.06.2000 20:00");
    addCompanion(trip, "Aino");
    openStored();
    // The water temperature 12.5 is shown rounded as +13, and the humidity 0.57 as 057.
    EXPECT_THAT((QStringList{textOf("MaskIlmanLT"), textOf("MaskVedenLT"), textOf("MaskIPaine"),
                             textOf("MaskIKosteus"), textOf("MaskVapaMaara")}),
                ElementsAre("-03", "+13", "0998", "057", " 3"));

    choose(child<QComboBox>(dialog, "cmbTSuunta"), "");
    fill("MaskIlmanLT", "");
    fill("MaskVapaMaara", "0");
    push("CmdTallenna");
    // The untouched 12,5 is kept and has not become the 13 of its box. A rod count of 0 is stored
    // as empty.
    EXPECT_THAT(rows("SELECT * FROM Reissut"),
                ElementsAre("1|05.06.2000 18:00|05.06.2000 23:00|1|3|~|12,5|998|0,57|~|4|~|a\nb"));
    // The save leaves the trip's one break and one companion in place, and the temporary tables
    // hold nothing afterwards.
    EXPECT_THAT((QList{count("Tauot"), count("MKaverit")}), Each(1));
    EXPECT_THAT((QList{count("tmpTauot"), count("tmpMKaverit")}), Each(0));
}

TEST_F(TripDialogTest, ClosingAsksOnlyAfterAChange)
{
    openStored();
    fill("MaskLopetusAika", "");
    type("\033");
    EXPECT_FALSE(dialog.isVisible());

    openStored();
    fill("MaskIlmanLT", "0");
    // The answers are used in order: Cancel keeps the dialog open for the second Esc, and Yes then
    // saves.
    dialogs.answers = {Answer::Cancel, Answer::Yes};
    type("\033");
    EXPECT_TRUE(dialog.isVisible());
    type("\033");
    // Two questions for three closings prove that the first one, above, asked nothing.
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(SaveQuestion, SaveQuestion));
    // A temperature of 0 is a real value and is stored as such, unlike a rod count of 0.
    EXPECT_THAT(rows("SELECT IlmanLT FROM Reissut"), ElementsAre("0"));
}

// A catch or a break at the very end of the span counts as left outside. The end 19:00 fails on
// the catch at 19:00, and 21:00 fails on the break that ends at 21:00.
TEST_F(TripDialogTest, ANewSpanMustHoldTheCatchesAndBreaks)
{
    addCatch(trip, {{"Klo", at("05.06.2000 19:00")}});
    addBreak(trip, "05.06.2000 20:00", "05.06.2000 21:00");
    openStored();
    for (const char* end : {"19:00", "21:00"}) {
        fill("MaskLopetusAika", end);
        push("CmdTallenna");
    }
    // At 19:00 the break is outside as well, yet only the catches are told of, so they are checked
    // first and the first finding ends the save.
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("jäi tapahtumia"), HasText("jäi taukoja")));
    EXPECT_EQ(focusName(), "ListTauot");
    type("\033"); // the refused saves have not made the typed span pass for the stored one
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(SaveQuestion));

    selectFirst("ListTauot");
    inDialog([] { type("\n"); },
             [](QDialog& breakDialog) {
                 // The break dialog works with the span as typed, 18:00 to 21:00, though that has
                 // not been saved yet.
                 EXPECT_EQ(breakDialog.windowTitle(), "05.06.2000   18:00 - 21:00");
                 // Three Enters pass the start date, the start time and the end date unchanged.
                 // The new end 20:45 lies before 21:00, so the save below goes through.
                 type("\n\n\n2045\n\n");
             });
    push("CmdTallenna");
    EXPECT_THAT(rows("SELECT * FROM Tauot"), ElementsAre("1|05.06.2000 20:00|05.06.2000 20:45"));
}

// A save touches several tables, and a failure in any step has to leave all of them as they were,
// without a Tallennettu signal.
TEST_F(TripDialogTest, AFailedSaveWritesNothingAndKeepsTheDialog)
{
    addBreak(trip, "05.06.2000 19:00", "05.06.2000 20:00");
    addCompanion(trip, "Aino");
    openStored();
    fill("MaskVapaMaara", "4");
    // The refusal hits the companions, so the trip's own new rod count must not remain in the
    // logbook either.
    refuseWrites("INSERT", "MKaverit");
    push("CmdTallenna");
    // The join gives a row only if the trip, its break and its companion are all still there, and
    // ~ shows that the 4 was not kept.
    EXPECT_THAT(rows("SELECT Vapamaara FROM Reissut JOIN Tauot USING (Avain) JOIN MKaverit USING (Avain)"),
                ElementsAre("~"));

    // Now the trip itself is gone while the dialog is still open on it, which is told with a
    // message of its own.
    CReissut::Poista(db, trip);
    push("CmdTallenna");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Virhe:"), "Häh? Nyt ei pelitä.."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_THAT(savedKeys, IsEmpty());
}

// Breaks are held in the dialog's list until the trip is saved. The trip runs over midnight, from
// 9.6. 22:00 to 10.6. 03:00.
TEST_F(TripDialogTest, BreaksAreAddedAndRemovedBeforeTheTripIsSaved)
{
    openNew();
    push("CmdTauko");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Syötä ensin aloituspäivämäärä")));

    type("09062000\n2200\n10\n0300\nK\nP");
    addBreakByKeys("10\n0200\n\n0215\n\n");
    addBreakByKeys("\n2310\n\n0130\n\n");
    // The span from 23:30 to 01:45 overlaps the break from 23:10 to 01:30. It is refused, and the
    // focus goes to the start time for correcting it.
    inDialog([&] { push("CmdTauko"); },
             [](QDialog&) {
                 type("\n2330\n\n0145\n\n");
                 EXPECT_EQ(focusName(), "MaskAloitusAika");
             });
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("osittain samalle ajalle")));
    // The list is in order of time, for the break at 23:10 was added last but stands first. The
    // dates are shown because the trip spans two days.
    EXPECT_THAT(listed("ListTauot"), ElementsAre("9.6. 23:10 10.6. 01:30", "10.6. 02:00 10.6. 02:15"));
    EXPECT_EQ(count("Tauot"), 0);

    // With the focus but no selected entry, Delete removes nothing and only asks for a choice.
    child(dialog, "ListTauot").setFocus();
    press(Qt::Key_Delete);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Valitse listalta poistettava tauko"));
    selectFirst("ListTauot");
    press(Qt::Key_Delete);
    push("CmdTallenna");
    // The first break was deleted before the save, so only the second one is stored, under the new
    // trip's key 2.
    EXPECT_THAT(rows("SELECT * FROM Tauot"), ElementsAre("2|10.06.2000 02:00|10.06.2000 02:15"));
}

// Changing and deleting need an entry under the pointer. Below the only entry, and in a list
// without entries, just the commands that add are offered.
TEST_F(TripDialogTest, ARightClickOffersCommandsForTheEntryUnderIt)
{
    addBreak(trip, "05.06.2000 19:00", "05.06.2000 20:00");
    openStored();
    EXPECT_THAT(listed("ListTauot"), ElementsAre("19:00 - 20:00"));
    EXPECT_THAT(offeredAt("ListTauot", 4),
                ElementsAre("PUPLisaaTauko", "PUPMuokkaaTaukoa", "PUPPoistaTauko"));
    EXPECT_THAT(offeredAt("ListTauot", 38), ElementsAre("PUPLisaaTauko"));
    EXPECT_THAT(offeredAt("ListKaverit", 4), ElementsAre("PUPLisaaKaveri", "PUPLisaaKantaan"));
}

// The keyboard's popup follows the selection instead of the pointer, and the companion list is
// empty here, so it offers no deletion.
TEST_F(TripDialogTest, ShiftF10OpensTheListsPopupsForTheSelectedEntry)
{
    openPopupMenusWithShiftF10();
    addBreak(trip, "05.06.2000 19:00", "05.06.2000 20:00");
    openStored();
    selectFirst("ListTauot");
    press(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_THAT(offeredInThePopup(), ElementsAre("PUPLisaaTauko", "PUPMuokkaaTaukoa", "PUPPoistaTauko"));
    child(dialog, "ListKaverit").setFocus();
    press(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_THAT(offeredInThePopup(), ElementsAre("PUPLisaaKaveri", "PUPLisaaKantaan"));
}

// As a right click selects the entry under the pointer, the keys that enter a list select the entry that
// shows the focus, for its popup menu and Delete to act on.
TEST_F(TripDialogTest, AListEnteredByTheKeysActsOnTheEntryThatShowsTheFocus)
{
    openPopupMenusWithShiftF10();
    addBreak(trip, "05.06.2000 19:00", "05.06.2000 20:00");
    addBreak(trip, "05.06.2000 21:00", "05.06.2000 22:00");
    // Added in reverse order, so that the list's first entry, Aino, is not the one added first.
    addCompanion(trip, "Eno");
    addCompanion(trip, "Aino");
    openStored();

    const QStringList breakCommands = {"PUPLisaaTauko", "PUPMuokkaaTaukoa", "PUPPoistaTauko"};
    const QStringList companionCommands = {"PUPLisaaKaveri", "PUPPoistaKaveri", "PUPLisaaKantaan"};
    const struct {
        const char* from; ///< the control that has the focus first, or none to go on from the last list
        Qt::Key key;
        const char* list;
        // Refers to one of the two lists declared above, which live longer than the table.
        const QStringList& offered;
        QStringList left; ///< after Delete
    } steps[] = {
        {"CmdLisaaSaatila", Qt::Key_Tab, "ListTauot", breakCommands, {"21:00 - 22:00"}},
        {nullptr, Qt::Key_Tab, "ListKaverit", companionCommands, {"Eno"}},
        {nullptr, Qt::Key_Backtab, "ListTauot", breakCommands, {}},
        {"MaskAloitusPvm", Qt::Key_Backtab, "ListKaverit", companionCommands, {}},
    };
    // The steps build on each other. The first Delete takes 19:00 - 20:00 and the second Aino, so
    // going back finds 21:00 - 22:00 as the only break. Going backwards from the first field wraps
    // round to the companions, where Eno is left.
    for (const auto& [from, key, list, offered, left] : steps) {
        SCOPED_TRACE(list);
        if (from)
            child(dialog, from).setFocus();
        press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        // Stops the test here if another control has the focus, since the Delete that follows
        // would act on that one.
        ASSERT_EQ(focusName(), list);
        press(Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_THAT(offeredInThePopup(), ElementsAreArray(offered));
        press(Qt::Key_Delete);
        EXPECT_THAT(listed(list), ElementsAreArray(left));
    }
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

// Saved by its button's Alt letter or closed with Esc, a dialog that the trip dialog opens gives the focus
// back to the control that opened it.
TEST_F(TripDialogTest, TheFocusComesBackToTheControlThatOpenedADialog)
{
    openPopupMenusWithShiftF10();
    addBreak(trip, "05.06.2000 19:00", "05.06.2000 20:00");
    openStored();

    int pictures = 0;
    // Builds an opener that picks a command by keys. Down reaches the first command, and Up wraps
    // round to the last, which adds a new companion to the database. The key is captured by value
    // because the opener runs after this call has returned.
    const auto fromThePopup = [](Qt::Key toTheCommand) {
        return [=] {
            press(Qt::Key_F10, Qt::ShiftModifier);
            press(toTheCommand);
            press(Qt::Key_Return);
        };
    };
    // The file must exist and be queued before Space is pressed, because the button asks for it at
    // once. The counter gives each picture a file name of its own.
    const auto newPicture = [&] {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString file = path(QString("%1.bmp").arg(++pictures));
        ASSERT_TRUE(picture.save(file));
        dialogs.files << file;
        press(Qt::Key_Space);
    };
    const struct {
        const char* what;
        const char* opener;
        std::function<void()> open;
        QString keys;
        Qt::Key save;
    } cases[] = {
        {"a new break", "ListTauot", fromThePopup(Qt::Key_Down), "\n2100\n\n2130", Qt::Key_L},
        {"a new break", "CmdTauko", [] { press(Qt::Key_Space); }, "\n2200\n\n2230", Qt::Key_L},
        {"a changed break", "ListTauot", [] { press(Qt::Key_Return); }, "", Qt::Key_L},
        {"a new companion", "ListKaverit", fromThePopup(Qt::Key_Up), "Ville", Qt::Key_T},
        {"a picture", "CmdValokuva", newPicture, "Kuvaus", Qt::Key_T},
    };
    for (const auto& [what, opener, open, keys, save] : cases) {
        // The saved round comes first, and the round with Esc then types the same keys and must
        // leave nothing behind.
        for (const bool saving : {true, false}) {
            SCOPED_TRACE(std::string(what) + " from " + opener + (saving ? ", saved" : ", closed with Esc"));
            // Goes there with Tab and not with setFocus, since a list entered by the keys selects
            // an entry, and changing a break needs one.
            for (int step = 0; focusName() != opener && step < 50; ++step)
                press(Qt::Key_Tab);
            inDialog(open, [&](QDialog& opened) {
                type(keys);
                if (!saving)
                    return type("\033");
                press(save, Qt::AltModifier);
                // An Alt letter clicks a moment after the key.
                EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isVisible(); }));
            });
            EXPECT_EQ(focusName(), QString(opener));
        }
    }
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    // Each new break is there once, from its saved round. The changed break kept its times, as no
    // keys were typed into it.
    EXPECT_THAT(listed("ListTauot"), ElementsAre("19:00 - 20:00", "21:00 - 21:30", "22:00 - 22:30"));
    EXPECT_THAT(listed("ListKaverit"), ElementsAre("Ville"));
    EXPECT_THAT(rows("SELECT Kuvaus FROM Kuvat"), ElementsAre("Kuvaus"));
}

// A new trip has neither breaks nor companions, so there is no entry that could show the focus.
TEST_F(TripDialogTest, AnEmptyListMarksThatItHasTheFocus)
{
    openNew();
    for (const QString name : {"ListTauot", "ListKaverit"})
        EXPECT_TRUE(marksItsFocus(child(dialog, name))) << name.toStdString();
}

// A companion can come from the picker or from the dialog that adds a new one, and the same name
// is accepted only once for a trip.
TEST_F(TripDialogTest, CompanionsAreCreatedPickedOnceAndRemoved)
{
    openStored();
    push("CmdKaverit");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("ei löydy yhtään kaveria")));

    // Called for its effect: the name is in the logbook afterwards, while its key is not needed
    // here.
    idOf(Taulu::Kaverit, "Aino");
    // The new name goes both to the logbook and to this trip, which is why picking Ville below is
    // refused.
    inDialog([&] { child<QAction>(dialog, "PUPLisaaKantaan").trigger(); }, [](QDialog&) { type("Ville\n"); });
    auto& picker = child<QComboBox>(dialog, "cmbKaverit");
    push("CmdKaverit");
    choose(picker, "Ville");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Ville on jo reissulla mukana."));
    choose(picker, "Aino");
    EXPECT_FALSE(picker.isVisible());
    EXPECT_THAT(listed("ListKaverit"), ElementsAre("Aino", "Ville"));

    showActive(dialog);
    selectFirst("ListKaverit");
    press(Qt::Key_Delete);
    dialogs.answers = {Answer::Yes};
    type("\033");
    // Aino, the first in the list, was deleted there, and the Yes on closing stored the rest.
    EXPECT_THAT(rows("SELECT KaverinNimi FROM MKaverit JOIN Kaverit USING (KaveriID)"), ElementsAre("Ville"));
}

// An unchanged stored trip goes on without a question. A new one has to be filled in and its save
// agreed to: No keeps the user in the dialog, and Yes saves and goes on.
TEST_F(TripDialogTest, GoingOnToCatchesSavesFirst)
{
    openStored();
    push("CmdLisaaTap");
    EXPECT_TRUE(dialog.JatketaanTapahtumiin());

    openNew();
    dialogs.answers = {Answer::No, Answer::Yes};
    push("CmdLisaaTap");
    // The button took the focus, and typeTrip needs it on the first field.
    child(dialog, "MaskAloitusPvm").setFocus();
    typeTrip();
    push("CmdLisaaTap");
    // The first part left the answer true, so opening a record or declining must have set it back.
    EXPECT_FALSE(dialog.JatketaanTapahtumiin());
    push("CmdLisaaTap");
    EXPECT_TRUE(dialog.JatketaanTapahtumiin());
    // The unchanged trip 1 is announced too, and trip 2 once, since the declined attempt sent
    // nothing.
    EXPECT_THAT(savedKeys, ElementsAre(1, 2));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Syötä ensin reissun tiedot", HasText("tehdyt muutokset?"),
                                                 HasText("tehdyt muutokset?")));

    // With no trips at all in the logbook the message also asks to save, unlike the one for an
    // empty new trip.
    db.execute("DELETE FROM Reissut");
    openNew();
    push("CmdLisaaTap");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Syötä ja tallenna ensin reissun tiedot"));
}

TEST_F(TripDialogTest, HasNearlyTheSizeOfItsDesign)
{
    // 6495 by 6195 twips; this platform's boxes are a little taller than the design's.
    openStored();
    // At 96 dots per inch 15 twips make a pixel, so the design is 433 by 413 pixels. The width may
    // differ by a twentieth and the height by a tenth.
    EXPECT_NEAR(dialog.width(), toPixels(6495), toPixels(6495) / 20);
    EXPECT_NEAR(dialog.height(), toPixels(6195), toPixels(6195) / 10);
}

// The order is recorded at the normal font first and compared with that of a second dialog, made
// while the large font is in force.
TEST_F(TripDialogTest, WithLargeFontsTheFieldsScrollAboveTheButtonsAndTabKeepsItsOrder)
{
    openStored();
    const QStringList order = tabOrder();
    // Hidden so that the Tab keys below go to the large dialog only.
    dialog.hide();

    // A desktop font twice the design's makes the dialog taller than the screen.
    const LargeDesktopFont largeFont(2);
    FrmReissunSyotto large(shared, nullptr);
    large.Alku(CReissut::Lue(db, trip));
    showActive(large);
    const auto* area = large.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    // The buttons must be outside the scroll area, or they could scroll out of sight.
    for (const char* button :
         {"CmdTallenna", "CmdLisaaTap", "CmdSulje", "CmdTauko", "CmdKaverit", "CmdValokuva"})
        EXPECT_FALSE(area->isAncestorOf(&child(large, button))) << button;
    EXPECT_EQ(tabOrder(), order);
    // Guards against two orders that are equal but both start in the wrong place.
    EXPECT_EQ(order.value(0), "MaskAloitusPvm");
}

} // namespace
