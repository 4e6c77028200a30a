/*
 * Sends keys, clicks and list choices to real Qt widgets and inspects how they look. Keys go to
 * whatever holds the focus at that moment, so a window has to be made active before typing into
 * it. Modal dialogs block the caller, so they are driven from a timer that runs inside their own
 * event loop.
 */
#include "support/Widgets.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// An open popup takes the keys ahead of the focused control, and gets them itself when nothing in
// it has the focus.
QWidget* keyboardTarget()
{
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* target =
        popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
    if (!target)
        throw std::runtime_error("no control has the focus");
    return target;
}

} // namespace

LargeDesktopFont::LargeDesktopFont(double times)
{
    // The member's initializer has already stored the old font here.
    QFont large = m_before;
    large.setPointSizeF(8.25 * times);
    QApplication::setFont(large);
}

LargeDesktopFont::~LargeDesktopFont()
{
    QApplication::setFont(m_before);
}

void showActive(QWidget& window)
{
    QApplication::processEvents(); // a window that was just hidden is still active until then
    window.show();
    window.activateWindow();
    // To qWaitForWindowActive() a dialog is active as soon as its parent is.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
}

QString focusName()
{
    return keyboardTarget()->objectName();
}

// The target is looked up anew for each character, so in "a\tb" the b lands in the next control.
// Letters go as upper-case key codes, which is how Qt::Key numbers them, with the character itself
// as the text.
void type(const QString& keys)
{
    for (const QChar key : keys) {
        if (key == '\n')
            press(Qt::Key_Return);
        else if (key == '\t')
            press(Qt::Key_Tab);
        else if (key == '\033')
            press(Qt::Key_Escape);
        else
            QTest::sendKeyEvent(QTest::Click, keyboardTarget(), Qt::Key(key.toUpper().unicode()),
                                QString(key), {});
    }
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyboardTarget(), key, modifiers);
}

void click(QWidget& control)
{
    // Near the left edge, where check boxes and option buttons take clicks too.
    QTest::mouseClick(&control, Qt::LeftButton, {}, {8, control.height() / 2});
}

bool marksItsFocus(QWidget& control)
{
    // The styles draw a focus rectangle once the keys have moved the focus in the window.
    control.setFocus();
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    if (!control.hasFocus())
        throw std::runtime_error("Shift+Tab does not come back to the control");
    return showsItsFocus(control);
}

bool showsItsFocus(QWidget& control)
{
    if (!control.hasFocus())
        throw std::runtime_error("the control has no focus to show");
    // The focused picture must come first, since the control is left without the focus.
    const QImage focused = control.grab().toImage();
    control.clearFocus();
    return control.grab().toImage() != focused;
}

// A picture of 100 by 20 is sampled at (0, 9), (99, 9), (49, 0) and (49, 19), and each pixel must
// match exactly.
bool edgedInHighlight(const QImage& picture, const QWidget& control)
{
    const QColor highlight = control.palette().color(QPalette::Highlight);
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    // The middle of each side; a corner may be cut off.
    const QPoint edges[] = {{0, bottom / 2}, {right, bottom / 2}, {right / 2, 0}, {right / 2, bottom}};
    return std::ranges::all_of(edges, [&](QPoint edge) { return picture.pixelColor(edge) == highlight; });
}

void choose(QComboBox& list, const QString& text)
{
    // Lets a list that is filled on opening fill itself before the search.
    list.showPopup();
    list.hidePopup();
    const int index = list.findText(text);
    ASSERT_GE(index, 0) << "no entry " << text.toStdString();
    list.setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which stands for the user's choice.
    emit list.activated(index);
}

QStringList entriesOf(const QComboBox& list)
{
    QStringList entries;
    for (int index = 0; index < list.count(); ++index)
        entries << list.itemText(index);
    return entries;
}

void inDialog(const std::function<void()>& command, const std::function<void(QDialog&)>& use)
{
    const QPointer<QWidget> before = QApplication::activeWindow();
    // A dialog that is already open is not the awaited one, so calls can be nested.
    const QWidget* outer = QApplication::activeModalWidget();
    bool opened = false;

    QTimer watch;
    watch.callOnTimeout([&] {
        const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == outer)
            return;
        // Stopped before `use`, whose events would otherwise fire this timer again inside itself.
        watch.stop();
        opened = true;
        showActive(*dialog);
        // An exception must not travel through Qt's event loop.
        EXPECT_NO_THROW(use(*dialog));
        if (dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
    watch.start();
    command();
    watch.stop();

    EXPECT_TRUE(opened) << "no dialog opened";
    // No window manager hands the focus back here.
    if (before && before->isVisible())
        showActive(*before);
}
