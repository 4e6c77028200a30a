#pragma once

#include <QStringList>
#include <functional>
#include <utility>

/// Makes the disk misbehave under the real program. While it lives, it counts the calls that change files and
/// lets one of them go wrong. The test executable stands in for those calls of the C library, so SQLite and
/// Qt are reached without knowing of it.
class DiskFault {
public:
    enum class Kind {
        Kill,      ///< the process is killed there, with a write half done
        DiskFull,  ///< from there on, no write finds room
        DiskFills, ///< the write there finds room for half of it, and none after it does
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

    /// Whether the write that was just counted is the one that fills the disk, and finds room for part of it.
    bool takesPart() { return m_kind == Kind::DiskFills && !std::exchange(m_filled, true); }

private:
    Kind m_kind;
    int m_callsLeft;
    bool m_filled = false;
    QStringList m_refusedFiles;
};
