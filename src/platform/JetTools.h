#pragma once

#include "platform/Error.h"

#include <QFileInfo>
#include <QStringList>
#include <functional>

/// Runs the mdbtools programs on one Jet file. A damaged file can make them crash or loop, so each run is a
/// child process with limited time and memory.
class JetTools {
public:
    /// The number of the Error thrown when a program cannot be started.
    static constexpr int NotInstalled = 3170;

    /// `meanwhile` is called often while a program runs.
    JetTools(const QString& path, std::function<void()> meanwhile);

    /// Runs `program` with its `options`, the file and `table`, if there is one, and hands each line that it
    /// prints to `take`. Throws damaged() unless it ends in time, with success and without a warning.
    void run(const QString& program, QStringList options, const QString& table,
             const std::function<void(const QByteArray&)>& take) const;

    /// All that such a run prints.
    QStringList linesOf(const QString& program, const QStringList& options, const QString& table = {}) const;

    static Error damaged();

private:
    QFileInfo m_file;
    std::function<void()> m_meanwhile;
};
