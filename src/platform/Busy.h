#pragma once

// What long work on the one thread shows meanwhile.

#include <QGuiApplication>

/// Shows a pointer over every window for as long as it lives.
class OverrideCursor {
public:
    explicit OverrideCursor(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
    ~OverrideCursor() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(OverrideCursor)
};

class Hourglass : OverrideCursor {
public:
    Hourglass() : OverrideCursor(Qt::WaitCursor) {}
};

/// Lets the windows repaint without taking input.
inline void repaintWindows()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
