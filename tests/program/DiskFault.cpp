/*
 * Defines write, pwrite64, fsync, fdatasync, unlink and rename in place of the C library's and
 * reports their calls to the living DiskFault, if there is one. Writes pass through watchedWrite,
 * which counts first and then asks whether to refuse. The sync calls are counted and go no
 * further; the others are passed on to the library.
 */
#include "program/DiskFault.h"

#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The C library's calls have no other way to find it.
DiskFault* current = nullptr;

// The first argument only gives the type. RTLD_NEXT passes over the definition in this executable,
// without which the wrapper would call itself.
template <class Function>
Function* original(Function*, const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool isWatched(int file)
{
    struct stat status;
    // Writes to the standard streams, pipes and sockets are not counted, so test output does not
    // shift the call numbers.
    return current && file > STDERR_FILENO && fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

/// `write` takes the number of bytes to write.
ssize_t watchedWrite(int file, size_t size, const std::function<ssize_t(size_t)>& write)
{
    if (isWatched(file)) {
        current->count([&] { write(size / 2); });
        if (current->refusesWrite(file)) {
            // takesPart comes first because it also uses up the partial write: a single byte
            // arriving then is refused, and so is every later write.
            if (current->takesPart() && size > 1)
                return write(size / 2);
            errno = ENOSPC;
            return -1;
        }
    }
    return write(size);
}

void countCall()
{
    if (current)
        current->count();
}

} // namespace

DiskFault::DiskFault(Kind kind, int faultyCall) : m_kind(kind), m_callsLeft(faultyCall)
{
    current = this;
}

DiskFault::~DiskFault()
{
    current = nullptr;
}

void DiskFault::count(const std::function<void()>& lastAct)
{
    // With a faultyCall of 3, the third call brings the count to 0. It goes on below 0, which
    // refusesWrite takes as still full.
    if (--m_callsLeft == 0 && m_kind == Kind::Kill) {
        lastAct();
        raise(SIGKILL);
    }
}

bool DiskFault::refusesWrite(int file)
{
    if (m_callsLeft > 0)
        return false;
    const QString path = QFileInfo(QString("/proc/self/fd/%1").arg(file)).symLinkTarget();
    if (!m_refusedFiles.contains(path))
        m_refusedFiles << path;
    return true;
}

extern "C" {

ssize_t write(int file, const void* bytes, size_t size)
{
    return watchedWrite(file, size, [&](size_t part) { return original(write, "write")(file, bytes, part); });
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset)
{
    return watchedWrite(
        file, size, [&](size_t part) { return original(pwrite64, "pwrite64")(file, bytes, part, offset); });
}

// A killed process loses nothing that it has written, so the tests need not wait for the disk.
int fsync(int)
{
    countCall();
    return 0;
}

int fdatasync(int)
{
    countCall();
    return 0;
}

int unlink(const char* path) noexcept
{
    countCall();
    return original(unlink, "unlink")(path);
}

int rename(const char* from, const char* to) noexcept
{
    countCall();
    return original(rename, "rename")(from, to);
}

} // extern "C"
