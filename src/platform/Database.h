#pragma once

#include "platform/SortOrder.h"
#include "platform/Statement.h"

#include <functional>
#include <memory>

class QIODevice;

/// A connection to one SQLite file, or to none. Every failure is thrown as an Error.
///
/// Queries may name two collations, neither of which minds case: `COLLATE alphabet` sorts by the file's
/// sort order, and `COLLATE caseless` compares for equality (ä equals Ä, but not a).
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    Database();
    explicit Database(const QString& path, Access access = Access::ReadWrite);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    /// A database without a name, which is gone when it closes.
    static Database temporary();

    /// Closes the file that was open and opens `path`. It neither creates nor changes the file.
    void open(const QString& path, Access access = Access::ReadWrite);
    void close();
    bool isOpen() const { return m_connection != nullptr; }

    Statement prepare(const QString& sql, const Values& parameters = {}) const;
    Result query(const QString& sql, const Values& parameters = {}) const;

    /// The first cell of the first row, or Null when there is no row.
    Value scalar(const QString& sql, const Values& parameters = {}) const;

    /// Runs a statement that gives no rows, and tells how many rows it changed.
    int execute(const QString& sql, const Values& parameters = {});

    /// Stores all that `work` writes or, if it throws, nothing. Inside another transaction it joins that one.
    void transaction(const std::function<void()>& work);

    /// One cell of a table.
    struct Cell {
        QString table;
        QString column;
        qint64 rowid;
    };

    /// These copy the bytes of a blob to or from an open file in small pieces, never holding them all.
    void readBlob(const Cell& cell, QIODevice& output) const;
    void writeBlob(const Cell& cell, QIODevice& input);

    QStringList tables() const;
    const SortOrder& sortOrder() const;

    /// Writes a compacted copy, sorted by `languageId`, to a path where there is no file.
    void compactInto(const QString& path, int languageId);

private:
    struct Connection;
    Connection& connection() const;

    std::unique_ptr<Connection> m_connection;
};

/// A table's or column's name as it is written in SQL, whatever characters it holds.
QString quotedName(QString name);

/// "?, ?, ?" for `count` parameters.
QString placeholders(qsizetype count);
