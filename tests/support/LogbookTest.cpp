/*
 * Gives each test its own logbook, copied from the template into a temporary folder and opened,
 * with helpers that add rows to it. The helpers pass default columns and the caller's columns to
 * insert(), where the caller's win. Names that a row refers to are looked up by idOf(), which adds
 * those that are missing, so a test states only what matters to it.
 */
#include "support/LogbookTest.h"

#include "core/ModDateTime.h"
#include "platform/Files.h"

#include <QDir>

// The date is the first 10 characters and the time starts at index 11; the character between is
// skipped.
DateTime at(const QString& text)
{
    return YhdistaPvmJaKlo(text.left(10), text.mid(11));
}

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void makeFile(const QString& path, const QByteArray& contents)
{
    writeFile(path, [&](QIODevice& file) { file.write(contents); });
}

QString sampleFolder()
{
    const QDir samples(SAMPLE_LOGBOOKS);
    return samples.exists() ? samples.canonicalPath() + '/' : QString();
}

// The folder name has a space and a letter outside ASCII, so the paths of the test files carry
// both.
LogbookTest::LogbookTest()
    : folder(QDir::temp().filePath("tarvelo ä XXXXXX")),
      registry(path("settings.ini")),
      shared{dialogs, registry, OhjelmanHakemisto(), folder.path() + '/'}
{
    shared.KannanNimi = path("loki.mdb");
    settings.ViimeisinHakemisto = shared.tyohakemisto;
    copyDatabaseFile(shared.Pohja(), shared.KannanNimi);
    db.open(shared.KannanNimi);
    db.execute("PRAGMA synchronous = OFF"); // no test waits for the disk while it sets up its rows
}

int LogbookTest::idOf(Taulu table, const QString& name)
{
    if (const int id = HaeIDNimella(db, table, name))
        return id;
    // A lure needs more than a name, so addLure() makes it; that calls idOf() only for other
    // tables, which ends the recursion.
    if (table == Taulu::Vieheet)
        return addLure(name);
    const TaulunKentat& names = HaeTaulunKentat(table);
    insert(names.taulu, {{names.nimi, name}});
    return HaeIDNimella(db, table, name);
}

int LogbookTest::addLure(const QString& name, const Columns& columns)
{
    insert("Vieheet",
           {{"VieheenNimi", name},
            {"MalliID", idOf(Taulu::Mallit, "Vaappu")},
            {"SavyID", idOf(Taulu::Savyt, "Kirkas")},
            {"VaritysID", idOf(Taulu::Varitykset, "Hopea")},
            {"ValmistajaID", idOf(Taulu::Valmistajat, "Itse tehty")},
            {"Kaytossa", true}},
           columns);
    // The defaults may insert names of their own, but they are evaluated before the lure goes in,
    // so the last row is the lure.
    return db.scalar("SELECT last_insert_rowid()").toInt();
}

int LogbookTest::addTrip(const QString& start, const QString& end, const Columns& columns)
{
    insert("Reissut",
           {{"ReissunAlku", at(start)},
            {"ReissunLoppu", at(end)},
            {"VesistoID", idOf(Taulu::Vesistot, "Kotijärvi")},
            {"SaatilaID", idOf(Taulu::Saatilat, "Pilvinen")}},
           columns);
    return db.scalar("SELECT last_insert_rowid()").toInt();
}

void LogbookTest::addCatch(int trip, const Columns& columns)
{
    Columns defaults = {{"Avain", trip}, {"KalaID", idOf(Taulu::Kalat, "Hauki")}, {"Otettu", true}};
    // Looked up only when the caller gives no lure, because idOf() would otherwise add "Vakio" to
    // a logbook that should not have it.
    if (std::ranges::count(columns, "VieheID", &Columns::value_type::first) == 0)
        defaults.emplace_back("VieheID", idOf(Taulu::Vieheet, "Vakio"));
    insert("Tietueet", defaults, columns);
}

void LogbookTest::addBreak(int trip, const QString& start, const QString& end)
{
    insert("Tauot", {{"Avain", trip}, {"TaukoAlku", at(start)}, {"TaukoLoppu", at(end)}});
}

void LogbookTest::addCompanion(int trip, const QString& name)
{
    insert("MKaverit", {{"Avain", trip}, {"KaveriID", idOf(Taulu::Kaverit, name)}});
}

// Makes each such operation on the table fail, for instance "INSERT" on "Tauot". A TEMP trigger
// belongs to this connection, so writes through another one still succeed.
void LogbookTest::refuseWrites(const QString& operation, const QString& table)
{
    db.execute(
        QString("CREATE TEMP TRIGGER refuse%1%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(operation, table));
}

void LogbookTest::insert(const QString& table, const Columns& defaults, const Columns& columns)
{
    QMap<QString, Value> row;
    // The caller's columns come second and overwrite defaults of the same name. Keys and values
    // are then read from the same sorted map, which keeps names and placeholders in step.
    for (const Columns& given : {defaults, columns}) {
        for (const auto& [name, value] : given)
            row[name] = value;
    }
    db.execute("INSERT INTO " + table + " (" + row.keys().join(", ") + ") VALUES (" +
                   placeholders(row.size()) + ")",
               Values(row.begin(), row.end()));
}
