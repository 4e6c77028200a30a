#pragma once

#include <QStringList>
#include <functional>

/// Makes the disk misbehave under the real program. While it lives, it counts the calls that change files and
/// lets one of them go wrong. The test executable stands in for those calls of the C library, so SQLite and
/// Qt are reached without knowing of it.
class DiskFault {
public:
    enum class Kind {
        Kill,     ///< the process is killed there, with a write half done
        DiskFull, ///< from there on, no write finds room
    };

    /// Calls count from 1.
    DiskFault(Kind kind, int faultyCall);
    ~DiskFault();
    Q_DISABLE_COPY_MOVE(DiskFault)

    /// The files that a write was refused to.
    const QStringList& refusedFiles() const { return m_refusedFiles; }

    /// Counts a call. If it is the one to be killed at, `lastAct` runs first.
    void count(const std::function<void()>& lastAct = [] {});

    /// Whether the write to `file` that was just counted finds no room.
    bool refusesWrite(int file);

private:
    Kind m_kind;
    int m_callsLeft;
    QStringList m_refusedFiles;
};
