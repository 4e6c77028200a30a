#include "platform/Controls.h"
#include "platform/DesktopDialogs.h"
#include "platform/MaskedEdit.h"
#include "platform/NotesEdit.h"
#include "platform/Translations.h"
#include "support/Printers.h"
#include "support/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

TEST(MaskedEditTest, KeepsBlanksAndTakesASignOnlyWhenAllowed)
{
    MaskedEdit date("99.99.9999");
    showActive(date);
    EXPECT_EQ(date.value(), "  .  .    ");
    type("-5.x6.98");
    EXPECT_EQ(date.value(), "5 .6 .98  ");

    EXPECT_TRUE(date.setValue(" 1. 2.2000"));
    EXPECT_FALSE(date.setValue("1.2.2000"));
    EXPECT_TRUE(date.isBlank());

    MaskedEdit temperature("999");
    temperature.allowSign();
    showActive(temperature);
    temperature.setFocus();
    type("-7");
    EXPECT_EQ(temperature.number(), -7);
}

TEST(NotesEditTest, CountsAndGivesLineBreaksAsStored)
{
    NotesEdit notes(6);
    showActive(notes);
    notes.setNotes("a\nb");
    EXPECT_EQ(notes.notes(), "a\nb");

    type("x\n");
    EXPECT_EQ(notes.notes(), "xa\r\nb");
    QApplication::clipboard()->setText("123");
    notes.paste();
    EXPECT_EQ(notes.notes(), "x1a\r\nb");
}

TEST(NotesEditTest, MarksItsFocusWhenEmptyWithItsCaretOff)
{
    QWidget window;
    auto* notes = new NotesEdit;
    notes->setCursorWidth(0);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(notes);
    layout->addWidget(new QLineEdit);
    showActive(window);
    EXPECT_TRUE(marksItsFocus(*notes));
}

TEST(ControlsTest, EveryWindowShowsWhereTheKeyboardIsFromItsFirstShowing)
{
    showFocusFromTheStart();
    QWidget window;
    QDialog dialog(&window);
    for (QWidget* shown : {&window, static_cast<QWidget*>(&dialog)}) {
        auto* layout = new QVBoxLayout(shown);
        layout->addWidget(new QCheckBox("&Valinta"));
        layout->addWidget(new QPushButton("&OK"));
        showActive(*shown);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_TRUE(showsItsFocus(*QApplication::focusWidget())) << shown->metaObject()->className();
    }
}

TEST(ControlsTest, AFocusMarkLiesOverItsControlOnlyWhileItShows)
{
    showFocusFromTheStart();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QListWidget* lists[2];
    for (QListWidget*& list : lists) {
        list = new QListWidget;
        list->addItems({"Hauki", "Ahven"});
        layout->addWidget(list);
    }
    auto& [list, unmarked] = lists;
    markFocus(*list); // before the window is shown, as the program marks its controls
    showActive(window);
    // A widget over the viewport, drawn or not, keeps the list from scrolling by moving its pixels.
    const auto shownOver = [](const QWidget& control) {
        return std::ranges::count_if(control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
                                     &QWidget::isVisible);
    };

    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(shownOver(*list), shownOver(*unmarked) + 1);
    press(Qt::Key_Tab);
    ASSERT_TRUE(unmarked->hasFocus());
    EXPECT_EQ(shownOver(*list), shownOver(*unmarked));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(shownOver(*list), shownOver(*unmarked) + 1);
    EXPECT_TRUE(showsItsFocus(*list));
    EXPECT_EQ(shownOver(*list), shownOver(*unmarked));
}

TEST(ControlsTest, AModalDialogThatClosesHandsTheActivationToTheWindowThatItLeaves)
{
    activateWhatModalDialogsLeave();
    QWidget window;
    showActive(window);
    QDialog dialog(&window);
    dialog.setModal(true);
    QDialog box(&dialog);
    box.setModal(true);
    for (QDialog* modal : {&dialog, &box})
        showActive(*modal);

    box.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    dialog.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));

    // A dialog closing in the background leaves the active window as it is.
    QWidget other;
    dialog.show();
    showActive(other);
    dialog.hide();
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), &other);
}

TEST(ControlsTest, AWindowThatAModalDialogBlocksHandsItsActivationOnToTheDialog)
{
    activateWhatModalDialogsLeave();
    letModalDialogsBlockOnlyTheirOwners();
    QWidget window;
    showActive(window);
    QDialog dialog(&window);
    dialog.setModal(true);
    auto* field = new QLineEdit(&dialog);
    new QLineEdit(&dialog);
    QWidget help; // a window of its own, which the dialog leaves usable
    help.show();
    showActive(dialog);
    field->setFocus();
    QDialog box(&dialog);
    box.setModal(true);
    showActive(box);
    box.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));

    // As a window manager may do when a message box over the dialog closes, or when the user clicks the
    // window behind.
    window.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
    EXPECT_TRUE(field->hasFocus());
    help.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), &help);

    dialog.hide();
    window.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), &window);
}

/// Whether the window acts on a key that the desktop gives it: a window that a modal dialog blocks takes
/// none.
bool takesKeys(QWidget& window, Qt::Key key, const std::function<int()>& state)
{
    const int before = state();
    QTest::keyClick(window.windowHandle(), key);
    return state() != before;
}

/// The text of the help when the window is the help's.
QTextBrowser* helpText(const QWidget* window)
{
    return window ? window->findChild<QTextBrowser*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

/// A help page long enough to scroll.
QString longHelpFile(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("Ruvo.hlp");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<a name=\"0\">Sis\xc3\xa4llys</a>");
    for (int line = 0; line < 300; ++line)
        file.write("<p>Rivi " + QByteArray::number(line) + "</p>");
    return path;
}

TEST(ControlsTest, AModalDialogWithAnOwnerBlocksOnlyWhatItsOwnersHold)
{
    letModalDialogsBlockOnlyTheirOwners();
    const QTemporaryDir folder;
    DesktopDialogs dialogs(longHelpFile(folder));
    QWidget main;
    auto* mainField = new QLineEdit(&main);
    QDialog explanation(&main); // a window that the main window owns, shown without modality
    auto* explanationField = new QLineEdit(&explanation);
    showActive(main);
    explanation.show();
    const auto shownHelp = [&] {
        dialogs.showHelp(Dialogs::HelpContents);
        EXPECT_TRUE(QTest::qWaitFor([] {
            const QTextBrowser* shown = helpText(QApplication::activeWindow());
            return shown && shown->verticalScrollBar()->maximum() > 0;
        }));
        return QApplication::activeWindow();
    };
    const QPointer<QWidget> help = shownHelp(); // the same window throughout
    ASSERT_TRUE(helpText(help));
    QScrollBar* scrolled = helpText(help)->verticalScrollBar();
    const auto scrolledTo = [&] { return scrolled->value(); };
    const auto typedIn = [](QLineEdit* field) { return [field] { return int(field->text().size()); }; };
    for (QLineEdit* field : {mainField, explanationField})
        field->setFocus();

    QDialog trip(&main);
    trip.setModal(true);
    auto* tripField = new QLineEdit(&trip);
    showActive(trip);
    EXPECT_EQ(QApplication::activeModalWidget(), &trip);
    EXPECT_TRUE(takesKeys(*help, Qt::Key_PageDown, scrolledTo));
    EXPECT_TRUE(takesKeys(trip, Qt::Key_A, typedIn(tripField)));
    EXPECT_FALSE(takesKeys(main, Qt::Key_A, typedIn(mainField)));
    EXPECT_FALSE(takesKeys(explanation, Qt::Key_A, typedIn(explanationField)));

    // The help stays usable beside a message box too, and stays when the box has closed.
    inDialog(
        [&] {
            dialogs.ask({"?", Buttons::YesNo, {}, 11});
        },
        [&](QDialog& box) {
            EXPECT_EQ(box.parentWidget(), &trip);
            dynamic_cast<QMessageBox&>(box).button(QMessageBox::Help)->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return help && QApplication::activeWindow() == help; }));
            EXPECT_TRUE(takesKeys(*help, Qt::Key_PageDown, scrolledTo));
            EXPECT_FALSE(takesKeys(trip, Qt::Key_A, typedIn(tripField)));
            dynamic_cast<QMessageBox&>(box).button(QMessageBox::No)->click();
        });
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    trip.hide();

    // A dialog without an owner blocks every window but its own, and the help that it asks for is its own.
    QDialog alone;
    alone.setModal(true);
    showActive(alone);
    EXPECT_FALSE(takesKeys(*help, Qt::Key_PageUp, scrolledTo));
    EXPECT_FALSE(takesKeys(main, Qt::Key_A, typedIn(mainField)));
    QWidget* ownHelp = shownHelp();
    ASSERT_TRUE(helpText(ownHelp));
    EXPECT_TRUE(takesKeys(*ownHelp, Qt::Key_PageDown,
                          [&] { return helpText(ownHelp)->verticalScrollBar()->value(); }));
}

TEST(ControlsTest, AMinimisedModalDialogTakesWhatItBlocksWithItAndComesBackOverIt)
{
    letModalDialogsBlockOnlyTheirOwners();
    minimiseModalDialogsWithTheirOwners();
    QWidget window;
    showActive(window);
    QDialog explanation(&window);
    explanation.show();
    QWidget help; // a window of its own, which the dialog does not block
    help.show();
    QDialog dialog(&window);
    dialog.setModal(true);
    auto* time = new QLineEdit(&dialog);
    showActive(dialog);
    time->setFocus();
    type("06:30");

    dialog.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMinimized() && explanation.isMinimized(); }));
    EXPECT_FALSE(help.isMinimized());

    window.showNormal();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !dialog.isMinimized() && QApplication::activeWindow() == &dialog; }));
    EXPECT_FALSE(explanation.isMinimized());
    EXPECT_EQ(QApplication::focusWidget(), time);
    EXPECT_EQ(time->text(), "06:30");

    // A window that the dialog does not block is left as it is.
    QTest::qWait(20); // the platform tells of the windows' last changes of state
    dialog.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));
    help.showMaximized();
    QTest::qWait(20);
    EXPECT_TRUE(dialog.isMinimized());

    // The dialog itself shown again, as from the desktop's list of windows, brings back what it took.
    dialog.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized() && !explanation.isMinimized(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
}

TEST(ControlsTest, AMinimisedModalDialogShowsNoWindowThatWasHidden)
{
    letModalDialogsBlockOnlyTheirOwners();
    minimiseModalDialogsWithTheirOwners();
    QWidget owner; // as the main window is while the start-up upgrades the logbook
    QDialog dialog(&owner);
    dialog.setModal(true);
    showActive(dialog);

    dialog.showMinimized();
    QTest::qWait(20);
    EXPECT_FALSE(owner.isVisible());
    dialog.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    EXPECT_FALSE(owner.isVisible());
}

TEST(DesktopDialogsTest, HelpOpensOverAMessageBoxAndLeavesItOpen)
{
    DesktopDialogs dialogs("no such file");
    Answer answer = Answer::Cancel;
    inDialog(
        [&] {
            answer = dialogs.ask({"<b>&", Buttons::YesNo, {}, 11});
        },
        [](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            box.button(QMessageBox::Help)->click();
            EXPECT_TRUE(box.isVisible());
            ASSERT_TRUE(box.findChild<QTextBrowser*>());
            EXPECT_THAT(box.findChild<QTextBrowser*>()->toPlainText(), HasText("ei löydy"));
            box.button(QMessageBox::No)->click();
        });
    EXPECT_EQ(answer, Answer::No);
}

// A message opens over the window that it speaks for, as its child: the dialog that asks, or the main window,
// also while another program is the active one.
TEST(DesktopDialogsTest, AMessageHasTheWindowThatItSpeaksForAsItsParent)
{
    DesktopDialogs dialogs("no such file");
    QWidget main;
    QDialog dialog(&main);
    dialog.setModal(true);
    const auto parentOfTheQuestion = [&] {
        const QWidget* parent = nullptr;
        inDialog(
            [&] {
                dialogs.ask({"Haluatko tallentaa muutokset?", Buttons::YesNoCancel});
            },
            [&](QDialog& box) { parent = box.parentWidget(); });
        return parent;
    };

    showActive(main);
    EXPECT_EQ(parentOfTheQuestion(), &main);
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(parentOfTheQuestion(), &main);

    showActive(dialog);
    EXPECT_EQ(parentOfTheQuestion(), &dialog);
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(parentOfTheQuestion(), &dialog);
}

TEST(DesktopDialogsTest, InFinnishEveryCancelButtonReadsPeruutaAndWhatQtLacksHasFinnishToo)
{
    QObject translations;
    installFinnishTranslation(translations);
    DesktopDialogs dialogs("no such file");
    QPrinter printer;
    const std::pair<std::function<void()>, QStringList> cases[] = {
        {[&] {
             dialogs.ask({"?", Buttons::OkCancel});
         },
         {"OK", "Peruuta"}},
        {[&] {
             dialogs.ask({"?", Buttons::YesNoCancel});
         },
         {"&Kyllä", "&Ei", "Peruuta"}},
        {[&] { dialogs.chooseFileToOpen({}); }, {"&Avaa", "Peruuta"}},
        {[&] { dialogs.chooseColor(Qt::red); }, {"OK", "Peruuta"}},
        {[&] { dialogs.choosePrinter(printer); }, {"T&ulosta", "&Asetukset >>", "Peruuta"}},
    };
    for (const auto& [open, expected] : cases) {
        QStringList texts;
        inDialog(open, [&](QDialog& dialog) {
            for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
                texts << button->text();
        });
        EXPECT_THAT(texts, testing::UnorderedElementsAreArray(expected));
    }

    // The print dialog's options, the banner pages of its printer's properties, and the kind of a folder in
    // the file dialog that it opens for its output file.
    QStringList options;
    QStringList banners;
    inDialog([&] { dialogs.choosePrinter(printer); },
             [&](QDialog& dialog) {
                 const auto& duplex = child<QGroupBox>(dialog, "duplex");
                 options << duplex.title();
                 for (const QRadioButton* choice : duplex.findChildren<QRadioButton*>())
                     options << choice->text();
                 inDialog([&] { click(child(dialog, "properties")); },
                          [&](QDialog& properties) {
                              banners = entriesOf(child<QComboBox>(properties, "startBannerPageCombo"));
                          });
             });
    EXPECT_THAT(options, testing::ElementsAre("Kaksipuolinen tulostus", "Ei käytössä",
                                              "Sidonta pitkältä reunalta", "Sidonta lyhyeltä reunalta"));
    EXPECT_THAT(banners,
                testing::ElementsAre("Ei mitään", "Tavallinen", "Luokittelematon", "Luottamuksellinen",
                                     "Turvaluokiteltu", "Salainen", "Huippusalainen"));
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QString("Kansio"));
}

} // namespace
