/*
 * Exercises the database layer on real files, and at the end the sorting of an in-memory Result.
 * The fixture opens db on the file shared.KannanNimi, and some tests reopen it on other files or
 * look at the bytes on disk. Failures are compared by number: errorOf runs a piece of work and
 * turns a thrown Error into an int.
 */
#include "platform/Files.h"
#include "support/LogbookTest.h"

#include <QFileInfo>

using testing::ElementsAre;

namespace {

// Gives 0 when nothing is thrown, so comparing with 0 asks only whether the work failed.
int errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Error& error) {
        return error.number();
    }
    return 0;
}

using DatabaseTest = LogbookTest;

TEST_F(DatabaseTest, ValuesComeBackWithTheirTypes)
{
    db.execute("CREATE TABLE T (i INTEGER, r REAL, d DATETIME, t TEXT, e TEXT, b BLOB, n TEXT)");
    // 5'000'000'000 does not fit 32 bits, 007 would turn into 7 if read as a number, and the blob
    // starts with a zero byte, so its length is given. In Finland the clock skips from 03:00 to
    // 04:00 on that date, so 03:30 is no valid local time there.
    const Values row = {5'000'000'000LL,       0.35,   at("29.03.2026 03:30"), "007 'ä\"", QString(),
                        QByteArray("\0\1", 2), Value()};
    db.execute("INSERT INTO T VALUES (" + placeholders(7) + ")", row);

    EXPECT_EQ(db.query("SELECT * FROM T")[0].values(), row);
    EXPECT_THAT(rows("SELECT d || '' FROM T"), ElementsAre("2026-03-29 03:30:00"));
    // An expression such as max(d) has no declared column type in SQLite, so the column's DATETIME
    // cannot help here.
    EXPECT_EQ(db.scalar("SELECT max(d) FROM T").toDateTime(), at("29.03.2026 03:30"));
}

TEST_F(DatabaseTest, TextsSortByTheFilesOrderAndCompareWithoutCase)
{
    for (const char* name : {"Öja", "äimä", "Zeta", "Åland", "aava", "Bertta"})
        idOf(Taulu::Vesistot, name);
    const QString sorted = "SELECT Vesisto FROM Vesistot ORDER BY Vesisto COLLATE alphabet";

    EXPECT_THAT(rows(sorted), ElementsAre("aava", "Bertta", "Zeta", "Åland", "äimä", "Öja"));
    EXPECT_NE(HaeIDNimella(db, Taulu::Vesistot, "ÄIMÄ"), 0);
    EXPECT_EQ(HaeIDNimella(db, Taulu::Vesistot, "aima"), 0);

    // The order belongs to the file: the same query now sorts Å and Ä among the A's and Ö among
    // the O's.
    db.compactInto(path("english.mdb"), SortOrder::English);
    db.open(path("english.mdb"));
    EXPECT_THAT(rows(sorted), ElementsAre("aava", "äimä", "Åland", "Bertta", "Öja", "Zeta"));

    db.compactInto(path("unknown.mdb"), 0x0411);
    db.open(path("unknown.mdb"));
    // Opening such a file succeeds; the error comes when a query needs the order.
    EXPECT_EQ(errorOf([&] { rows(sorted); }), Error::UnknownSortOrder);
    EXPECT_NE(HaeIDNimella(db, Taulu::Vesistot, "zeta"), 0);
}

TEST_F(DatabaseTest, AFailedTransactionWritesNothingNestedOnesIncluded)
{
    addTrip("05.06.2000 18:00", "05.06.2000 22:00");
    const auto work = [&] {
        db.transaction([&] { idOf(Taulu::Kaverit, "Pekka"); });
        db.execute("DELETE FROM Vesistot");
    };
    // The inner transaction has ended when the DELETE fails, yet its insert must go with the outer
    // one.
    EXPECT_EQ(errorOf([&] { db.transaction(work); }), Error::StillReferenced);
    EXPECT_EQ(count("Kaverit"), 0);

    db.transaction([&] { idOf(Taulu::Kaverit, "Pekka"); });
    EXPECT_EQ(Database(shared.KannanNimi).query("SELECT * FROM Kaverit").rowCount(), 1);
}

TEST_F(DatabaseTest, OpeningNeitherCreatesNorChangesAFile)
{
    EXPECT_NE(errorOf([&] { Database missing(path("missing.mdb")); }), 0);
    EXPECT_FALSE(QFile::exists(path("missing.mdb")));
    EXPECT_NE(errorOf([&] { Database directory(folder.path()); }), 0);

    const QByteArray logbook = contentsOf(shared.KannanNimi);
    for (const QByteArray& contents :
         {QByteArray("Pelkkää tekstiä"), logbook.left(8192), logbook.chopped(1)}) {
        makeFile(path("bad.mdb"), contents);
        EXPECT_NE(errorOf([&] { Database bad(path("bad.mdb")); }), 0) << contents.size();
        EXPECT_EQ(contentsOf(path("bad.mdb")), contents);
    }

    QFile::setPermissions(shared.KannanNimi, QFile::ReadOwner);
    EXPECT_EQ(errorOf([&] { db.open(shared.KannanNimi); }), Error::NotWritable);
    EXPECT_FALSE(db.isOpen());
}

TEST_F(DatabaseTest, ReplacingKeepsLinkAndPermissionsAndDropsTheOldJournal)
{
    // Qt reports the current user's rights beside the owner's, so both are listed for the
    // comparison to hold.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    makeFile(path("real.mdb"), "old");
    makeFile(path("real.mdb-journal"), "stale");
    QFile::setPermissions(path("real.mdb"), permissions);
    QFile::link(path("real.mdb"), path("link.mdb"));

    EXPECT_NE(errorOf([&] { copyDatabaseFile(path("missing.mdb"), path("link.mdb")); }), 0);
    EXPECT_EQ(contentsOf(path("real.mdb")), "old");
    EXPECT_TRUE(QFile::exists(path("real.mdb-journal")));

    copyDatabaseFile(shared.Pohja(), path("link.mdb"));
    EXPECT_TRUE(QFileInfo(path("link.mdb")).isSymLink());
    EXPECT_EQ(contentsOf(path("real.mdb")), contentsOf(shared.Pohja()));
    EXPECT_EQ(QFile::permissions(path("real.mdb")), permissions);
    // SQLite would take a journal left beside the new file for its own and could roll old pages
    // back into it.
    EXPECT_FALSE(QFile::exists(path("real.mdb-journal")));
}

TEST(ResultTest, SortsByValueAndKeepsTiesAndCopies)
{
    Result result({"Nimi", "Paino"});
    for (const Values& row :
         {Values{"Ähky", 9}, {"zeta", 100}, {Value(), 20.5}, {"Zeta", Value()}, {"Aava", 9}})
        result.append(row);
    const Result copy = result;
    const SortOrder finnish(SortOrder::Finnish);

    result.sort({{1, Qt::DescendingOrder}}, finnish);
    EXPECT_THAT(rowsOf(result), ElementsAre("zeta|100", "~|20,5", "Ähky|9", "Aava|9", "Zeta|~"));
    // After the first sort zeta|100 stands before Zeta|~. The names tie without case, so the
    // second key puts the null weight first.
    result.sort({{0, Qt::AscendingOrder}, {1, Qt::AscendingOrder}}, finnish);
    EXPECT_THAT(rowsOf(result), ElementsAre("~|20,5", "Aava|9", "Zeta|~", "zeta|100", "Ähky|9"));
    EXPECT_EQ(copy[0]["nimi"], "Ähky");
}

} // namespace
