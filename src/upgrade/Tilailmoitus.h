#pragma once

// How the steps of an upgrade tell what they are doing.

#include <QString>
#include <functional>

/// Takes the status text. It is called often, mostly with the same text, so that a window can stay painted;
/// an empty text leaves the status as it is.
using Tilailmoitus = std::function<void(const QString&)>;

/// The status while the table `taulu` of the new logbook is filled.
QString TaytonTila(const QString& taulu);
