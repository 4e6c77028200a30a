/*
 * Passes each question about the file to an external program and hands on its printed lines as
 * they arrive. run() does the work, and linesOf() only gathers what it is handed. run() blocks its
 * caller, but wakes about every 50 ms to call m_meanwhile and look at the deadline. Lines may have
 * been handed over before a failure is thrown, so `take` must not treat them as final.
 */
#include "platform/JetTools.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

constexpr qint64 Megabyte = 1 << 20;
constexpr int PollMs = 50;

/// Far more than a sound file needs, even on a slow drive.
std::chrono::seconds timeLimit(qint64 fileSize)
{
    // A file of 100 MB gets 220 seconds, and one under half a megabyte just the 20.
    return std::chrono::seconds(20 + 2 * fileSize / Megabyte);
}

/// A chain of pages that loops would otherwise fill the whole memory within the time limit.
void limitMemory([[maybe_unused]] QProcess& process, [[maybe_unused]] qint64 fileSize)
{
#ifdef Q_OS_UNIX
    const auto bytes = rlim_t(256 * Megabyte + 4 * fileSize);
    // The modifier runs in the child before the program is loaded, so the limits do not touch this
    // process. It has to be set before start().
    process.setChildProcessModifier([bytes] {
        const rlimit memory{bytes, bytes};
        const rlimit noCoreFile{0, 0};
        ::setrlimit(RLIMIT_DATA, &memory);
        ::setrlimit(RLIMIT_CORE, &noCoreFile);
    });
#endif
}

/// Texts come as UTF-8 and numbers with a point, whatever the user's own settings are.
QProcessEnvironment toolEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.remove("MDBICONV");
    environment.remove("MDBOPTS");
    return environment;
}

} // namespace

JetTools::JetTools(const QString& path, std::function<void()> meanwhile)
    : m_file(path), m_meanwhile(std::move(meanwhile))
{
}

void JetTools::run(const QString& program, QStringList options, const QString& table,
                   const std::function<void(const QByteArray&)>& take) const
{
    // An absolute path cannot begin with a dash and be taken for an option.
    options << m_file.absoluteFilePath();
    if (!table.isEmpty())
        options << table;

    QProcess process; // kills the program when it goes
    process.setProcessEnvironment(toolEnvironment());
    limitMemory(process, m_file.size());
    process.start(QStandardPaths::findExecutable(program), options, QIODevice::ReadOnly);
    if (!process.waitForStarted())
        throw Error(NotInstalled, "Tiedoston lukemiseen tarvitaan mdbtools-paketin ohjelma " + program + '.');

    const QDeadlineTimer deadline(timeLimit(m_file.size()));
    do {
        process.waitForReadyRead(PollMs);
        while (process.canReadLine())
            take(process.readLine().trimmed());
        // Output on the error channel counts as damage even if the program would go on to end with
        // success. Throwing destroys `process`, which ends the child.
        if (deadline.hasExpired() || !process.readAllStandardError().isEmpty())
            throw damaged();
        m_meanwhile();
    } while (process.state() != QProcess::NotRunning || process.canReadLine());

    // Output left after the last line break means that a line was cut short.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !process.atEnd() ||
        !process.readAllStandardError().isEmpty())
        throw damaged();
}

QStringList JetTools::linesOf(const QString& program, const QStringList& options, const QString& table) const
{
    QStringList lines;
    run(program, options, table, [&](const QByteArray& line) { lines << QString::fromUtf8(line); });
    return lines;
}

Error JetTools::damaged()
{
    return Error(SQLITE_CORRUPT);
}
