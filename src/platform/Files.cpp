#include "platform/Files.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QString asFolder(const QString& path)
{
    return QDir::toNativeSeparators(path.endsWith('/') ? path : path + '/');
}

/// The path with symbolic links followed, or as it is when there is no such file.
QString realPath(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

/// Whether the disk of `path` has no room left, when the failure itself does not tell.
bool hasNoRoom(const QString& path)
{
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return disk.isValid() && disk.bytesAvailable() == 0;
}

/// A full disk is told as such, since the user can mend it; any other failure as a file that cannot be
/// written.
Error cannotWrite(const QString& path, bool noRoom)
{
    if (noRoom)
        return Error(SQLITE_FULL);
    return {Error::NotWritable, "Tiedostoon '" + QDir::toNativeSeparators(path) + "' ei voi kirjoittaa."};
}

/// Passes each write on to the file, and fails one that the file takes only in part. That is how a disk that
/// fills up in the middle of a write shows: Qt then tells of the bytes written, and of no error.
class WholeWrites : public QIODevice {
public:
    explicit WholeWrites(QFileDevice& file) : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

    /// Whether a write fell short, and whether for want of room.
    bool fellShort() const { return m_fellShort; }
    bool lackedRoom() const { return m_lackedRoom; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_fellShort)
            return -1; // what follows would stand where the missing part should
        const qint64 written = m_file.write(data, size);
        if (written == size)
            return written;
        m_fellShort = true;
        m_lackedRoom = m_lackedRoom || lacksRoom(m_file);
        return -1;
    }

private:
    QFileDevice& m_file;
    bool m_fellShort = false;
    bool m_lackedRoom = false;
};

/// QSaveFile::commit() overlooks a failure of its own flush and sync, which is where a full disk shows.
void syncFile(QFileDevice& file)
{
    if (file.error() != QFileDevice::NoError || !file.flush())
        throw cannotWrite(file.fileName(), lacksRoom(file));
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        throw cannotWrite(file.fileName(), errno == ENOSPC || errno == EDQUOT || hasNoRoom(file.fileName()));
#endif
}

/// A rename outlives a power cut only once its folder is on the disk.
void syncFolderOf([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_UNIX
    if (const int folder = ::open(QFile::encodeName(QFileInfo(path).canonicalPath()), O_RDONLY);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
}

void replaceFile(const QString& path, const std::function<void(QIODevice&)>& write,
                 const std::function<void()>& beforeRename)
{
    QSaveFile file(path);
    if (QFile::exists(path) && !isWritable(path))
        throw cannotWrite(path, false);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotWrite(path, hasNoRoom(path));
    WholeWrites output(file);
    try {
        write(output);
    } catch (const Error&) {
        // Whatever the writer made of a write that found no room, the room is what is missing.
        if (output.lackedRoom())
            throw Error(SQLITE_FULL);
        throw;
    }
    // A writer may pay no heed to what its writes return.
    if (output.fellShort())
        throw cannotWrite(path, output.lackedRoom());
    syncFile(file);
    beforeRename();
    if (!file.commit())
        throw cannotWrite(path, lacksRoom(file));
    syncFolderOf(path);
}

void removeJournalsOf(const QString& database)
{
    for (const char* ending : {"-journal", "-wal", "-shm"})
        QFile::remove(realPath(database) + ending);
}

} // namespace

bool lacksRoom(const QFileDevice& file)
{
    if (file.error() == QFileDevice::ResourceError)
        return true;
#ifdef Q_OS_UNIX
    if (errno == ENOSPC || errno == EDQUOT)
        return true;
#endif
    return hasNoRoom(file.fileName());
}

QString OhjelmanHakemisto()
{
    return asFolder(QCoreApplication::applicationDirPath());
}

QString workFolderFor(const QString& programFolder)
{
    if (isWritable(programFolder))
        return programFolder;
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dataFolder);
    return asFolder(dataFolder);
}

QString HakemistoPolusta(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString folder = QFileInfo(path).absolutePath();
    return QDirIterator(folder, QDir::Files).hasNext() ? asFolder(folder) : QString();
}

bool isWritable(const QString& path)
{
    // The system lets root write anything; a file that nobody else may write is still meant to stay as it is.
    constexpr auto anyone = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const QFileInfo file(path);
    return file.isWritable() && (file.permissions() & anyone);
}

void writeFile(const QString& path, const std::function<void(QIODevice&)>& write)
{
    replaceFile(path, write, [] {});
}

void copyDatabaseFile(const QString& source, const QString& target)
{
    const auto copy = [&](QIODevice& output) {
        constexpr qint64 pieceSize = 1 << 20;
        QFile input(source);
        input.open(QIODevice::ReadOnly);
        while (input.error() == QFile::NoError && !input.atEnd())
            output.write(input.read(pieceSize));
        if (input.error() != QFile::NoError)
            throw Error(SQLITE_IOERR, "Tiedostoa '" + QDir::toNativeSeparators(source) + "' ei voi lukea.");
    };
    replaceFile(target, copy, [&] { removeJournalsOf(target); });
}

void removeDatabaseFile(const QString& path)
{
    removeJournalsOf(path);
    QFile::remove(path);
}

void createFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw cannotWrite(path, lacksRoom(file));
}

void emptyDatabaseFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.resize(0))
        throw cannotWrite(path, false);
    removeJournalsOf(path);
}
