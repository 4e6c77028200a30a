#pragma once

#include "core/Taulut.h"
#include "core/Yhteiset.h"
#include "support/FakeDialogs.h"
#include "support/Printers.h"

#include <QTemporaryDir>

/// "05.06.2000 18:00" as a date-time.
DateTime at(const QString& text);

/// Empty when the file cannot be read.
QByteArray contentsOf(const QString& path);
void makeFile(const QString& path, const QByteArray& contents);

/// The folder of the sample logbooks beside the project, ending in a separator; empty when it is absent.
QString sampleFolder();

/// A test with a new logbook open in a temporary folder, settings of its own and recorded dialogs.
class LogbookTest : public testing::Test {
protected:
    /// Column names with their values.
    using Columns = std::vector<std::pair<QString, Value>>;

    LogbookTest();

    /// A path in the test's own folder, whose name has a blank and an ä.
    QString path(const QString& name) const { return folder.filePath(name); }

    /// The ID of a lookup value, which is added if the table lacks it.
    int idOf(Taulu table, const QString& name);

    /// These give the new row's key. `columns` add to the defaults or replace them.
    int addLure(const QString& name, const Columns& columns = {});
    int addTrip(const QString& start, const QString& end, const Columns& columns = {});

    /// By default a kept pike without a time, on the lure "Vakio".
    void addCatch(int trip, const Columns& columns = {});
    void addBreak(int trip, const QString& start, const QString& end);
    void addCompanion(int trip, const QString& name);

    /// From now on, an INSERT, UPDATE or DELETE on the table fails.
    void refuseWrites(const QString& operation, const QString& table);

    /// The query's rows as rowsOf() writes them.
    QStringList rows(const QString& sql) const { return rowsOf(db.query(sql)); }
    int count(const QString& table) const { return db.scalar("SELECT count(*) FROM " + table).toInt(); }

    QTemporaryDir folder;
    FakeDialogs dialogs;
    Registry registry;
    Yhteiset shared;
    Database& db = shared.Tietokanta;
    Asetukset& settings = shared.asetukset;

private:
    void insert(const QString& table, const Columns& defaults, const Columns& columns = {});
};
