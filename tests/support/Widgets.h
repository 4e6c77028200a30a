#pragma once

// Driving real widgets as a user would.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <functional>
#include <stdexcept>

/// The control with that object name.
template <class Control = QWidget>
Control& child(const QObject& parent, const QString& name)
{
    auto* found = parent.findChild<Control*>(name);
    if (!found)
        throw std::runtime_error("no control named " + name.toStdString());
    return *found;
}

/// The desktop font at that many times the design's 8.25 points, for as long as this lives. Windows made
/// meanwhile take their sizes from it.
class LargeDesktopFont {
public:
    explicit LargeDesktopFont(double times);
    ~LargeDesktopFont();
    LargeDesktopFont(const LargeDesktopFont&) = delete;
    LargeDesktopFont& operator=(const LargeDesktopFont&) = delete;

private:
    QFont m_before = QApplication::font();
};

/// Shows the window and waits until it has the focus.
void showActive(QWidget& window);

/// The object name of the control that has the focus.
QString focusName();

/// Types into whatever has the focus at each key. "\n" is Enter, "\t" is Tab and "\033" is Esc.
void type(const QString& keys);
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

void click(QWidget& control);

/// Whether the control looks otherwise while it has the focus, which came by the keyboard, than without it.
bool marksItsFocus(QWidget& control);

/// Whether the control, which has the focus, looks otherwise than without it, just as the window stands.
bool showsItsFocus(QWidget& control);

/// Whether the picture is edged all round in the highlight colour of the control.
bool edgedInHighlight(const QImage& picture, const QWidget& control);

/// Chooses the entry with that text, as from the opened list.
void choose(QComboBox& list, const QString& text);

QStringList entriesOf(const QComboBox& list);

/// Runs `command`, which must open a modal dialog, and calls `use` inside that dialog. A dialog that `use`
/// leaves open is closed without a question.
void inDialog(const std::function<void()>& command, const std::function<void(QDialog&)>& use);
