#pragma once

#include "platform/DatabaseLock.h"

#ifdef Q_OS_LINUX

#include <sys/types.h>

/// Another copy of the program, in a child process, that holds a file as its connection to a logbook does, or
/// as its replacement of the file does, until it is destroyed. The child shares whatever the test holds when
/// it starts, so the test should hold nothing of the file then.
class AnotherCopy {
public:
    AnotherCopy(const QString& file, DatabaseLock::Kind kind);
    ~AnotherCopy();
    Q_DISABLE_COPY_MOVE(AnotherCopy)

private:
    void end();

    pid_t m_child = 0;
    int m_stop = -1;
};

#endif
