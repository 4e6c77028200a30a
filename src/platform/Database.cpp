/*
 * Runs SQL on one SQLite file through a connection that exists only while a file is open. Opening
 * takes the shared file lock, opens the file, reads its sort order from `user_version`, and then
 * registers the collations that queries name. Queries and statements reach SQLite through
 * connection(), which throws when nothing is open. Blobs are copied piece by piece through one
 * shared loop, and writing one runs in a transaction, so a failure part way leaves the old bytes
 * in place.
 */
#include "platform/Database.h"

#include "platform/DatabaseLock.h"
#include "platform/Files.h"
#include "platform/SqliteCall.h"

#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace {

constexpr int BusyTimeoutMs = 1000;
constexpr int BlobPieceSize = 16384;

// SQLite counts text in bytes, so 6 bytes make a view of 3 UTF-16 units. The view borrows SQLite's
// memory and must not outlive the comparison.
QStringView utf16(const void* text, int bytes)
{
    return {static_cast<const char16_t*>(text), bytes / 2};
}

int compareCaseless(void*, int aBytes, const void* a, int bBytes, const void* b)
{
    return utf16(a, aBytes).compare(utf16(b, bBytes), Qt::CaseInsensitive);
}

int compareByAlphabet(void* order, int aBytes, const void* a, int bBytes, const void* b)
{
    return static_cast<const SortOrder*>(order)->compare(utf16(a, aBytes), utf16(b, bBytes));
}

// Only a file can be found full; for another kind of device the answer is false.
bool foundNoRoom(const QIODevice& output)
{
    const auto* file = qobject_cast<const QFileDevice*>(&output);
    return file && lacksRoom(*file);
}

/// Opens the blob, and calls `copy` with a buffer and an offset for each piece of it in turn.
void forEachPiece(SQLite::Database& database, const Database::Cell& cell, bool writable,
                  const std::function<int(sqlite3_blob*, char* piece, int size, int offset)>& copy)
{
    sqliteCall([&] {
        sqlite3_blob* blob = nullptr;
        database.check(sqlite3_blob_open(database.getHandle(), "main", qUtf8Printable(cell.table),
                                         qUtf8Printable(cell.column), cell.rowid, writable, &blob));
        // Closes the blob also when `copy` or a check throws half way.
        const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> closer(blob, sqlite3_blob_close);
        const int size = sqlite3_blob_bytes(blob);
        char piece[BlobPieceSize];
        // A blob of 40000 bytes goes in pieces of 16384, 16384 and 7232 bytes, at offsets 0, 16384
        // and 32768. For an empty blob `copy` is not called.
        for (int offset = 0; offset < size; offset += BlobPieceSize)
            database.check(copy(blob, piece, std::min(BlobPieceSize, size - offset), offset));
    });
}

} // namespace

struct Database::Connection {
    Connection(const QString& path, int flags)
        : lock(path, DatabaseLock::Kind::Shared),
          database(path.toStdString(), flags | SQLite::OPEN_NOMUTEX, BusyTimeoutMs),
          sortOrder(database.execAndGet("PRAGMA user_version").getInt())
    {
        // SQLite keeps foreign keys and the cache size per connection, so they are set at each
        // opening. A negative cache size counts KiB: 49152 KiB are 48 MiB.
        database.exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; PRAGMA cache_size = -49152");
        addCollation("caseless", compareCaseless);
        // Without the collation, a query that sorts text fails with Error::UnknownSortOrder.
        if (sortOrder.isKnown())
            addCollation("alphabet", compareByAlphabet);
    }

    void addCollation(const char* name, int (*compare)(void*, int, const void*, int, const void*))
    {
        // SQLITE_UTF16_ALIGNED makes SQLite pass text that utf16() can read in place. SQLite keeps
        // the pointer to `sortOrder`, so a Connection must stay at its address; moving a Database
        // moves only the pointer to it.
        database.check(
            sqlite3_create_collation(database.getHandle(), name, SQLITE_UTF16_ALIGNED, &sortOrder, compare));
    }

    // Taken before the file is opened, so that a replacement under way is over, and its file is opened.
    DatabaseLock lock;
    // Destroyed before `lock`, so the file is closed while the lock is still held.
    SQLite::Database database;
    SortOrder sortOrder;
};

Database::Database() = default;

// With pages of 4096 bytes, a file of 10000 bytes leaves a remainder of 1808 and is refused as
// corrupt. A throw from here on closes the connection again.
Database::Database(const QString& path, Access access)
{
    // An absolute path is never taken for a URI or for ":memory:".
    const QFileInfo file(path);
    const int flags = access == Access::ReadWrite ? SQLite::OPEN_READWRITE : SQLite::OPEN_READONLY;
    m_connection = sqliteCall([&] { return std::make_unique<Connection>(file.absoluteFilePath(), flags); });

    // SQLite itself does not notice a file that is cut within its last page.
    if (file.size() % scalar("PRAGMA page_size").toInt64() != 0)
        throw Error(SQLITE_CORRUPT);

    // Writing needs the folder too, for the journal.
    if (access == Access::ReadWrite && !(isWritable(path) && isWritable(file.canonicalPath())))
        throw Error(Error::NotWritable);
}

Database::Database(Database&&) noexcept = default;

Database& Database::operator=(Database&&) noexcept = default;

Database::~Database() = default;

Database Database::temporary()
{
    Database database;
    // SQLite takes the empty name for a private temporary database. No file has that name, so no
    // lock is held.
    database.m_connection = sqliteCall(
        [] { return std::make_unique<Connection>("", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE); });
    return database;
}

void Database::open(const QString& path, Access access)
{
    // The old connection goes first, so if opening `path` fails, the object is left closed.
    close();
    *this = Database(path, access);
}

void Database::close()
{
    m_connection.reset();
}

Statement Database::prepare(const QString& sql, const Values& parameters) const
{
    Statement statement(connection().database, sql);
    statement.bind(parameters);
    return statement;
}

Result Database::query(const QString& sql, const Values& parameters) const
{
    return prepare(sql, parameters).fetchAll();
}

// Steps only once, so later rows are not fetched.
Value Database::scalar(const QString& sql, const Values& parameters) const
{
    Statement statement = prepare(sql, parameters);
    return statement.step() ? statement.value(0) : Value();
}

int Database::execute(const QString& sql, const Values& parameters)
{
    return prepare(sql).execute(parameters);
}

void Database::transaction(const std::function<void()>& work)
{
    SQLite::Database& database = connection().database;
    // Autocommit is off inside a transaction. The joined work is then committed or rolled back by
    // the outermost call, so an exception from it must reach that call for its writes to be
    // undone.
    if (!sqlite3_get_autocommit(database.getHandle()))
        return work();

    // IMMEDIATE takes the write lock at the start, so a busy database fails here, before `work`
    // has run. Nothing needs rolling back yet, hence its place outside the `try`.
    execute("BEGIN IMMEDIATE");
    try {
        work();
        // A COMMIT that fails can leave the transaction open, so it too must lead to the ROLLBACK.
        execute("COMMIT");
    } catch (...) {
        // tryExec() returns its status instead of throwing, which lets the first exception go on
        // to the caller.
        database.tryExec("ROLLBACK"); // after some failures SQLite has rolled back already
        throw;
    }
}

void Database::readBlob(const Cell& cell, QIODevice& output) const
{
    forEachPiece(connection().database, cell, false,
                 [&](sqlite3_blob* blob, char* piece, int size, int offset) {
                     const int status = sqlite3_blob_read(blob, piece, size, offset);
                     if (status == SQLITE_OK && output.write(piece, size) != size)
                         throw Error(foundNoRoom(output) ? SQLITE_FULL : SQLITE_IOERR);
                     return status;
                 });
}

void Database::writeBlob(const Cell& cell, QIODevice& input)
{
    const auto copy = [&](sqlite3_blob* blob, char* piece, int size, int offset) {
        // `input` must stand at its start: size() counts the whole file, so one already read in
        // part runs short and the write is rolled back.
        if (input.read(piece, size) != size)
            throw Error(SQLITE_IOERR);
        return sqlite3_blob_write(blob, piece, size, offset);
    };
    transaction([&] {
        const QString resize = "UPDATE %1 SET %2 = zeroblob(?) WHERE rowid = ?";
        // SQLite's blob writing cannot change a blob's length, so the cell first gets as many zero
        // bytes as the input has. Both names go into one arg() call, so a `%2` within a table's
        // name is not replaced.
        execute(resize.arg(quotedName(cell.table), quotedName(cell.column)), {input.size(), cell.rowid});
        forEachPiece(connection().database, cell, true, copy);
    });
}

QStringList Database::tables() const
{
    QStringList names;
    for (const Row table : query("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        names << table[0].toText();
    return names;
}

const SortOrder& Database::sortOrder() const
{
    return connection().sortOrder;
}

// Must be called outside a transaction, as SQLite refuses VACUUM within one.
void Database::compactInto(const QString& path, int languageId)
{
    // A write of another program that is under way would be lost with the file that the copy replaces.
    transaction([] {});
    execute("VACUUM INTO ?", {QFileInfo(path).absoluteFilePath()});
    // The sort order is read when a connection opens, so the new one applies from the copy's next
    // opening.
    Database(path).execute("PRAGMA user_version = " + QString::number(languageId)); // takes no parameter
}

Database::Connection& Database::connection() const
{
    if (!m_connection)
        throw Error(SQLITE_MISUSE);
    return *m_connection;
}

QString quotedName(QString name)
{
    // `a"b` becomes `"a""b"`.
    return '"' + name.replace('"', "\"\"") + '"';
}

// A count of 0 gives an empty text.
QString placeholders(qsizetype count)
{
    return QStringList(count, "?").join(", ");
}
