#pragma once

#include "platform/DatabaseLock.h"
#include "support/ChildProcess.h"

#ifdef Q_OS_LINUX

#include <optional>

/// Another copy of the program, in a child process, that holds a file as its connection to a logbook does, or
/// as its replacement of the file does, until it is destroyed. The child shares whatever the test holds when
/// it starts, so the test should hold nothing of the file then.
class AnotherCopy {
public:
    AnotherCopy(const QString& file, DatabaseLock::Kind kind);
    ~AnotherCopy();
    Q_DISABLE_COPY_MOVE(AnotherCopy)

private:
    std::optional<ChildProcess> m_child;
};

#endif
