/*
 * Drives the main window through its menu items, toolbar buttons and keys, and checks what follows
 * in the tabs, the settings and the recorded dialogs. Most tests call start() for a window with
 * the logbook open; those about start-up or a missing logbook build the window themselves.
 * Messages and file requests gather in the fake dialogs, so a test takes or clears them before it
 * checks the next step. The splash, the single-copy lock, the panel explanations and the help file
 * are tested without the main window.
 */
#include "app/AinoaKopio.h"
#include "app/AppTest.h"
#include "app/PaneelinSelitys.h"
#include "app/frmSplash.h"
#include "browser/frmTab.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Twips.h"

#include <QClipboard>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using CommandsTest = AppTest;
using Nappi = CToolBar::Nappi;

TEST_F(CommandsTest, MenusFollowTheLogbookAndTheTab)
{
    // Holds items of several tabs, so that a case also fails when an item of another tab is left
    // enabled. The names come back in this order, which the expected lists must follow.
    const QStringList items = {"mnuMuokkaaReissua",   "mnuLisaaTapahtuma", "mnuMuokkaaViehetta",
                               "mnuPoistaOheistieto", "mnuNaytaLukuina",   "mnuTallennaKuva"};
    const auto enabled = [&] {
        QStringList names;
        for (const QString& name : items) {
            if (item(name).isEnabled())
                names << name;
        }
        return names;
    };
    start();
    const std::pair<Valilehti, QStringList> cases[] = {
        {Valilehti::Reissut, {"mnuMuokkaaReissua", "mnuLisaaTapahtuma"}},
        {Valilehti::Vieheet, {"mnuMuokkaaViehetta"}},
        {Valilehti::Oheistiedot, {"mnuPoistaOheistieto"}},
        {Valilehti::Tilastot, {"mnuNaytaLukuina", "mnuTallennaKuva"}},
        {Valilehti::Haku, {}},
    };
    for (const auto& [tab, expected] : cases) {
        window->Selain()->ValitseValilehti(tab);
        EXPECT_EQ(enabled(), expected) << int(tab);
        // These two do not depend on the tab.
        EXPECT_TRUE(item("mnuLisaaReissu").isEnabled());
        EXPECT_TRUE(item("mnuEtsiReissu").isEnabled());
    }
    // The comparison is exact, including the space at the end of the caption.
    EXPECT_EQ(item("mnuLisaaReissu").text(), "Lisää uusi reissu ");
    EXPECT_EQ(item("mnuPoistaOheistieto").shortcut(), QKeySequence("Ctrl+Shift+F8"));
}

TEST_F(CommandsTest, WithoutALogbookOnlyTheFileAndProgramCommandsAct)
{
    // Done before the window is built, so that it comes up with no logbook. start() would open
    // one.
    db.close();
    shared.KannanNimi.clear();
    window.emplace(shared);
    showActive(*window);
    // These act on the contents of a logbook. Without one they must do nothing, not even show a
    // message.
    for (const Nappi button : {Nappi::Lisaa, Nappi::Muokkaa, Nappi::Poista, Nappi::Paivita, Nappi::Tulosta})
        push(button);
    command("mnuTulosta");
    EXPECT_THAT(dialogs.messages, IsEmpty());
    EXPECT_FALSE(menu("mnuReissut").isEnabled());
    EXPECT_FALSE(item("mnuSulje").isEnabled());

    push(Nappi::Avaa);
    push(Nappi::Uusi);
    push(Nappi::Ohje);
    // One request each from Avaa and Uusi, in that order, so index 1 belongs to the new logbook.
    ASSERT_EQ(dialogs.fileRequests.size(), 2);
    EXPECT_EQ(dialogs.fileRequests[1].title, "Anna nimi luotavalle tietokantatiedostolle");
    EXPECT_THAT(dialogs.helpContexts, ElementsAre(Dialogs::HelpContents));
    // The spy counts only signals sent after it is made, so it comes before the push.
    const QSignalSpy closed(&*window, &frmMain::Suljettu);
    push(Nappi::Sulje);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(CommandsTest, ALookupValueIsAddedOnlyFromItsTab)
{
    start();
    window->Selain()->ValitseValilehti(Valilehti::Tilastot);
    press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Valitse ensin Oheistiedot-välilehti, ja sen jälkeen \n"
                                                 "aiheryhmä johon haluat lisätä uuden tiedon."));
    // The refusal must not switch the tab on the user's behalf.
    EXPECT_EQ(window->Selain()->NykyinenValilehti(), Valilehti::Tilastot);
}

// Qt lets a focused control's own use of a key go before the window's shortcuts.
TEST_F(CommandsTest, NoControlOfAnyTabKeepsAMenuKeyFromItsItem)
{
    // With a trip and a catch in the logbook, the tabs have contents to show.
    addCatch(addTrip("05.06.2000 06:30", "05.06.2000 11:30"));
    start();
    command("mnuTulosta"); // the printing tab then shows its column controls too
    QStringList claimed;
    for (int tab = 1; tab <= 6; ++tab) {
        window->Selain()->ValitseValilehti(Valilehti(tab));
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // A control that is hidden or takes no focus cannot get the key first.
            if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
                continue;
            for (const QAction* menuItem : window->menuBar()->findChildren<QAction*>()) {
                if (!menuItem->isEnabled() || menuItem->shortcut().isEmpty())
                    continue;
                // Only the first key of a shortcut is tried.
                const QKeyCombination key = menuItem->shortcut()[0];
                // Qt creates this event as ignored, so it is accepted afterwards only if the
                // control claims the key.
                QKeyEvent override(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
                QApplication::sendEvent(control, &override);
                if (override.isAccepted())
                    claimed << QString("%1 %2 %3")
                                   .arg(tab)
                                   .arg(control->objectName(), menuItem->shortcut().toString());
            }
        }
    }
    // The claims are gathered over all the tabs, so one failure lists each tab, control and
    // shortcut concerned.
    EXPECT_THAT(claimed, IsEmpty());
}

TEST_F(CommandsTest, OnThePrintingTabCtrlAOpensALogbookAndOtherKeysKeepEditing)
{
    addCatch(addTrip("05.06.2000 06:30", "05.06.2000 11:30"));
    start();
    command("mnuTulosta");
    // True if exactly one file request has come since the last call and it is the one for opening
    // a logbook. Clearing the list makes each call judge only the latest key.
    const auto opened = [&] {
        const bool asked =
            dialogs.fileRequests.size() == 1 && dialogs.fileRequests[0].title == "Käytettävä tietokanta";
        dialogs.fileRequests.clear();
        return asked;
    };

    auto& preview = child<QTextEdit>(*window, "txtP");
    preview.setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(opened());
    // A text box would by itself select everything on Ctrl+A, so a selection would show that it
    // had used the key as well.
    EXPECT_FALSE(preview.textCursor().hasSelection());
    // The request has left the current logbook open.
    expectOpen(logbook);
    // The cursor is still at the start, so Shift+End selects the first line, which the copy must
    // match.
    press(Qt::Key_End, Qt::ShiftModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), preview.toPlainText().section('\n', 0, 0));

    auto& gap = child<QSpinBox>(*window, "VSVali");
    // Taken before the keys: Ctrl+A must leave the number alone, and Up then adds exactly one.
    const int wide = gap.value() + 1;
    gap.setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(opened());
    press(Qt::Key_Up);
    EXPECT_EQ(gap.value(), wide);
    // Backspace has to clear the box, since a digit left over, such as 1, would turn the typed 5
    // into 15.
    press(Qt::Key_Backspace);
    type("5");
    EXPECT_EQ(gap.value(), 5);

    // A dialog over the window keeps the key for its own boxes.
    inDialog([&] { press(Qt::Key_F3); },
             [&](QDialog& dialog) {
                 // The mask supplies the points, so these eight digits read 05.06.2000, and Ctrl+A
                 // selects them in the box.
                 type("05062000");
                 press(Qt::Key_A, Qt::ControlModifier);
                 EXPECT_EQ(child<QLineEdit>(dialog, "MaskPvm").selectedText(), "05.06.2000");
             });
    // The key pressed in the dialog must not have reached the window's menu behind it.
    EXPECT_FALSE(opened());
}

TEST_F(CommandsTest, FindingATripByDate)
{
    // Ends on the date searched for but starts the day before, so it must not be the one found.
    addTrip("04.06.2000 22:00", "05.06.2000 02:00");
    const int wanted = addTrip("05.06.2000 18:00", "05.06.2000 22:00");
    addTrip("01.08.2001 18:00", "01.08.2001 22:00");
    start();
    // Opens the dialog with F3, types the keys and returns the messages shown meanwhile. The keys
    // include the Enter or Escape that answers the dialog.
    const auto find = [&](const QString& keys) {
        inDialog([&] { press(Qt::Key_F3); },
                 [&](QDialog& dialog) {
                     EXPECT_EQ(dialog.windowTitle(), "Etsi reissu");
                     type(keys);
                 });
        return dialogs.takeTexts();
    };

    // A dialog's result is its own: a name just added is no date for the next dialog.
    window->Selain()->ValitseValilehti(Valilehti::Oheistiedot);
    inDialog([&] { press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); },
             [&](QDialog&) { type("Kotilampi\n"); });
    EXPECT_NE(HaeIDNimella(db, Taulu::Vesistot, "Kotilampi"), 0);
    // Escape ends the search with no message and leaves the tab as it was.
    EXPECT_THAT(find("\033"), IsEmpty());
    EXPECT_EQ(window->Selain()->NykyinenValilehti(), Valilehti::Oheistiedot);
    EXPECT_THAT(find("\n"), ElementsAre("Päivämäärä ei ole kelvollinen"));
    // Two messages are expected: first that the date is too old, then that it is not valid.
    EXPECT_THAT(find("01011899\n"), ElementsAre(HasText("noin vanhoja"), "Päivämäärä ei ole kelvollinen"));
    // The day after the wanted trip is a valid date on which no trip starts.
    EXPECT_THAT(find("06062000\n"), ElementsAre("Annetulla päivämäärällä ei löydy reissuja."));

    EXPECT_THAT(find("05062000\n"), IsEmpty());
    EXPECT_EQ(window->Selain()->NykyinenValilehti(), Valilehti::Reissut);
    // A successful search switches to the trips and makes the trip that starts on that date the
    // current row.
    EXPECT_EQ(window->Selain()->Reissut().Luettelo().Nykyinen().value()["Avain"].toInt(), wanted);
}

TEST_F(CommandsTest, TheFindDialogKeepsWhereItWasMovedUnlessItsCloseBoxEndsIt)
{
    start();
    // Opens the dialog, moves it, ends it in the given way and returns the position stored
    // afterwards.
    const auto moveAndClose = [&](const std::function<void(QDialog&)>& close) {
        inDialog([&] { press(Qt::Key_F3); },
                 [&](QDialog& dialog) {
                     // Moves it each time, so a position saved by mistake would differ from the
                     // one kept before.
                     dialog.move(dialog.pos() + QPoint(40, 30));
                     close(dialog);
                 });
        return registry.LueRekisteriArvo("frmEtsiReissu", "XPos");
    };
    const auto closeBox = [](QDialog& dialog) { dialog.close(); };

    // Nothing has been stored yet, and the close box stores nothing, so the value is empty.
    EXPECT_EQ(moveAndClose(closeBox), "");
    const QString kept = moveAndClose([](QDialog&) { type("\033"); });
    EXPECT_NE(kept, "");
    // Closed by its box again, the dialog leaves the position that Escape stored.
    EXPECT_EQ(moveAndClose(closeBox), kept);
    EXPECT_THAT(dialogs.messages, IsEmpty());
}

TEST_F(CommandsTest, TheCaptionsOfTheToolbarCanBeHidden)
{
    start();
    // Looks the button up anew at each call, so no pointer is kept over the change of captions.
    const auto button = [&] { return toolBar().widgetForAction(toolBar().Toiminto(Nappi::Uusi)); };
    const int tall = button()->sizeHint().height();
    command("mnuTekstit");
    EXPECT_FALSE(settings.NappienTekstit);
    EXPECT_FALSE(item("mnuTekstit").isChecked());
    // Without its caption the button needs less height.
    EXPECT_LT(button()->sizeHint().height(), tall);
    command("mnuTekstit");
    EXPECT_TRUE(settings.NappienTekstit);
    EXPECT_EQ(toolBar().Toiminto(Nappi::Uusi)->text(), "    Uusi    ");
    // Showing the captions again brings back exactly the first height.
    EXPECT_EQ(button()->sizeHint().height(), tall);
}

TEST_F(CommandsTest, APanelIsExplainedByTabAndText)
{
    // An empty `begins` means that the panel has no explanation. A star at the end of the text can
    // decide this: "Löytyi 4 *" is explained and "Löytyi 4" is not. The explanation of "Rivejä 60
    // *" quotes the text without its star.
    const struct {
        Valilehti tab;
        int panel;
        QString text;
        bool ofCatches;
        QString begins;
    } cases[] = {
        {Valilehti::Reissut, 1, "", false, ""},
        {Valilehti::Reissut, 2, "Kalastusaika", false, "'Kalastusaika' "},
        {Valilehti::Reissut, 3, "4:20", false, "Reissun kalastusaika on laskettu kaavalla"},
        {Valilehti::Tilastot, 2, "80 %", false, "'80 %' ilmaisee kuinka suurta osaa tietokantaan\n"},
        {Valilehti::Tilastot, 2, "80 %", true, "'80 %' "},
        {Valilehti::Vieheet, 1, "Vieheitä yhteensä: 3 kpl", false, ""},
        {Valilehti::Haku, 1, "Löytyi 4 *", false, "Koska hakuehdoissa"},
        {Valilehti::Haku, 1, "Löytyi 4", false, ""},
        {Valilehti::Tulostus, 1, "Rivejä 60 *", false, "'Rivejä 60 ' on raportin muodostamishetkellä"},
        {Valilehti::Tulostus, 2, "Sivuja 2 *", false, ""},
    };
    for (const auto& [tab, panel, text, ofCatches, begins] : cases) {
        const QString explanation = PaneelinSelitys(tab, panel, text, ofCatches);
        // Any text starts with an empty one, so a case without an explanation needs a check of its
        // own.
        EXPECT_TRUE(begins.isEmpty() ? explanation.isEmpty() : explanation.startsWith(begins))
            << int(tab) << '/' << panel << ' ' << explanation.toStdString();
    }
}

// At 150 %, by a larger desktop font or by the scale of the screen, the main window with a logbook in it fits
// a screen of 1366 x 768 with a title bar of 40 pixels and edges of 5: its panes give up rows first. The
// real-window test measures the same on a real screen, whose fonts take a few pixels more.
TEST_F(CommandsTest, TheMainWindowFitsASmallScreenAtOneAndAHalfTimesTheSize)
{
    const QSize screen(1366, 768);
    // The two edges and the title bar take 10 by 45 pixels, which leaves 1356 by 723 for the
    // window itself.
    const QSize frame(2 * 5, 40 + 5);
    const auto smallest = [&](double font) {
        // Has to live until the size is measured, since the window is built and laid out under it.
        LargeDesktopFont desktop(font);
        QApplication::setFont(designFont()); // as the program starts
        window.reset();
        start();
        return window->minimumSizeHint();
    };
    const QSize byFont = smallest(1.5);
    // boundedTo takes the smaller width and the smaller height, so the sizes are equal only if
    // both fit.
    EXPECT_TRUE((byFont + frame).boundedTo(screen) == byFont + frame)
        << byFont.width() << "x" << byFont.height();
    // Scaling enlarges the whole window, so the size at the normal font is multiplied. To fit, it
    // may be at most 904 by 482, which becomes 1356 by 723.
    const QSize byScale = smallest(1) * 1.5;
    EXPECT_TRUE((byScale + frame).boundedTo(screen) == byScale + frame)
        << byScale.width() << "x" << byScale.height();
}

// What the window manager is asked for as the least size stays the same from the start on, however high the
// window is meanwhile; else a window left at its least size comes back from maximised higher than it was.
TEST_F(CommandsTest, TheMainWindowLeftAsSmallAsItGoesComesBackSoAlsoFromMaximised)
{
    start();
    // Measured once, and the yardstick for all the later starts.
    const QSize least = window->minimumSize();
    // Asks for 50 pixels less than allowed, and the window must stop at its least height.
    window->resize(least.width(), least.height() - 50); // as far as the user can shrink it
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == least; }));
    // Closing stores the placement, from which the next start continues.
    window->close();

    const auto expectLeast = [&](const char* when) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == least; }))
            << when << ": " << window->width() << "x" << window->height() << " for " << least.width() << "x"
            << least.height();
        EXPECT_EQ(window->minimumSize(), least) << when;
    };
    // The second round starts from what the first one stored, so growth that builds up from one
    // run to the next is caught too.
    for (const int round : {1, 2}) {
        start();
        expectLeast("started");
        window->showMaximized();
        // The window manager maximises in its own time. The margin of 100 pixels tells the
        // maximised window from one that has barely changed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->height() > least.height() + 100; })) << round;
        EXPECT_EQ(window->minimumSize(), least) << round;
        window->close();

        start();
        // It was closed maximised and has to open so, while still remembering its smaller size for
        // showNormal().
        EXPECT_TRUE(window->isMaximized()) << round;
        EXPECT_EQ(window->minimumSize(), least) << round;
        window->showNormal();
        expectLeast("restored");
        window->close();
    }
}

TEST_F(CommandsTest, QuittingSavesTheSettingsAndThePlacement)
{
    start();
    settings.Oletuskala = "Kuha";
    window->close();
    // Reads the file through a separate object, so the check sees what was written and not what
    // the program holds in memory.
    const Registry stored(path("settings.ini"));
    EXPECT_EQ(stored.LueRekisteriArvo({}, "Oletuskala"), "Kuha");
    EXPECT_NE(stored.LueRekisteriArvo("frmMain", "Height"), "");
    EXPECT_EQ(stored.LueRekisteriArvo({}, "NK").size(), 18) << "the browser left its choices";
    // Closing the window closes the logbook as well.
    EXPECT_FALSE(db.isOpen());
}

TEST_F(CommandsTest, TheSplashGivesWayToAKeyOrAClick)
{
    for (const bool byKey : {true, false}) {
        frmSplash splash;
        // The timer fires only once Odota runs its event loop, so the key or click arrives during
        // the wait.
        QTimer::singleShot(0, &splash, [&] {
            if (byKey)
                QTest::keyClick(&splash, Qt::Key_Space);
            else
                QTest::mouseClick(&splash, Qt::LeftButton);
        });
        splash.Odota(std::chrono::hours(1)); // a splash that did not give way would hold the test up
        // The key or click ends only the wait; the splash itself is still on the screen.
        EXPECT_TRUE(splash.isVisible());
    }
}

TEST_F(CommandsTest, ASecondCopyCallsTheFirstAndGivesWay)
{
    const QString lockFolder = path("ajo");
    QDir().mkpath(lockFolder);
    // A copy that was killed left its lock.
    makeFile(lockFolder + "/tarvelo.lock",
             "999999999\ntarvelo\n" + QSysInfo::machineHostName().toUtf8() + "\n");

    AinoaKopio first(lockFolder);
    // The first copy has to take over the lock left behind, or the rest of the test would mean
    // nothing.
    ASSERT_TRUE(first.Varaa());
    const QSignalSpy calls(&first, &AinoaKopio::Kutsuttu);
    AinoaKopio second(lockFolder);
    // The second copy fails to get the lock while `first` holds it, and calls that copy instead.
    EXPECT_FALSE(second.Varaa());
    // The call arrives through the event loop, so it has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.count() == 1; }));
}

// As while the start-up upgrades a logbook: the main window is not shown yet, and the dialog, minimised, is
// the program's only window.
TEST_F(CommandsTest, ASecondCopyBringsBackADialogThatIsMinimisedBeforeTheMainWindowShows)
{
    letModalDialogsBlockOnlyTheirOwners();
    minimiseModalDialogsWithTheirOwners();
    // Built but not shown, unlike in start().
    window.emplace(shared);
    QDialog upgrade(&*window);
    upgrade.setModal(true);
    showActive(upgrade);
    upgrade.showMinimized();
    // Lets the events of the minimising pass before the window is called forward.
    QTest::qWait(20);

    window->TuoEteen();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !upgrade.isMinimized() && QApplication::activeWindow() == &upgrade; }));
    // Bringing the dialog back must not show its owner too early.
    EXPECT_FALSE(window->isVisible());
}

TEST(HelpFileTest, HasTheContentsAndAPageForEveryContext)
{
    const QString help = QString::fromUtf8(contentsOf(OhjelmanHakemisto() + "Ruvo.hlp"));
    QStringList anchors;
    for (const QRegularExpressionMatch& anchor :
         QRegularExpression(R"re(<a name="(\d+)">)re").globalMatch(help))
        anchors << anchor.captured(1);
    // Both the set and the order of the pages are fixed here, so a new page in the help file needs
    // its number in this list.
    EXPECT_THAT(anchors, ElementsAre("0", "1", "2", "3", "4", "5", "6", "11", "99"));
    EXPECT_THAT(help, HasText("<meta charset=\"utf-8\">"));
}

} // namespace
