/*
 * Recognises a Jet file by its first bytes and copies the wanted tables into a temporary SQLite
 * database, reading them through the mdb command-line tools. For each table the schema gives the
 * columns, the table is created, and the JSON lines are then streamed into one prepared insert.
 * The column list ties these steps together: its order is that of the table, the placeholders and
 * each row's values. Output that cannot be understood, or a row count that does not agree, is
 * thrown as JetTools::damaged().
 */
#include "platform/Jet.h"

#include "platform/JetTools.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

struct Column {
    QString name;
    QString jetType;

    bool holdsText() const { return jetType == "Text" || jetType == "Memo"; }
    bool holdsDateTimes() const { return jetType == "DateTime"; }

    /// Numbers and bytes need no declared type: they are kept as they come.
    QString definition() const
    {
        return quotedName(name) + (holdsText() ? " TEXT" : holdsDateTimes() ? " DATETIME" : "");
    }
};

QList<Column> columnsOf(const JetTools& tools, const QString& table)
{
    // A line such as "[Hinta] Single" gives the name Hinta and the type Single; a line that does
    // not start with a bracket is passed over. Only the first word of a type is kept.
    static const QRegularExpression definition(R"(^\[(.+)\]\s+(\w+))");
    QList<Column> columns;
    for (const QString& line : tools.linesOf("mdb-schema", {"--no-indexes", "--no-relations", "-T", table})) {
        if (const auto match = definition.match(line); match.hasMatch())
            columns << Column{match.captured(1), match.captured(2)};
    }
    if (columns.isEmpty())
        throw JetTools::damaged();
    return columns;
}

qint64 rowCountOf(const JetTools& tools, const QString& table)
{
    bool ok = false;
    // Empty output or more than one number fails the conversion, so neither passes for a count.
    const qint64 count = tools.linesOf("mdb-count", {}, table).join(' ').toLongLong(&ok);
    if (!ok)
        throw JetTools::damaged();
    return count;
}

Value numberOf(const QJsonValue& cell, const Column& column)
{
    const double number = cell.toDouble();
    // toInteger() gives 0 for a number with a fraction, so 5.0 is kept as the integer 5 while 7.3
    // goes on as a double.
    if (number == double(cell.toInteger()))
        return cell.toInteger();
    // A single-precision 7.3 is printed as 7.3000002.
    return column.jetType == "Single" ? QString::number(number, 'g', 7).toDouble() : number;
}

Value valueOf(const QJsonValue& cell, const Column& column)
{
    // Text comes before the test for a missing cell, so an absent text becomes an empty string and
    // an absent cell of another type an empty Value.
    if (column.holdsText())
        return cell.toString();
    if (cell.isUndefined())
        return {};
    if (cell.isDouble())
        return numberOf(cell, column);
    if (cell.isObject())
        return QByteArray::fromBase64(cell[u"$binary"].toString().toLatin1());
    const Value text = cell.toString();
    return column.holdsDateTimes() ? text.toDateTime() : text;
}

Values rowOf(const QByteArray& line, const QList<Column>& columns)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        throw JetTools::damaged();
    const QJsonObject cells = document.object();
    Values row;
    // The schema's order is followed, since QJsonObject sorts its keys; a cell left out of the
    // line still takes its place in the row.
    for (const Column& column : columns)
        row.push_back(valueOf(cells[column.name], column));
    return row;
}

void loadTable(const JetTools& tools, const QString& table, Database& database)
{
    const QList<Column> columns = columnsOf(tools, table);
    QStringList definitions;
    for (const Column& column : columns)
        definitions << column.definition();
    // The table must exist before the insert below can be prepared.
    database.execute("CREATE TABLE " + quotedName(table) + " (" + definitions.join(", ") + ")");
    Statement insert = database.prepare("INSERT INTO " + quotedName(table) + " VALUES (" +
                                        placeholders(columns.size()) + ")");

    // The reader passes over a damaged page in silence; only the table's own count shows the loss.
    qint64 rowsLeft = rowCountOf(tools, table);
    const QString stored = "%Y-%m-%d %H:%M:%S";
    tools.run("mdb-json", {"-D", stored, "-T", stored}, table, [&](const QByteArray& line) {
        // With a count of 3, a fourth line brings this to -1 and stops before it is inserted; too
        // few lines leave it above 0 after the run.
        if (--rowsLeft < 0)
            throw JetTools::damaged();
        insert.execute(rowOf(line, columns));
    });
    if (rowsLeft != 0)
        throw JetTools::damaged();
}

} // namespace

bool isJetFile(const QString& path)
{
    // The length is given because the signature holds zero bytes, at the first of which a plain
    // literal would end.
    const QByteArray signature("\0\1\0\0Standard Jet DB", 19);
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) &&
           file.read(signature.size()) == signature;
}

QStringList jetTables(const QString& path)
{
    return JetTools(path, [] {}).linesOf("mdb-tables", {"-1"});
}

Database loadJetFile(const QString& path, const QStringList& wanted, const std::function<void()>& meanwhile)
{
    const JetTools tools(path, meanwhile);
    Database database = Database::temporary();
    database.transaction([&] {
        for (const QString& table : jetTables(path)) {
            // A wanted name that the file lacks is passed over without an error.
            if (wanted.contains(table, Qt::CaseInsensitive))
                loadTable(tools, table, database);
        }
    });
    return database;
}
