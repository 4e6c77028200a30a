#pragma once

#include "platform/Result.h"

#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

/// A prepared statement, for running the same SQL many times or for reading rows without keeping them.
/// Database::prepare() makes one, and it must be gone before its database closes.
class Statement {
public:
    Statement(SQLite::Database& database, const QString& sql);
    Statement(Statement&&) noexcept;
    ~Statement();

    /// Starts over, with `parameters` in place of the question marks.
    void bind(const Values& parameters);

    /// Runs a statement that gives no rows, and tells how many rows it changed.
    int execute(const Values& parameters = {});

    /// Moves to the next row; false after the last.
    bool step();

    /// A cell of the current row. Text in a column declared DATETIME comes as a date-time.
    Value value(int column) const;

    /// The cell as a number, 0 for Null, without the cost of a Value.
    qint64 integer(int column) const;

    /// The rows not yet read.
    Result fetchAll();

private:
    std::unique_ptr<SQLite::Statement> m_statement;
    std::vector<bool> m_holdsDateTimes;
};
