/*
 * Loads sample Jet files into a Database and checks table names, typed values and the refusal of
 * damaged files. The samples may be absent; the fixture then skips the test in SetUp, before its
 * body runs.
 */
#include "platform/Jet.h"
#include "support/LogbookTest.h"

using testing::ElementsAre;

namespace {

class JetTest : public LogbookTest {
protected:
    void SetUp() override
    {
        if (sampleFolder().isEmpty())
            GTEST_SKIP() << "the sample logbooks are not beside the project";
    }
};

TEST_F(JetTest, LoadsTheWantedTablesWithTypedValues)
{
    // The leading dash, quotes, semicolon and $(x) would break a command line put together as
    // plain text.
    const QString file = path("-nimi; 'outo' $(x).mdb");
    makeFile(file, contentsOf(sampleFolder() + "current.mdb"));
    EXPECT_TRUE(isJetFile(file));
    EXPECT_FALSE(isJetFile(shared.KannanNimi));

    const Database jet = loadJetFile(file, {"Reissut", "Kuvat", "MKaverit", "Puuttuva"});

    // Puuttuva is left out without an error. MKaverit is matched without case and comes back under
    // the spelling Mkaverit.
    EXPECT_THAT(jet.tables(), ElementsAre("Reissut", "Kuvat", "Mkaverit"));
    EXPECT_THAT(jet.query("SELECT ReissunAlku, IlmanLT, IKosteus, Vapamaara, Muuta FROM Reissut")[0].values(),
                ElementsAre(at("22.04.2002 09:00"), 10, 0.5, Value(),
                            "Ensimmäinen rivi; \"lainaus\" ja 'heittomerkit'.\r\nToinen rivi."));
    EXPECT_THAT(jet.query("SELECT Kuvaus, Kuva FROM Kuvat WHERE Tiedostonimi = 'ranta.gif'")[0].values(),
                ElementsAre("", contentsOf(sampleFolder() + "pictures/ranta.gif")));
}

TEST_F(JetTest, ReadsTheOlderJetVersion)
{
    EXPECT_THAT(jetTables(sampleFolder() + "foreign.mdb"),
                ElementsAre("Table1", "Table2", "Table3", "Table4"));
    EXPECT_EQ(
        loadJetFile(sampleFolder() + "foreign.mdb", {"Table1"}).query("SELECT * FROM Table1").rowCount(), 2);
}

TEST_F(JetTest, RefusesWhatCannotBeReadWhole)
{
    // Damage matters only for the tables asked for: Reissut still loads, while Tietueet throws.
    EXPECT_NO_THROW(loadJetFile(sampleFolder() + "old-damaged.mdb", {"Reissut"}));
    EXPECT_THROW(loadJetFile(sampleFolder() + "old-damaged.mdb", {"Tietueet"}), Error);

    makeFile(path("cut.mdb"), contentsOf(sampleFolder() + "current.mdb").left(5000));
    EXPECT_THROW(jetTables(path("cut.mdb")), Error);
}

} // namespace
