#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX

#include <functional>
#include <sys/types.h>

/// A child process, forked from the test, that runs `work` with a pipe to the test and one from it, and ends
/// with the number that `work` returns. The child has a copy of everything that the test holds then.
class ChildProcess {
public:
    /// `work` writes to the test on `toTest` and reads from it on `fromTest`.
    explicit ChildProcess(const std::function<int(int toTest, int fromTest)>& work);
    /// Kills the child if it still runs.
    ~ChildProcess();
    Q_DISABLE_COPY_MOVE(ChildProcess)

    /// What the child writes.
    int reads() const { return m_reads; }
    /// What the child reads.
    int writes() const { return m_writes; }
    /// The child then reads the end of what the test writes.
    void closeWrites();

    void kill();
    /// Waits for the child to end, and tells whether it ended with 0.
    bool wait();
    bool hasEnded() const { return m_child <= 0; }

private:
    pid_t m_child = 0;
    int m_reads = -1;
    int m_writes = -1;
};

#endif
