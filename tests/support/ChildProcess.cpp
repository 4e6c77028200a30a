/*
 * Forks a child joined to the test by two pipes and keeps the test's end of each. A positive
 * m_child means that the child has not been waited for; wait() then sets it to 0, which turns
 * later kill() and wait() calls into no-ops.
 */
#include "support/ChildProcess.h"

#ifdef Q_OS_LINUX

#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(const std::function<int(int toTest, int fromTest)>& work)
{
    int toTest[2];
    int fromTest[2];
    if (::pipe(toTest) != 0 || ::pipe(fromTest) != 0)
        throw std::runtime_error("no pipe");
    m_child = ::fork();
    if (m_child < 0)
        throw std::runtime_error("no child process");
    // The child must close its copy of the test's writing end, or its own read would never see the
    // end.
    if (m_child == 0) {
        ::close(toTest[0]);
        ::close(fromTest[1]);
        ::_exit(work(toTest[1], fromTest[0]));
    }
    ::close(toTest[1]);
    ::close(fromTest[0]);
    m_reads = toTest[0];
    m_writes = fromTest[1];
}

ChildProcess::~ChildProcess()
{
    kill();
    ::close(m_reads);
    closeWrites();
}

void ChildProcess::closeWrites()
{
    if (m_writes >= 0)
        ::close(m_writes);
    // Keeps the destructor from closing the same descriptor twice.
    m_writes = -1;
}

void ChildProcess::kill()
{
    if (hasEnded())
        return;
    ::kill(m_child, SIGKILL);
    wait();
}

bool ChildProcess::wait()
{
    if (hasEnded())
        return false;
    int status = 0;
    ::waitpid(m_child, &status, 0);
    m_child = 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#endif
