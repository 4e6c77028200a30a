/*
 * Runs SQL through SQLiteCpp and carries cells both ways between SQLite's types and Value. A
 * caller binds parameters, then steps and reads cells, or leaves the stepping to execute() or
 * fetchAll(). Date-times are stored as text, so the constructor notes which columns are declared
 * DATETIME, and value() tries to read a moment only from those. Failures in preparing, binding and
 * stepping leave as Error.
 */
#include "platform/Statement.h"

#include "platform/SqliteCall.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace {

// Case is ignored, but the whole type must match: "datetime" counts, DATE and TIMESTAMP do not.
bool isDeclaredDateTime(const SQLite::Statement& statement, int column)
{
    try {
        return qstricmp(statement.getColumnDeclaredType(column), "DATETIME") == 0;
    } catch (const SQLite::Exception&) {
        return false; // an expression has no declared type
    }
}

// `index` counts from 1, as SQLite numbers its parameters. SQLiteCpp's bind() copies texts and
// bytes, so the temporaries made here need not outlive the call.
void bindValue(SQLite::Statement& statement, int index, const Value& value)
{
    switch (value.type()) {
    case Value::Type::Null:
        return statement.bind(index);
    case Value::Type::Integer:
        return statement.bind(index, int64_t(value.toInt64()));
    case Value::Type::Real:
        return statement.bind(index, value.toDouble());
    case Value::Type::DateTime:
        return statement.bind(index, toStoredText(value.toDateTime()));
    case Value::Type::Text:
        return statement.bind(index, value.toText().toStdString());
    case Value::Type::Blob:
        const QByteArray bytes = value.toBlob();
        return statement.bind(index, bytes.constData(), int(bytes.size()));
    }
}

} // namespace

Statement::Statement(SQLite::Database& database, const QString& sql)
    : m_statement(
          sqliteCall([&] { return std::make_unique<SQLite::Statement>(database, sql.toStdString()); }))
{
    for (int column = 0; column < m_statement->getColumnCount(); ++column)
        m_holdsDateTimes.push_back(isDeclaredDateTime(*m_statement, column));
}

Statement::Statement(Statement&&) noexcept = default;

Statement::~Statement() = default;

void Statement::bind(const Values& parameters)
{
    // SQLite takes no new parameters while a statement is under way, so the reset comes first. It
    // also repeats the error of a failed run; tryReset() returns that instead of throwing, so an
    // old failure does not stop the new run. A reset clears no parameters: a shorter list leaves
    // the remaining ones with their earlier values.
    m_statement->tryReset();
    sqliteCall([&] {
        int index = 0;
        for (const Value& parameter : parameters)
            bindValue(*m_statement, ++index, parameter);
    });
}

int Statement::execute(const Values& parameters)
{
    bind(parameters);
    return sqliteCall([&] { return m_statement->exec(); });
}

// After it has given false, bind() must start the statement over before the next call.
bool Statement::step()
{
    return sqliteCall([&] { return m_statement->executeStep(); });
}

Value Statement::value(int column) const
{
    const SQLite::Column cell = m_statement->getColumn(column);
    // SQLite types each cell, not the column, so the rows of one column may give different types.
    switch (cell.getType()) {
    case SQLITE_INTEGER:
        return qint64(cell.getInt64());
    case SQLITE_FLOAT:
        return cell.getDouble();
    case SQLITE_TEXT: {
        const char* text = cell.getText();
        const int size = cell.getBytes();
        // A text that cannot be read as a moment falls through and comes out as Text, so its
        // content is not lost.
        if (m_holdsDateTimes[column]) {
            if (const auto moment = fromStoredText({text, size_t(size)}))
                return *moment;
        }
        return QString::fromUtf8(text, size);
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(cell.getBlob());
        // Copies the bytes, as SQLite's pointer holds only until the next step.
        return QByteArray(bytes, cell.getBytes());
    }
    default:
        return {};
    }
}

qint64 Statement::integer(int column) const
{
    // SQLite converts here, and cuts decimals off: 2.7 gives 2, where value(column).toInt64()
    // rounds to 3.
    return m_statement->getColumn(column).getInt64();
}

Result Statement::fetchAll()
{
    QStringList names;
    for (int column = 0; column < m_statement->getColumnCount(); ++column)
        names << m_statement->getColumnName(column);

    // The names are set before any row is read, so a result without rows still has its columns.
    Result result(names);
    Values row(names.size());
    // Steps before reading, so a row that the caller has already stepped to is not included.
    while (step()) {
        for (int column = 0; column < names.size(); ++column)
            row[column] = value(column);
        result.append(row);
    }
    return result;
}
