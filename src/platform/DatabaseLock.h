#pragma once

#include <QString>

/// Keeps a database file from being replaced while another program has it open, and lets a program replace
/// it only when nobody else has it open. Each connection holds it shared, and a replacement holds it alone.
/// SQLite cannot tell this by itself: a connection between transactions holds no lock on its file, and goes
/// on writing into a file that has been replaced under it.
///
/// The locks that one process holds on a file are one lock: its own connections never stand in the way of
/// its replacement, nor does the replacement keep them waiting. The lock lies on the file itself, apart from
/// the bytes that SQLite locks, so nothing is kept beside the file, and the system lets go of it when its
/// process ends in any way.
class DatabaseLock {
public:
    enum class Kind { Shared, Exclusive };

    /// Where no lock is taken, the file is used as it is.
    enum class State {
        Held,
        Unlockable, ///< the file's system cannot lock, or this system has no such lock
        NoFile,     ///< there was no file to lock, or it could not be opened
    };

    /// Each waits a moment for a replacement under way, and then throws Error(SQLITE_BUSY), as an exclusive
    /// lock does at once when another program holds the file. A file that cannot be opened is not locked.
    DatabaseLock(const QString& path, Kind kind);
    ~DatabaseLock();
    Q_DISABLE_COPY_MOVE(DatabaseLock)

    State state() const { return m_state; }

private:
    Kind m_kind;
    State m_state = State::Unlockable;
    quint64 m_device = 0;
    quint64 m_inode = 0;
};
