#include "platform/WindowManager.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#if QT_CONFIG(xcb)
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace {

#if QT_CONFIG(xcb)
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

/// The bytes of the window's property; empty when it has none, or the window is gone.
QByteArray propertyOf(xcb_connection_t* connection, xcb_window_t window, const char* name)
{
    const Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, true, std::strlen(name), name),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const Owned<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, false, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr),
        &std::free);
    if (!property)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(property.get())),
            xcb_get_property_value_length(property.get())};
}
#endif

/// The name that the running window manager gives itself on an X11 display; empty elsewhere, or when no
/// window manager runs.
QString windowManagerName()
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The window manager names a window of its own on the root window, and that window names itself too; a
    // window manager that has ended leaves the root window naming a window that is gone.
    const QByteArray check = propertyOf(connection, root, "_NET_SUPPORTING_WM_CHECK");
    xcb_window_t own = XCB_WINDOW_NONE;
    if (check.size() != sizeof own)
        return {};
    std::memcpy(&own, check.constData(), sizeof own);
    if (propertyOf(connection, own, "_NET_SUPPORTING_WM_CHECK") != check)
        return {};
    return QString::fromUtf8(propertyOf(connection, own, "_NET_WM_NAME"));
#else
    return {};
#endif
}

/// Qt's xcb plugin takes a window's type from this property of its QWindow, in a mask of its own, when it
/// makes the window and whenever it writes the window's flags.
constexpr char WindowTypeProperty[] = "_q_xcb_wm_window_type";
constexpr int ToolbarType = 0x08;

/// Shows each dialog and tool window as a toolbar, a kind of window with a title bar that Openbox lets
/// neither be minimised nor maximised. Openbox keeps a dialog's title bar on the screen, but not a toolbar's,
/// so that is done here.
class ToolbarWindows : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        QWindow* window = widget->windowHandle();
        const Qt::WindowType type = widget->windowType();
        if (!window || (type != Qt::Dialog && type != Qt::Tool))
            return false;
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            // The window has been made but not yet mapped, and the window manager reads its type as it maps
            // it. A hint that has no meaning on X11 changes the flags and back, so that Qt writes the type
            // anew.
            window->setProperty(WindowTypeProperty, ToolbarType);
            const Qt::WindowFlags flags = window->flags();
            window->setFlags(flags ^ Qt::WindowContextHelpButtonHint);
            window->setFlags(flags);
        } else if (event->type() == QEvent::Move && window->property(WindowTypeProperty) == ToolbarType) {
            keepTitleBarOnScreen(*widget);
        }
        return false;
    }

private:
    /// A window that places itself does so by the size of its contents, and its frame could then reach above
    /// or left of the screen, where its title bar can be neither seen nor dragged. Before the window is shown
    /// its frame is not known, and is taken to be that of the program's other windows, or a title bar.
    static void keepTitleBarOnScreen(QWidget& widget)
    {
        const QRect inside = widget.geometry();
        const QRect room = widget.screen()->availableGeometry();
        const QMargins frame = frameOf(widget);
        const QPoint shortfall(std::max(0, room.left() - (inside.left() - frame.left())),
                               std::max(0, room.top() - (inside.top() - frame.top())));
        if (!shortfall.isNull())
            widget.move(widget.pos() + shortfall);
    }

    static QMargins frameOf(const QWidget& widget)
    {
        const auto frame = [](const QWidget& window) {
            const QRect inside = window.geometry();
            const QRect outside = window.frameGeometry();
            return QMargins(inside.left() - outside.left(), inside.top() - outside.top(),
                            outside.right() - inside.right(), outside.bottom() - inside.bottom());
        };
        if (!frame(widget).isNull())
            return frame(widget);
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !frame(*window).isNull())
                return frame(*window);
        }
        return {0, widget.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &widget), 0, 0};
    }
};

} // namespace

void letNoDialogBeMinimised()
{
    // The dialogs' flags ask for no minimise or maximise button, and Qt's Motif hints pass that on. Openbox
    // takes those hints only to leave out a title bar or a border, and offers to minimise any window with a
    // title bar but a toolbar or a menu, whose transient owner it then minimises too. Metacity, for one,
    // takes the hints, and would draw no title bar on a toolbar.
    if (windowManagerName() == "Openbox")
        qApp->installEventFilter(new ToolbarWindows(qApp));
}
