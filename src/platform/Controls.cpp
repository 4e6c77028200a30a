#include "platform/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QWindow>
#include <algorithm>

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QWidget& widget, std::function<bool(const QKeyEvent&)> handler)
        : QObject(&widget), m_handler(std::move(handler))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && m_handler(*static_cast<QKeyEvent*>(event));
    }

private:
    std::function<bool(const QKeyEvent&)> m_handler;
};

QWidget* ownerOf(const QWidget& window)
{
    return window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

/// Whether the modal `dialog` blocks `window`. A window-modal dialog blocks its owners and every window that
/// one of them owns; an application-modal one every window but those that it owns itself.
bool blocks(const QWidget& dialog, const QWidget& window)
{
    for (const QWidget* own = &window; own; own = ownerOf(*own)) {
        if (own == &dialog)
            return false;
    }
    if (dialog.windowModality() == Qt::ApplicationModal)
        return true;
    for (const QWidget* ownersOwn = &window; ownersOwn; ownersOwn = ownerOf(*ownersOwn)) {
        for (const QWidget* owner = ownerOf(dialog); owner; owner = ownerOf(*owner)) {
            if (ownersOwn == owner)
                return true;
        }
    }
    return false;
}

/// Keeps the activation with the modal dialog in front. A window that a modal dialog blocks takes no input,
/// so the activation that a window manager gives it goes on to the dialog, as when a dialog that closes
/// leaves a window manager to choose what comes next.
class ModalHandover : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowActivate && window->isWindow())
            handOnFromBlocked(*window);
        else if (event->type() == QEvent::Hide && !event->spontaneous())
            handOnFromClosed(*window);
        return false;
    }

private:
    static void handOnFromBlocked(const QWidget& window)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == &window || !modal->isVisible() || !blocks(*modal, window))
            return;
        // Once the activation that the window manager gave has been taken in, unless the user has gone on to
        // a window that the dialog leaves usable.
        QMetaObject::invokeMethod(
            modal,
            [modal] {
                const QWidget* active = QApplication::activeWindow();
                if (modal->isVisible() && QApplication::activeModalWidget() == modal &&
                    (!active || (active != modal && blocks(*modal, *active))))
                    modal->activateWindow();
            },
            Qt::QueuedConnection);
    }

    static void handOnFromClosed(const QWidget& dialog)
    {
        const QWidget* active = QApplication::activeWindow();
        if (!dialog.isWindow() || !dialog.isModal() || (active && active != &dialog && active->isVisible()))
            return;
        QWidget* front = QApplication::activeModalWidget();
        if ((!front || front == &dialog) && dialog.parentWidget())
            front = dialog.parentWidget()->window();
        if (front && front != &dialog && front->isVisible())
            front->activateWindow();
    }
};

/// Calls its handler for each widget that is about to be shown: the show event comes just before the widget's
/// window is.
class ShowHandler : public QObject {
public:
    ShowHandler(void (*handler)(QWidget&), QObject* parent) : QObject(parent), m_handler(handler) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            m_handler(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    void (*m_handler)(QWidget&);
};

/// Makes a modal dialog with an owner window-modal. QDialog::exec() and setModal() make a dialog
/// application-modal, which blocks every window, also the help that the user reads beside the dialog. The
/// modality is taken by the dialog's window as it is shown.
void blockOnlyTheOwners(QWidget& dialog)
{
    if (!dialog.isWindow() || dialog.windowModality() != Qt::ApplicationModal || !ownerOf(dialog))
        return;
    dialog.setWindowModality(Qt::WindowModal);
    if (QWindow* window = dialog.windowHandle())
        window->setModality(Qt::WindowModal);
}

/// Keeps a modal dialog with the windows that it blocks: minimised, it takes them with it, and when one of
/// them, or the dialog, is shown again, all come back, the dialog over them. A dialog left minimised over a
/// window that is shown would leave that window taking no input, with nothing on the screen to say why. A
/// window that is hidden, such as the main window before the start-up has shown it, is left hidden.
class ModalMinimising : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isMinimized()) {
            if (window->isModal())
                minimiseWhatItBlocks(*window);
            return false;
        }

        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || (window != modal && !blocks(*modal, *window)))
            return false;
        QWidgetList minimised = blockedBy(*modal) << modal;
        minimised.removeIf([](const QWidget* shown) { return !shown->isMinimized(); });
        for (QWidget* shown : minimised)
            shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
        if (!minimised.isEmpty()) {
            modal->raise();
            modal->activateWindow();
        }
        return false;
    }

private:
    /// The windows on the screen, minimised or not, that the dialog blocks.
    static QWidgetList blockedBy(const QWidget& dialog)
    {
        QWidgetList blocked;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            if (type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop && window->isVisible() &&
                blocks(dialog, *window))
                blocked << window;
        }
        return blocked;
    }

    static void minimiseWhatItBlocks(const QWidget& dialog)
    {
        for (QWidget* window : blockedBy(dialog)) {
            if (!window->isMinimized())
                window->showMinimized();
        }
    }
};

/// Turns Shift+F10 into the popup request that the Menu key makes: to the control that would take the key, at
/// the place where it would show typed text, or its current entry.
class ShiftF10Menus : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_F10 || (key.modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        const QPoint place = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, place, control->mapToGlobal(place),
                                  key.modifiers());
        QApplication::sendEvent(control, &request);
        return true;
    }
};

/// Lies over its control and lets the mouse through to it. It is shown only while it draws the outline: a
/// widget over a scrolled viewport, even one that draws nothing, keeps Qt from scrolling the viewport by
/// moving its pixels, so that every step would repaint all of it.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget& control) : QWidget(&control), m_control(control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(control.rect());
        setVisible(false);
        control.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            setGeometry(m_control.rect());
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
                   event->type() == QEvent::KeyRelease) {
            follow(); // a Tab that finds no other stop marks the focus where it is
        }
        return false;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        constexpr double inset = FocusMarkWidth / 2.0;
        painter.setPen(QPen(m_control.palette().color(QPalette::Highlight), FocusMarkWidth));
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }

private:
    /// An outline in the highlight colour, which leaves what the control shows as it is. As with the style's
    /// own focus rectangles, it shows once the keys have moved the focus in the window. A control that hands
    /// its focus on to another leaves the mark to that one.
    void follow()
    {
        const bool marked = m_control.hasFocus() && !m_control.focusProxy() &&
                            window()->testAttribute(Qt::WA_KeyboardFocusChange);
        if (marked)
            raise();
        setVisible(marked);
    }

    QWidget& m_control;
};

/// Lets each window show where the keyboard is from its first showing.
void showFocusOf(QWidget& window)
{
    // Popups, tooltips and the splash picture take no keys of their own.
    if (window.windowType() == Qt::Window || window.windowType() == Qt::Dialog)
        window.setAttribute(Qt::WA_KeyboardFocusChange);
}

/// Installs an application-wide event filter of the kind, made with `arguments` and the application, unless
/// one of the same `name` is there already.
template <class Filter, class... Arguments>
void installOnce(const char* name, Arguments... arguments)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new Filter(arguments..., application);
    filter->setObjectName(name);
    application->installEventFilter(filter);
}

} // namespace

void setBold(QWidget& widget, bool bold)
{
    QFont font = widget.testAttribute(Qt::WA_SetFont) ? widget.font() : QFont();
    font.setBold(bold);
    widget.setFont(font);
}

QLabel* plainLabel(const QString& text, const QString& toolTip)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(toolTip);
    return label;
}

QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    return "<p style='white-space: pre-wrap'>" + text.toHtmlEscaped().remove('\r') + "</p>";
}

QString plainCaption(QString text)
{
    return text.replace('&', "&&");
}

void filterKeys(QWidget& widget, std::function<bool(const QKeyEvent&)> handler)
{
    widget.installEventFilter(new KeyFilter(widget, std::move(handler)));
}

void markFocus(QWidget& control)
{
    new FocusMark(control);
}

QPixmap grabUnmarked(QWidget& control)
{
    QList<QWidget*> marks;
    for (QWidget* child : control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dynamic_cast<FocusMark*>(child) && !child->isHidden())
            marks << child;
    }
    for (QWidget* mark : marks)
        mark->hide();
    QPixmap picture = control.grab();
    for (QWidget* mark : marks)
        mark->show();
    return picture;
}

void openPopupMenusWithShiftF10()
{
    installOnce<ShiftF10Menus>("shiftF10Menus");
}

void showFocusFromTheStart()
{
    installOnce<ShowHandler>("focusShownFromTheStart", showFocusOf);
}

void activateWhatModalDialogsLeave()
{
    installOnce<ModalHandover>("modalHandover");
}

void letModalDialogsBlockOnlyTheirOwners()
{
    installOnce<ShowHandler>("ownerModality", blockOnlyTheOwners);
}

void minimiseModalDialogsWithTheirOwners()
{
    installOnce<ModalMinimising>("modalMinimising");
}

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

void tabToTheChosen(const QList<QAbstractButton*>& options)
{
    const auto follow = [options] {
        const bool chosen = std::ranges::any_of(options, &QAbstractButton::isChecked);
        for (QAbstractButton* option : options)
            option->setFocusPolicy(option->isChecked() || !chosen ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QAbstractButton* option : options)
        QObject::connect(option, &QAbstractButton::toggled, option, follow);
    follow();
}
