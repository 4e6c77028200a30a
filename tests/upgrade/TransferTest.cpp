/*
 * Feeds altered old logbooks through the upgrade and checks the rows that reach the new database,
 * along with the text file Siirto.txt that carries them in between. Trips are numbered anew on the
 * way, so expected keys can differ from those inserted. Names are cleaned and matched, and times
 * get their dates from the trip.
 */
#include "upgrade/UpgradeTest.h"

using testing::ElementsAre;

namespace {

using TransferTest = UpgradeTest;

// The hours carry no date here. A test that needs a twin replaces the "(5," in this text, so the
// number has to stay first.
const QString Trip =
    "INSERT INTO Reissut VALUES (5, '1997-07-12 00:00:00', 'Lampi', 'Sade', 3, '06:00', '12:00', '')";

TEST_F(TransferTest, WritesTheSectionsInOrderAndTellsEachStep)
{
    // The changes bring in alternative table and column names, an empty name, special characters
    // and -1 for a taken fish.
    givenOld(
        {"CREATE TABLE Järvet (Järvi TEXT)", "INSERT INTO Järvet VALUES ('Lampi'), (''), ('[Ylä]; ''A\\B''')",
         "ALTER TABLE Vieheet RENAME TO Uistimet", "ALTER TABLE Uistimet RENAME VieheenNimi TO UistimenNimi",
         "UPDATE Tietueet SET Otettu = -Otettu, Muuta = 'a' || char(10) || 'b'",
         "UPDATE Reissut SET Muuta = 'a' || char(13, 10) || 'b' WHERE Avain = 1"},
        2, 2);
    QStringList steps;
    upgrade([&](const QString& status) {
        if (!status.isEmpty() && !steps.endsWith(status))
            steps << status;
    });

    // A bar stands for each line end. In a name, a backslash goes before the opening bracket, the
    // semicolon and the backslash, which could otherwise read as a heading, separator or escape.
    // The empty name leaves an empty line. Catch 2 comes first, since 1 + 2 % 2 puts it in trip 1.
    EXPECT_EQ(QString(contentsOf(path("Siirto.txt"))).replace("\r\n", "|"),
              "[Kalat]|Hauki|Ahven||[Säätila]|Sade||[Sävy]|Tumma||[Väritys]|Hopea||[Malli]|Vaappu||"
              "[Valmistaja]|Paja||[Vesistöt]|Lampi||\\[Ylä]\\; A\\\\B||[Kaverit]|Isä||"
              "[Vieheet]|Lippa;Vaappu;Hopea;Tumma;Paja;0;|Välke;Vaappu;Hopea;Tumma;Paja;12.5;pintaan||"
              "[Reissut]|1;1990-01-02 00:00:00;Lampi;Sade;1;1899-12-30 06:00:00;1899-12-30 12:00:00;a  b|"
              "2;1990-01-03 00:00:00;Lampi;Sade;2;1899-12-30 06:00:00;1899-12-30 12:00:00;Tyyni aamu||"
              "[Tietueet]|2;1;1899-12-30 06:02:00;Ahven;Lippa;102;22;False;a\\nb|"
              "1;2;1899-12-30 06:01:00;Ahven;Välke;101;21;True;a\\nb||"
              "[Tauot]|1;2;1899-12-30 10:00:00;1899-12-30 10:30:00||[MKaverit]|1;2;Isä||");
    EXPECT_EQ(
        steps.join('|')
            .remove("Siirretään ")
            .remove(" temppitiedostoon...")
            .replace(" uuteen tietokantaan...", "+"),
        "kalalajeja|säätiloja|sävyjä|värityksiä|malleja|valmistajia|vesistöjä|kavereita|vieheitä|reissuja|"
        "saalistietoja|taukoja|oheistietoja+|vieheitä+|reissuja+|saalistietoja+|taukoja+");
}

TEST_F(TransferTest, OnlyTheTablesThatTheOldFormatLacksKeepTheTemplatesRows)
{
    // One table is dropped and the other emptied, and both have to end up empty instead of keeping
    // template rows.
    givenOld({"DROP TABLE Vieheet", "DELETE FROM Kalat"});
    upgrade();

    EXPECT_FALSE(contentsOf(path("Siirto.txt")).contains("[Kalat]"));
    EXPECT_EQ(count("Kalat") + count("Vieheet"), 0);
    EXPECT_THAT(rows("SELECT * FROM Saatilat"), ElementsAre("1|Sade"));
    // The old format has no such table, so its rows come from the template.
    EXPECT_EQ(count("TSuunnat"), 8);
}

TEST_F(TransferTest, AwkwardTextsArriveWhole)
{
    for (const QString text : {"a;b;c", "[Tauot]", "a\nb", "a\\nb\\", "\\;", "a\rb", "007", "%1 \"x\" 🐟"}) {
        givenOld({}, 2, 1);
        // A name is changed both in its lookup table and in the rows that refer to it, so that
        // they still match.
        for (const QString column :
             {"Kalat SET Kala", "Vieheet SET VieheenNimi", "Vieheet SET Muuta", "Reissut SET Muuta",
              "Tietueet SET Kala", "Tietueet SET Viehe", "Tietueet SET Muuta", "Kaverit SET KaverinNimi",
              "MKaverit SET KaverinNimi"})
            Database(file).execute("UPDATE " + column + " = ?", {text});
        upgrade();

        // With 2 trips, catch 1 belongs to trip 2, the one with a companion, so the join gives one
        // row: six texts and the weight 100 + 1.
        EXPECT_THAT(
            rows("SELECT Kala, VieheenNimi, V.Muuta, R.Muuta, T.Muuta, KaverinNimi, Paino "
                 "FROM Tietueet T JOIN Kalat USING (KalaID) JOIN Vieheet V USING (VieheID) "
                 "JOIN Reissut R USING (Avain) JOIN MKaverit USING (Avain) JOIN Kaverit USING (KaveriID)"),
            ElementsAre((text + '|').repeated(6) + "101"));
    }
}

TEST_F(TransferTest, NamesAreCleanedAlikeEverywhereAndStoredOnce)
{
    // Names are cut to 35 characters: the 34 x's and the semicolon stay and the last letter goes,
    // so the three variants become one.
    const QString start = QString("x").repeated(34);
    givenOld({"INSERT INTO Kaverit VALUES (' ISÄ '), ('O''Hara '), ('" + start + ";a'), ('" + start + ";b')",
              "INSERT INTO Vieheet VALUES (' Jigi ', 'vaappu ', ' HOPEA', 'Tum''ma', 'Paja', '7,5', ''), "
              "('välke', 'Vaappu', 'Hopea', 'Tumma', 'Paja', 1, 'toinen')",
              Trip, "INSERT INTO Tietueet VALUES (1, 5, '07:00', 'HAUKI ', 'jigi', 1, 1, 1, '')",
              "INSERT INTO MKaverit VALUES (1, 5, 'o''hara'), (2, 5, 'OHara'), (3, 5, '" + start + ";c')"});
    upgrade();

    EXPECT_THAT(rows("SELECT * FROM Kaverit"), ElementsAre("1|Isä", "2|OHara", "3|" + start + ';'));
    EXPECT_THAT(rows("SELECT * FROM MKaverit"), ElementsAre("1|2", "1|3"));
    // The second "välke" is the same lure, and the first one's length and note are kept. The text
    // '7,5' arrives as 7, and a length of 0 as Null.
    EXPECT_THAT(rows("SELECT VieheID, VieheenNimi, Pituus, Kaytossa, Muuta FROM Vieheet"),
                ElementsAre("1|Jigi|7|1|", "2|Lippa|~|1|", "3|Välke|12,5|1|pintaan"));
    EXPECT_THAT(rows("SELECT KalaID, VieheID FROM Tietueet"), ElementsAre("1|1"));
}

TEST_F(TransferTest, NotesAreCutOnlyAtTheLimitsOfTheirColumns)
{
    // In hex, 150 zero bytes make 300 characters and 20000 make 40000. The first passes 255 but
    // not the trips' limit of 32000.
    givenOld({"UPDATE Vieheet SET Muuta = hex(zeroblob(150))",
              "UPDATE Tietueet SET Muuta = hex(zeroblob(150))",
              "UPDATE Reissut SET Muuta = hex(zeroblob(iif(Avain = 1, 150, 20000)))"},
             2, 1);
    upgrade();

    EXPECT_THAT(rows("SELECT length(Muuta) FROM Vieheet"), ElementsAre("255", "255"));
    EXPECT_THAT(rows("SELECT length(Muuta) FROM Tietueet"), ElementsAre("255"));
    EXPECT_THAT(rows("SELECT length(Muuta) FROM Reissut"), ElementsAre("300", "32000"));
}

TEST_F(TransferTest, OnlyATripOverMidnightMovesTimesToTheNextDay)
{
    // Trip 0 ends at an earlier hour than it starts, so its times after midnight belong to 1.8.
    // The catch at 22:00:10 precedes the start only by seconds and must stay on 31.7. The catch at
    // 05:00 belongs to a daytime trip and keeps its date.
    givenOld(
        {Trip, "INSERT INTO Reissut VALUES (0, '31.7.1997', 'Lampi', 'Sade', NULL, '22:00:40', '3:00', '')",
         "INSERT INTO Tietueet VALUES (1, 0, '22:00:10', 'Hauki', 'Välke', 1, 1, 1, ''), "
         "(2, 0, '1899-12-30 00:00:00', 'Hauki', 'Välke', 1, 1, 1, ''), (3, 5, '05:00', 'Hauki', 'Välke', 1, 1, 1, '')",
         "INSERT INTO Tauot VALUES (1, 0, '23:45', '00:15'), (2, 0, '01:00', '01:30')"});
    upgrade();

    // Joining an empty text shows the stored form, where the 40 seconds of the start are gone.
    EXPECT_THAT(
        rows("SELECT Avain, ReissunAlku || '', ReissunLoppu, IlmanLT FROM Reissut"),
        ElementsAre("1|1997-07-31 22:00:00|01.08.1997 03:00|~", "2|1997-07-12 06:00:00|12.07.1997 12:00|3"));
    EXPECT_THAT(rows("SELECT Klo FROM Tietueet"),
                ElementsAre("31.07.1997 22:00", "01.08.1997 00:00", "12.07.1997 05:00"));
    EXPECT_THAT(rows("SELECT TaukoAlku, TaukoLoppu FROM Tauot"),
                ElementsAre("31.07.1997 23:45|01.08.1997 00:15", "01.08.1997 01:00|01.08.1997 01:30"));
}

TEST_F(TransferTest, ATripWrittenTwiceIsJoinedAndOnlyMeasuredCatchesCountAsDuplicates)
{
    // Both trips get the same three catches. Only the one with both weight and length shrinks to a
    // single row, where 2.5 and 41.5 have been rounded to the even 2 and 42.
    const QString catches =
        "INSERT INTO Tietueet SELECT 0, Avain, '07:00', 'Hauki', 'Välke', column1, column2, column3, '' "
        "FROM Reissut, (VALUES (2.5, 41.5, 1), (NULL, 40, NULL), (900, 0, 0))";
    givenOld({Trip, QString(Trip).replace("(5,", "(6,"), catches,
              "INSERT INTO Tauot SELECT 0, Avain, '08:00', '08:30' FROM Reissut",
              "INSERT INTO MKaverit SELECT 0, Avain, 'Isä' FROM Reissut"});
    upgrade();

    EXPECT_THAT(rows("SELECT Avain, Paino, Pituus, Otettu, count(*) FROM Tietueet GROUP BY 1, 2, 3, 4"),
                ElementsAre("1|~|40|0|2", "1|2|42|1|1", "1|900|~|0|2"));
    EXPECT_THAT((std::array{count("Reissut"), count("Tauot"), count("MKaverit")}), ElementsAre(1, 1, 1));
}

TEST_F(TransferTest, ACompanionWithoutATripDoesNotJoinTheTripThatGotItsNumber)
{
    // Trip 5 becomes number 1 in the new database, so a row that still says 1 must not be attached
    // to it.
    givenOld({Trip, "INSERT INTO MKaverit VALUES (1, 1, 'Isä'), (2, 1, 'Tuntematon')"});
    upgrade();
    EXPECT_EQ(count("MKaverit"), 0);
}

TEST_F(TransferTest, WhatCannotBeCarriedOverFailsTheWholeUpgrade)
{
    // Each change is made alone to a new logbook. Catch 2 is in trip 1, so moving that trip to 7
    // leaves it without one. 32768 is one past the signed 16-bit range and 3e9 is past the 32-bit
    // one.
    const std::pair<QString, QString> cases[] = {
        {"DROP TABLE Tauot", "Tauot"},
        {"ALTER TABLE Sävy RENAME Sävy TO Nimi", "Sävy"},
        {"INSERT INTO Malli VALUES (NULL)", "ei ole nimeä"},
        {"UPDATE Reissut SET Avain = 7 WHERE Avain = 1", "Reissua 1 ei ole"},
        {"UPDATE Tauot SET Avain = 3", "Reissua 3 ei ole"},
        {"UPDATE Tietueet SET Avain = '1x'", "avainta"},
        {"UPDATE Tietueet SET Kala = 'Lohi'", "'Lohi'"},
        {"UPDATE Tietueet SET Klo = NULL", "Kellonaikaa"},
        {"UPDATE Reissut SET Pvm = '31.2.1997'", "Päivämäärää"},
        {"UPDATE Tietueet SET Pituus = 32768", "Ylivuoto"},
        {"UPDATE Tietueet SET Paino = 3e9", "Ylivuoto"},
    };
    for (const auto& [change, reason] : cases) {
        givenOld({change}, 2, 2);
        EXPECT_THAT(failure(), HasText(reason)) << change;
    }
}

} // namespace
