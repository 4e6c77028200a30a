/*
 * Upgrades the sample Jet logbooks and compares the new tables with known counts and rows, or with
 * the Jet file read directly. Some tests first change the loaded tables, to see which rows are
 * dropped and which faults stop the copy. Every test is skipped when the sample folder is absent.
 */
#include "platform/Jet.h"
#include "upgrade/Kopiointi.h"
#include "upgrade/UpgradeTest.h"

using testing::ElementsAre;

namespace {

class JetLogbooksTest : public UpgradeTest {
protected:
    void SetUp() override
    {
        if (sampleFolder().isEmpty())
            GTEST_SKIP() << "the sample logbooks are not beside the project";
    }

    // Each entry is pasted after "FROM", so it may carry a WHERE clause of its own.
    QList<int> counts(const QStringList& tables) const
    {
        QList<int> result;
        for (const QString& table : tables)
            result << count(table);
        return result;
    }

    /// Copies the current sample, changed by the statements, into `db`.
    void copyChanged(const QStringList& statements)
    {
        Database jet = loadJetFile(sampleFolder() + "current.mdb", KopioitavatTaulut());
        for (const QString& statement : statements)
            jet.execute(statement);
        db.open(shared.KannanNimi);
        KopioiTaulut(jet, db, [](const QString&) {});
    }
};

TEST_F(JetLogbooksTest, TheCurrentTablesAreCopiedUnchanged)
{
    givenSample("current.mdb");
    EXPECT_EQ(TunnistaKanta(file), KannanLaji::NykyinenJet);
    upgrade();

    // The figures follow the order of the list: 60 trips and 581 catches, 156 of them without a
    // time. The final 0 shows that no empty text is stored for coordinates.
    EXPECT_THAT(
        counts({"Reissut", "Tietueet", "Tietueet WHERE Klo IS NULL", "Tauot", "MKaverit", "Vieheet",
                "Vieheet WHERE Kaytossa", "tmpTauot", "tmpMKaverit", "Tietueet WHERE Koordinaatit = ''"}),
        ElementsAre(60, 581, 156, 22, 46, 12, 8, 0, 0, 0));
    EXPECT_FALSE(db.tables().contains("TilastoTulostus"));
    EXPECT_THAT(rows("SELECT length(Muuta) FROM Reissut WHERE Avain = 2"), ElementsAre("13200"));
    EXPECT_EQ(count("Kuvat WHERE Avain = 1"), 3);
    for (const Row picture : db.query("SELECT Tiedostonimi, Kuva FROM Kuvat"))
        EXPECT_TRUE(picture[1].toBlob() == contentsOf(sampleFolder() + "pictures/" + picture[0].toText()));

    const Database jet = loadJetFile(backup, KopioitavatTaulut());
    for (const QString& table : KopioitavatTaulut()) {
        // Taken from the copy and used for both queries, so a differing column order does not
        // matter, and sorting by all of them evens out the row order.
        const QString columns = db.query("SELECT * FROM " + table).columns().join(", ");
        // Empty coordinates are Null in the copy but may be an empty text in the Jet file, so both
        // are read as ''.
        const QString sql = "SELECT " + QString(columns).replace("Koordinaatit", "ifnull(Koordinaatit, '')") +
                            " FROM " + table + " ORDER BY " + columns;
        EXPECT_EQ(rows(sql), rowsOf(jet.query(sql))) << table;
    }
}

TEST_F(JetLogbooksTest, TheCopyLeavesOutOnlyTheRowsOfMissingTrips)
{
    // Trip 1 takes 6 of the 581 catches and all the pictures with it. The rows added for trip 99
    // and for Null have no trip either and must drop out without an error.
    copyChanged({"DELETE FROM Reissut WHERE Avain = 1",
                 "INSERT INTO Tauot SELECT 99, TaukoAlku, TaukoLoppu FROM Tauot",
                 "INSERT INTO MKaverit VALUES (99, 1), (NULL, 1)"});
    EXPECT_THAT(counts({"Reissut", "Tietueet", "Kuvat", "Tauot WHERE Avain = 99"}),
                ElementsAre(59, 575, 0, 0));

    // None of these is just a row whose trip is gone, so each has to stop the copy.
    for (const char* damage :
         {"DROP TABLE Tauot", "ALTER TABLE Reissut DROP Muuta", "UPDATE Tietueet SET KalaID = 99",
          "UPDATE Reissut SET Avain = NULL WHERE Avain = 60"})
        EXPECT_THROW(copyChanged({damage}), Error) << damage;
}

TEST_F(JetLogbooksTest, APlainOldLogbookUpgrades)
{
    givenSample("old-plain.mdb");
    upgrade();
    EXPECT_THAT(counts({"Reissut", "Tietueet", "Tauot", "MKaverit", "Vieheet", "Kalat"}),
                ElementsAre(2, 3, 1, 1, 2, 3));
}

TEST_F(JetLogbooksTest, AnAwkwardOldLogbookUpgrades)
{
    givenSample("old-awkward.mdb");
    upgrade();

    EXPECT_THAT(rows("SELECT Kala FROM Kalat"), ElementsAre("Hauki", "Ahven", "Ämmäkala"));
    EXPECT_THAT(rows("SELECT Vesisto FROM Vesistot"),
                ElementsAre("[Salainen] lampi", "Päijänne", "Ylä; Ala"));
    EXPECT_THAT(rows("SELECT VieheenNimi FROM Vieheet"), ElementsAre("[Nro 1]", "Välke"));
    // The first trip runs past midnight and so ends on the next day. Its temperature is Null,
    // while the second trip's 0 is kept as a value.
    EXPECT_THAT(rows("SELECT ReissunAlku, ReissunLoppu, IlmanLT, Muuta FROM Reissut"),
                ElementsAre("12.07.1997 22:00|13.07.1997 03:00|~|Yö; tyyni  ja lämmin",
                            "01.08.1997 06:00|01.08.1997 10:00|0|" + QString(300, 'x')));
    // The catch at 01:15 is dated to the day after the start. The last two rows are equal and both
    // stay, since without a length they are not taken for duplicates.
    EXPECT_THAT(rows("SELECT Avain, Klo, Paino, Pituus, Otettu, Muuta FROM Tietueet"),
                ElementsAre("1|12.07.1997 23:30|1500|55|1|iso; laiha", "1|13.07.1997 01:15|~|~|0|",
                            "2|01.08.1997 07:00|200|22|1|", "2|01.08.1997 08:00|100|~|1|",
                            "2|01.08.1997 08:00|100|~|1|"));
    EXPECT_THAT(rows("SELECT * FROM Tauot"),
                ElementsAre("1|12.07.1997 23:45|13.07.1997 00:15", "2|01.08.1997 08:30|01.08.1997 09:00"));
    EXPECT_THAT(rows("SELECT Avain, KaverinNimi FROM MKaverit JOIN Kaverit USING (KaveriID)"),
                ElementsAre("1|Naapuri Ukko", "2|Isä"));
}

TEST_F(JetLogbooksTest, DamagedForeignAndReadOnlyFilesAreRefused)
{
    givenSample("old-damaged.mdb");
    EXPECT_THAT(failure(), HasText("vioittunut"));

    givenSample("foreign.mdb");
    // Only recognised as foreign; no upgrade is tried on it.
    EXPECT_EQ(TunnistaKanta(file), KannanLaji::Vieras);

    givenSample("current.mdb");
    QFile::setPermissions(file, QFile::ReadOwner);
    EXPECT_EQ(failure(), Error(Error::NotWritable).description());
}

} // namespace
