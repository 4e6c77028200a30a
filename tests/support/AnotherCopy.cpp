#include "support/AnotherCopy.h"

#ifdef Q_OS_LINUX

#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

AnotherCopy::AnotherCopy(const QString& file, DatabaseLock::Kind kind)
{
    int ready[2];
    int stop[2];
    if (::pipe(ready) != 0 || ::pipe(stop) != 0)
        throw std::runtime_error("no pipe");
    m_child = ::fork();
    if (m_child == 0) {
        ::close(ready[0]);
        ::close(stop[1]);
        try {
            const DatabaseLock lock(file, kind);
            ::write(ready[1], "y", 1);
            char end = 0;
            ::read(stop[0], &end, 1); // until the test lets go, or ends
        } catch (...) {
            ::write(ready[1], "n", 1);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(stop[0]);
    m_stop = stop[1];
    char held = 0;
    const bool told = ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
    if (!told || held != 'y') {
        end();
        throw std::runtime_error("the other copy could not lock " + file.toStdString());
    }
}

AnotherCopy::~AnotherCopy()
{
    end();
}

void AnotherCopy::end()
{
    if (m_child <= 0)
        return;
    ::close(m_stop);
    ::waitpid(m_child, nullptr, 0);
    m_child = 0;
}

#endif
