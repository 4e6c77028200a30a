#pragma once

// No exception may pass through Qt's event loop, so every handler runs inside the guard.

#include "platform/Dialogs.h"

#include <QObject>
#include <concepts>
#include <functional>

/// Runs `work`. If it throws, shows "Virhe:" with the number and description and returns false.
bool guarded(Dialogs& dialogs, const std::function<void()>& work);

/// Like QObject::connect(), with the slot guarded. `slot` is a member function of `receiver` or any callable,
/// and may take fewer arguments than the signal has.
template <class Sender, class Signal, class Receiver, class Slot>
void connectGuarded(Dialogs& dialogs, const Sender* sender, Signal signal, Receiver* receiver, Slot slot,
                    Qt::ConnectionType type = Qt::AutoConnection)
{
    if constexpr (std::is_member_function_pointer_v<Slot>) {
        connectGuarded(dialogs, sender, signal, receiver, std::bind_front(slot, receiver), type);
    } else {
        // The constraint makes Qt drop arguments until the slot takes them.
        // clang-format off
        const auto call = [&dialogs, slot]<class... Args>(const Args&... args)
            requires std::invocable<const Slot&, const Args&...> { guarded(dialogs, [&] { slot(args...); }); };
        // clang-format on
        QObject::connect(sender, signal, receiver, call, type);
    }
}
