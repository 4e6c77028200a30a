/*
 * Builds a logbook in the old table layout for tests. A script makes the tables and a few named
 * rows, then recursive queries compute trips, catches, breaks and companions from their row
 * numbers, so equal arguments give equal rows. It all runs in one transaction on a file emptied
 * beforehand.
 */
#include "support/OldLogbook.h"

#include "support/LogbookTest.h"

namespace {

// Split at each semicolon when it is run, so no text in it may hold one. The last statement goes
// without, as it would leave an empty statement behind.
constexpr const char* Script = R"(
    CREATE TABLE Kalat (Kala TEXT);
    CREATE TABLE Säätila (Säätila TEXT);
    CREATE TABLE Sävy (Sävy TEXT);
    CREATE TABLE Väritys (Väritys TEXT);
    CREATE TABLE Malli (Malli TEXT);
    CREATE TABLE Valmistaja (Valmistaja TEXT);
    CREATE TABLE Vesistöt (Vesistö TEXT);
    CREATE TABLE Kaverit (KaverinNimi TEXT);
    CREATE TABLE Vieheet (VieheenNimi TEXT, Malli TEXT, Väritys TEXT, Sävy TEXT, Valmistaja TEXT, Pituus,
                          Muuta TEXT);
    CREATE TABLE Reissut (Avain, Pvm DATETIME, Vesistö TEXT, Säätila TEXT, Lämpötila, Alku DATETIME,
                          Loppu DATETIME, Muuta TEXT);
    CREATE TABLE Tietueet (Nro, Avain, Klo DATETIME, Kala TEXT, Viehe TEXT, Paino, Pituus, Otettu, Muuta TEXT);
    CREATE TABLE Tauot (TaukoNro, Avain, Alku DATETIME, Loppu DATETIME);
    CREATE TABLE MKaverit (KaverinNro, Avain, KaverinNimi TEXT);

    INSERT INTO Kalat VALUES ('Hauki'), ('Ahven');
    INSERT INTO Säätila VALUES ('Sade');
    INSERT INTO Sävy VALUES ('Tumma');
    INSERT INTO Väritys VALUES ('Hopea');
    INSERT INTO Malli VALUES ('Vaappu');
    INSERT INTO Valmistaja VALUES ('Paja');
    INSERT INTO Vesistöt VALUES ('Lampi');
    INSERT INTO Kaverit VALUES ('Isä');
    INSERT INTO Vieheet VALUES ('Välke', 'Vaappu', 'Hopea', 'Tumma', 'Paja', 12.5, 'pintaan'),
                               ('Lippa', 'Vaappu', 'Hopea', 'Tumma', 'Paja', 0, NULL))";

/// Runs `insert` over the numbers n from 1 to `count`.
void insertRows(Database& db, int count, const QString& insert, const Values& parameters = {})
{
    // The LIMIT's placeholder comes first in the SQL, so `count` must be bound before the
    // parameters of `insert`.
    Values all = {count};
    all.insert(all.end(), parameters.begin(), parameters.end());
    db.execute("WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N LIMIT ?) " + insert, all);
}

} // namespace

void generateOldLogbook(const QString& path, int trips, int catches)
{
    makeFile(path, {});
    Database db(path);
    db.transaction([&] {
        for (const QString& statement : QString(Script).split(';'))
            db.execute(statement);
        // Trip 1 falls on 1990-01-02. The hours carry the day 1899-12-30, so only Pvm tells the
        // date.
        insertRows(
            db, trips,
            "INSERT INTO Reissut SELECT n, datetime('1990-01-01', n || ' days'), 'Lampi', 'Sade', n % 25, "
            "'1899-12-30 06:00:00', '1899-12-30 12:00:00', 'Tyyni aamu' FROM N");
        // With 2 trips, catch 1 goes to trip 2 and catch 2 to trip 1. Times run from 06:00 to
        // 08:59, inside the trips' hours.
        insertRows(
            db, catches,
            "INSERT INTO Tietueet SELECT n, 1 + n % ?, datetime('1899-12-30 06:00', (n % 180) || ' minutes'), "
            "iif(n % 3, 'Ahven', 'Hauki'), iif(n % 2, 'Välke', 'Lippa'), 100 + n, 20 + n % 60, n % 2, '' "
            "FROM N",
            {trips});
        // Halving rounds down, so 1 trip gets no break and 5 trips get breaks on 2 and 4.
        insertRows(db, trips / 2,
                   "INSERT INTO Tauot SELECT n, 2 * n, '1899-12-30 10:00:00', '1899-12-30 10:30:00' FROM N");
        insertRows(db, trips / 2, "INSERT INTO MKaverit SELECT n, 2 * n, 'Isä' FROM N");
    });
}
