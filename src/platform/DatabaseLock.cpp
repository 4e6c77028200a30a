#include "platform/DatabaseLock.h"

#include "platform/Error.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <map>
#include <mutex>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef F_OFD_SETLK

namespace {

/// As long as a connection waits for a lock on the database itself.
constexpr int WaitMs = 1000;
constexpr int RetryMs = 20;

/// Far beyond the bytes that SQLite locks, which lie from 1 GiB on.
constexpr off_t LockedByte = off_t(1) << 62;

/// What this process holds on one file. The system keeps such a lock for each opening of the file, and two
/// openings in one process would stand in each other's way. It also lets go of SQLite's own locks on a file
/// when the process closes any opening of it, so the one opening is closed only after the last connection.
struct Holding {
    int file = -1;
    int sharers = 0;
    int exclusives = 0;
};

using FileId = std::pair<dev_t, ino_t>;

std::mutex& holdingsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<FileId, Holding>& holdings()
{
    static std::map<FileId, Holding> all;
    return all;
}

bool lock(int file, short type)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = LockedByte;
    range.l_len = 1;
    return ::fcntl(file, F_OFD_SETLK, &range) == 0;
}

/// Whether a lock that could not be taken is held by another. Where the file's system cannot lock at all, the
/// file is used unlocked, as where the system has no such lock.
bool heldByAnother(int error)
{
    return error == EAGAIN || error == EACCES || error == EINTR;
}

enum class Outcome { Locked, Held, Unlockable };

Outcome lockWaiting(int file, short type, const QDeadlineTimer& deadline)
{
    while (!lock(file, type)) {
        if (!heldByAnother(errno))
            return Outcome::Unlockable;
        if (deadline.hasExpired())
            return Outcome::Held;
        QThread::msleep(RetryMs);
    }
    return Outcome::Locked;
}

std::optional<FileId> idOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path), &status) != 0)
        return std::nullopt;
    return FileId(status.st_dev, status.st_ino);
}

std::optional<FileId> idOf(int file)
{
    struct stat status {};
    if (::fstat(file, &status) != 0)
        return std::nullopt;
    return FileId(status.st_dev, status.st_ino);
}

/// The opened file, locked shared; -1 when it cannot be opened, and `unlockable` when it cannot be locked.
int openLocked(const QString& path, const QDeadlineTimer& deadline, bool& unlockable)
{
    const QByteArray name = QFile::encodeName(path);
    int file = ::open(name, O_RDWR | O_CLOEXEC);
    if (file < 0) // a file that is only read can be locked shared all the same
        file = ::open(name, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return -1;
    const Outcome outcome = lockWaiting(file, F_RDLCK, deadline);
    if (outcome == Outcome::Locked)
        return file;
    ::close(file);
    if (outcome == Outcome::Held)
        throw Error(SQLITE_BUSY);
    unlockable = true;
    return -1;
}

} // namespace

#endif

DatabaseLock::DatabaseLock(const QString& path, Kind kind) : m_kind(kind)
{
#ifdef F_OFD_SETLK
    const std::scoped_lock guard(holdingsMutex());
    const QDeadlineTimer deadline(WaitMs);
    for (;;) {
        const std::optional<FileId> id = idOf(path);
        if (!id) {
            m_state = State::NoFile;
            return;
        }
        auto found = holdings().find(*id);
        if (found == holdings().end()) {
            bool unlockable = false;
            const int file = openLocked(path, deadline, unlockable);
            if (file < 0) {
                m_state = unlockable ? State::Unlockable : State::NoFile;
                return;
            }
            // A replacement that was under way has put another file at the path meanwhile.
            if (idOf(file) != id || idOf(path) != id) {
                ::close(file);
                if (deadline.hasExpired())
                    throw Error(SQLITE_BUSY);
                QThread::msleep(RetryMs);
                continue;
            }
            found = holdings().emplace(*id, Holding{.file = file}).first;
        }

        Holding& holding = found->second;
        if (kind == Kind::Exclusive && holding.exclusives == 0 && !lock(holding.file, F_WRLCK)) {
            const int error = errno;
            if (holding.sharers == 0) {
                ::close(holding.file);
                holdings().erase(found);
            }
            if (error == EBADF) // opened only for reading
                throw Error(Error::NotWritable);
            if (heldByAnother(error))
                throw Error(SQLITE_BUSY);
            return;
        }
        ++(kind == Kind::Exclusive ? holding.exclusives : holding.sharers);
        m_state = State::Held;
        m_device = id->first;
        m_inode = id->second;
        return;
    }
#else
    Q_UNUSED(path); // no lock is taken
#endif
}

DatabaseLock::~DatabaseLock()
{
#ifdef F_OFD_SETLK
    if (m_state != State::Held)
        return;
    const std::scoped_lock guard(holdingsMutex());
    const auto found = holdings().find({dev_t(m_device), ino_t(m_inode)});
    Holding& holding = found->second;
    --(m_kind == Kind::Exclusive ? holding.exclusives : holding.sharers);
    if (holding.sharers + holding.exclusives == 0) {
        ::close(holding.file);
        holdings().erase(found);
    } else if (m_kind == Kind::Exclusive && holding.exclusives == 0) {
        lock(holding.file, F_RDLCK);
    }
#endif
}
