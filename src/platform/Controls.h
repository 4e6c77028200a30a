#pragma once

// Small helps for building windows, and for showing stored text as it is.

#include <QLabel>
#include <QList>
#include <functional>

class QAbstractButton;

/// A new control with its object name and tooltip; `arguments` go to its constructor.
template <class Control, class... Arguments>
Control* control(const QString& name, const QString& toolTip = {}, Arguments&&... arguments)
{
    auto* widget = new Control(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    widget->setToolTip(toolTip);
    return widget;
}

/// Changes only the weight, so that the rest of the font still follows the parent's.
void setBold(QWidget& widget, bool bold = true);

template <class Control>
Control* bold(Control* widget)
{
    setBold(*widget);
    return widget;
}

/// A label that never takes its text for markup.
QLabel* plainLabel(const QString& text = {}, const QString& toolTip = {});

/// The tooltip that shows `text` as it is.
QString plainToolTip(const QString& text);

/// The caption of a button or menu item that shows `text` as it is, with no access key.
QString plainCaption(QString text);

/// Lets `handler` see each key press of the widget first; it returns true to swallow the key.
void filterKeys(QWidget& widget, std::function<bool(const QKeyEvent&)> handler);

bool isEnter(const QKeyEvent& key);

/// Tab and Shift+Tab enter the options on the chosen one, from where the arrow keys move the choice. Until
/// one is chosen, the keys enter on any of them.
void tabToTheChosen(const QList<QAbstractButton*>& options);

/// Draws the style's focus rectangle over the control while it has the focus, for a control that shows no
/// focus of its own, such as an empty list.
void markFocus(QWidget& control);

/// How wide the outline of markFocus() is, which a control can leave room for around what it shows.
constexpr int FocusMarkWidth = 2;

/// The control's picture as it would be without the focus, without the mark of `markFocus`.
QPixmap grabUnmarked(QWidget& control);

/// `handler` for a button of `dialog`, which drops a click that lands after the dialog has closed. A button's
/// access key clicks it only a moment after the key, when the keys typed after it may already have closed the
/// dialog; the late click must not then do what the user has just declined.
template <class Handler>
auto whileOpen(const QWidget* dialog, Handler handler)
{
    return [dialog, handler = std::move(handler)] {
        if (dialog->isVisible())
            handler();
    };
}

// Each of these installs a filter of the whole program's events. Installing one again changes nothing.

/// From now on, a modal dialog that closes while it is active hands the activation on to the window that it
/// leaves in front, and a window that a modal dialog blocks hands an activation on to that dialog. A window
/// manager can leave none active when a message box and the dialog under it close at once, or activate the
/// blocked window under a dialog, and the keys then go nowhere.
void activateWhatModalDialogsLeave();

/// From now on, a modal dialog that has an owner blocks only its owners and the windows that they own, and
/// not the windows of their own, such as the help, which stay usable beside it. A dialog without an owner
/// blocks every other window, as before.
void letModalDialogsBlockOnlyTheirOwners();

/// From now on, a modal dialog that the window manager minimises takes the windows that it blocks with it,
/// and comes back over them when one of them, or the dialog itself, is shown again, with its focus and what
/// was typed in it. A window that is hidden stays hidden.
void minimiseModalDialogsWithTheirOwners();

/// From now on, Shift+F10 opens the popup menu of the control that has the focus, as the Menu key does: the
/// desktop offers both keys for it.
void openPopupMenusWithShiftF10();

/// From now on, every window shows where the keyboard is from its first showing. Qt's styles, and
/// markFocus(), otherwise mark the focus only once the keys have moved it in the window, so that a window
/// shows none until Tab is pressed in it.
void showFocusFromTheStart();

/// A dialog's title bar with only its close box: no minimising or maximising.
constexpr Qt::WindowFlags DialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
