/*
 * Drives the program from within its own event loop, by turns that zero timers deliver. Each run
 * builds the main window afresh and lasts until it is quit, and runs follow one another until the
 * steps are spent. A turn books the next one, finds the window in front and acts on it, or closes
 * it once no steps are left. Questions and file choices draw on the same generator as the steps,
 * so one more draw anywhere changes everything after it. Loop levels tell a turn inside an open
 * dialog from one that interrupts a step still under way.
 */
#include "program/RandomUser.h"

#include "app/Kaynnistys.h"
#include "browser/frmTab.h"
#include "platform/Files.h"
#include "platform/MaskedEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

// Quotes, markup, a place marker, path characters and a lone blank go wrong wherever a name is
// pasted unescaped into SQL, rich text or a file name.
const QStringList Names = {"Säyne", "O'Brien \"Ö\"", "<b>50%</b> & %1", "[a].b/c;?", "Kaikki", "Yksin", " "};

/// The controls of the window itself that take input now.
template <class Control>
QList<Control*> usable(const QWidget& window)
{
    // findChildren also goes down into child windows, hence the test of window(). Controls of no
    // size are dropped because below() needs a positive count.
    QList<Control*> controls = window.findChildren<Control*>();
    controls.removeIf([&](const Control* control) {
        return !control->isVisible() || !control->isEnabled() || control->window() != &window ||
               control->size().isEmpty();
    });
    return controls;
}

/// Strikes a key as a keyboard does, one event at a time, and stops as soon as the window has gone: any of
/// the events can close it. QTest's own key functions let the events between two of them run, but go on
/// sending to the window they were given even when that deleted it: Alt closes a text box's context menu,
/// whose deletion runs before the letter of Alt+letter is sent.
void strike(const QPointer<QWindow>& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const auto send = [&](bool press, Qt::Key code, Qt::KeyboardModifiers held, const QString& typed) {
        if (target)
            QTest::simulateEvent(target, press, code, held, typed, false);
    };
    const char ascii = QTest::keyToAscii(key);
    // A key that types no character gives 0, which must become an empty text and not a NUL
    // character.
    const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (alt)
        send(true, Qt::Key_Alt, Qt::NoModifier, {});
    send(true, key, modifiers, text);
    send(false, key, modifiers, text);
    if (alt)
        send(false, Qt::Key_Alt, modifiers, {});
}

} // namespace

RandomUser::RandomUser(quint32 seed, QString folder) : m_random(seed), m_folder(std::move(folder)) {}

void RandomUser::use(const QString& logbook, int steps)
{
    m_logbook = logbook;
    // takeTurn does the counting down, and goes on below zero while windows are being closed, so
    // the test is for more than zero.
    for (m_stepsLeft = steps; m_stepsLeft > 0;)
        runProgram();
}

Answer RandomUser::ask(const Message& message)
{
    m_messages << message.text;
    switch (message.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
        return chance(40) ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo:
        return chance(70) ? Answer::Yes : Answer::No;
    case Buttons::YesNoCancel:
        break;
    }
    return anyOf(std::array{Answer::Yes, Answer::No, Answer::Cancel});
}

QString RandomUser::chooseFileToOpen(const FileRequest& request)
{
    if (chance(20))
        return {};
    // A logbook request gets the file under test, so Open cannot lead the user to another one.
    if (request.filter.contains("mdb"))
        return m_logbook;
    // Sides run from 1 to 300, never 0, which would make a null image. With twelve names, later
    // pictures overwrite earlier ones that the program may have used.
    QImage picture(1 + below(300), 1 + below(300), QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = m_folder + QString("kuva %1.bmp").arg(below(12));
    picture.save(file);
    return file;
}

QString RandomUser::chooseFileToSave(const FileRequest& request)
{
    return chance(30) ? QString() : m_folder + request.name;
}

std::optional<QColor> RandomUser::chooseColor(const QColor&)
{
    // The number is taken as an RGB value whose top byte is ignored, so the colour is opaque.
    return QColor(m_random.generate());
}

bool RandomUser::choosePrinter(QPrinter& printer)
{
    // The output file sends the print to a PDF instead of a real printer. It is set even when the
    // answer is then no.
    printer.setOutputFileName(m_folder + "tuloste.pdf");
    return chance(50);
}

void RandomUser::runProgram()
{
    // Settings live in a file that outlasts the run, so each start meets what the last one left.
    Registry registry(m_folder + "settings.ini");
    Yhteiset shared{*this, registry, OhjelmanHakemisto(), m_folder};
    AlustaYhteiset(shared);
    // Set after AlustaYhteiset, so that the logbook under test has the last word.
    shared.asetukset.EdellinenKanta = m_logbook;

    frmMain window(shared);
    // The window is a local, so the pointer is good only until this function returns. Turns are
    // booked with the window as their context and vanish with it.
    m_window = &window;
    QEventLoop program;
    // loopLevel() counts the loops already running, and exec() below adds one: from a plain test 0
    // + 1 = 1.
    m_programLevel = QThread::currentThread()->loopLevel() + 1;
    connect(&window, &frmMain::Suljettu, &program, &QEventLoop::quit);
    connect(&window, &frmMain::LopetaHeti, &program, &QEventLoop::quit);
    // The start runs inside the loop because a quit before exec() would be lost. The first turn is
    // booked ahead of Kaynnista, which may open a dialog and not return until a turn has closed
    // it.
    QTimer::singleShot(0, &window, [&] {
        QTimer::singleShot(0, &window, [this] { takeTurn(); });
        Kaynnista(shared, window, {});
    });
    program.exec();
}

/// A step that opens a dialog does not return until the dialog closes, so the next turn is booked first.
void RandomUser::takeTurn()
{
    QTimer::singleShot(0, m_window, [this] { takeTurn(); });

    // Input reaches a program only while it waits for input.
    const int level = QThread::currentThread()->loopLevel();
    // An equal level means that the step's own code is letting events run, not that a dialog waits
    // for input. A step at level 1 that opens a dialog gets its next turn at level 2 and goes on.
    // The value 0 stands for no step, as a turn runs at level 1 or higher.
    if (level == m_busyLevel || QApplication::overrideCursor())
        return;
    const QScopedValueRollback busy(m_busyLevel, level);

    // A popup takes the input ahead of any dialog, and a modal dialog ahead of the main window.
    QWidget* front = QApplication::activePopupWidget();
    if (!front)
        front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_window;
    // A dialog that has just closed still runs its loop until the code that opened it goes on, and a
    // person could not reach the main window in between.
    if (front == m_window && level > m_programLevel && ++m_waitedTurns < 1000)
        return;
    m_waitedTurns = 0;
    // A window not yet or no longer shown costs no step.
    if (!front->isVisible())
        return;
    if (m_stepsLeft-- > 0) {
        ++m_stepsTaken;
        act(*front);
    } else {
        leave(*front);
    }
}

// The chances are asked in turn, so each applies to what the earlier ones left: the main window
// changes tab in 12 of 100 steps and runs a command in 15 % of the other 88, about 13.
void RandomUser::act(QWidget& window)
{
    if (window.windowType() != Qt::Popup && QApplication::activeWindow() != &window)
        QApplication::setActiveWindow(&window); // there is no window manager to do it

    const bool isMain = &window == m_window;
    if (auto* upgrade = window.findChild<QPushButton*>("cmdPaivitys"); upgrade && upgrade->isEnabled())
        upgrade->click();
    else if (isMain && !m_window->Selain())
        m_window->findChild<QAction*>("mnuFileOpen")->trigger();
    else if (isMain && chance(12))
        m_window->Selain()->ValitseValilehti(Valilehti(1 + below(6)));
    else if (isMain && chance(15))
        chooseCommand();
    else if (isMain && chance(2))
        window.resize(300 + below(1300), 200 + below(800));
    else if (!isMain && chance(12))
        fillIn(window);
    else if (chance(50))
        pressKey(window);
    else
        clickSomewhere(window);
}

// If the main window stays open after close(), the next turn tries again, since no steps remain.
void RandomUser::leave(QWidget& window)
{
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->done(QDialog::Rejected);
    else
        window.close();
}

void RandomUser::chooseCommand()
{
    QList<QAction*> commands;
    // Every entry of the menu bar must have a menu, and some item must be enabled, or anyOf would
    // draw from an empty list.
    for (const QAction* menu : m_window->menuBar()->actions()) {
        for (QAction* item : menu->menu()->actions()) {
            if (menu->isEnabled() && item->isEnabled() && !item->isSeparator())
                commands << item;
        }
    }
    anyOf(commands)->trigger();
}

void RandomUser::pressKey(QWidget& window)
{
    constexpr Qt::Key keys[] = {
        Qt::Key_Return,    Qt::Key_Return, Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Up,
        Qt::Key_Down,      Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right,   Qt::Key_Home,   Qt::Key_End,
        Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Menu,    Qt::Key_F5,     Qt::Key_PageDown};
    // The handle is null until the window has been created on the screen.
    const QPointer<QWindow> target = window.windowHandle();
    if (!target)
        return;
    // Of 100 strikes about 60 are from the keys above, 24 type a character and 16 are an Alt
    // letter. Repeated entries are drawn more often.
    if (chance(60))
        strike(target, anyOf(keys));
    else if (chance(60))
        strike(target, QTest::asciiToKey(anyOf(std::string_view("0123456789012-+.,:'akv"))));
    else
        strike(target, QTest::asciiToKey(anyOf(std::string_view("ttlikuvsyhor"))), Qt::AltModifier);
}

void RandomUser::clickSomewhere(QWidget& window)
{
    // The window itself is added, so the list is never empty and bare areas get clicks too.
    const QWidgetList controls = usable<QWidget>(window) << &window;
    const QWidget* control = anyOf(controls);
    const QPoint point = control->mapTo(&window, QPoint(below(control->width()), below(control->height())));
    // A control scrolled out of sight can reach beyond the window's edge.
    if (!window.rect().contains(point))
        return;

    const QPointer<QWindow> target = window.windowHandle();
    const Qt::MouseButton button = chance(12) ? Qt::RightButton : Qt::LeftButton;
    const Qt::KeyboardModifiers modifiers = chance(10) ? Qt::ControlModifier : Qt::NoModifier;
    // One click in ten is released at another place on the same height, which makes it a drag
    // sideways.
    const QPoint releasePoint(chance(10) ? below(window.width()) : point.x(), point.y());
    constexpr int withinDoubleClickMs = 1;
    // Of two clicks, the first release passes the short delay, so that the second press can count
    // as a double click. The last passes -1, QTest's default.
    for (int clicks = chance(20) ? 2 : 1; clicks > 0 && target; --clicks) {
        QTest::mousePress(target, button, modifiers, point, withinDoubleClickMs);
        if (target && releasePoint != point)
            QTest::mouseMove(target, releasePoint);
        if (target)
            QTest::mouseRelease(target, button, modifiers, releasePoint,
                                clicks > 1 ? withinDoubleClickMs : -1);
    }
}

/// Random keys would hardly ever get past a form's checks.
void RandomUser::fillIn(QWidget& form)
{
    // Only lists without a choice get one, so what the form has preset stays.
    for (QComboBox* list : usable<QComboBox>(form)) {
        if (list->currentIndex() < 0 && list->count() > 0)
            list->setCurrentIndex(below(list->count()));
    }
    // June has 30 days, so each date drawn from 1 to 30 exists.
    const QString date = QString::asprintf("%02d.06.%d", 1 + below(30), 2023 + below(4));
    // Every blank time box gets a later hour than the one before, so an end follows its start:
    // from 6, draws of 3 and 4 give 9 and 13. Two boxes reach 21 at most.
    int hour = below(12);
    for (QLineEdit* box : usable<QLineEdit>(form)) {
        auto* masked = dynamic_cast<MaskedEdit*>(box);
        if (!masked)
            box->setText(anyOf(Names) + (chance(50) ? QString::number(below(100)) : ""));
        else if (box->objectName().endsWith("Pvm") && masked->isBlank())
            masked->setValue(date);
        else if (box->objectName().endsWith("Aika") && masked->isBlank())
            masked->setValue(QString::asprintf("%02d:%02d", hour += 1 + below(5), below(60)));
    }
    // The method returns right after the click, which may have closed the form and its buttons
    // with it. The texts are compared with their & because text() keeps it.
    for (QPushButton* button : usable<QPushButton>(form)) {
        if (button->text() == "&Tallenna" || button->text() == "&Lisää")
            return button->click();
    }
}
