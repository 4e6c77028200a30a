/*
 * Forks a child that takes a DatabaseLock and reports 'y' or 'n' through a pipe; the constructor
 * returns only once the lock is held, and the destructor releases it by ending the child.
 */
#include "support/AnotherCopy.h"

#ifdef Q_OS_LINUX

#include <stdexcept>
#include <unistd.h>

AnotherCopy::AnotherCopy(const QString& file, DatabaseLock::Kind kind)
{
    m_child.emplace([&](int toTest, int fromTest) {
        try {
            const DatabaseLock lock(file, kind);
            ::write(toTest, "y", 1);
            char end = 0;
            ::read(fromTest, &end, 1); // until the test lets go, or ends
        } catch (...) {
            ::write(toTest, "n", 1);
        }
        return 0;
    });
    char held = 0;
    if (::read(m_child->reads(), &held, 1) != 1 || held != 'y') {
        m_child.reset();
        throw std::runtime_error("the other copy could not lock " + file.toStdString());
    }
}

AnotherCopy::~AnotherCopy()
{
    // Must precede wait(), since the end of this pipe is what lets the child leave its read.
    m_child->closeWrites();
    m_child->wait();
}

#endif
