// The program in the hands of a random user, on sound files and on damaged ones. A crash, a hang or a finding
// of the sanitizers fails these tests as surely as their expectations do.

#include "program/ProgramTest.h"
#include "program/RandomUser.h"
#include "support/GeneratedLogbook.h"
#include "support/OldLogbook.h"

#include <QRegularExpression>

using testing::IsEmpty;

namespace {

// Adding a catch while no trip is current is refused with an error message of its own, which is no failure.
const QRegularExpression
    FailureMessage(R"(^(?!Error \d+: Reissua ei ole valittu\.)(Virhe|Error|\d+ ?[-:] |Häh|Nyt o))");

// Damages a copy in one of three ways: one draw in six cuts the file short, one blanks a page, and
// the other four scatter random bytes. The file must not be empty, because bounded() needs a
// positive limit.
QByteArray withDamagedBytes(QByteArray file, QRandomGenerator& random)
{
    constexpr int pageSize = 2048;
    const auto somewhere = [&] { return random.bounded(int(file.size())); };
    switch (random.bounded(6)) {
    case 0:
        return file.left(somewhere());
    case 1:
        // Dividing and multiplying again rounds the place down to the start of its page: 5000 /
        // 2048 * 2048 is 4096.
        return file.replace(somewhere() / pageSize * pageSize, pageSize, QByteArray(pageSize, 0));
    default:
        // The count is a power of two from 1 to 512, so a single bad byte is as likely as
        // hundreds.
        for (int bytes = 1 << random.bounded(10); bytes > 0; --bytes)
            file[somewhere()] = char(random.generate());
        return file;
    }
}

/// What another tool could leave in a file that SQLite still finds sound.
void damageValues(Database& db, QRandomGenerator& random)
{
    // These are SQL literals, pasted into the statement rather than bound, so texts carry their
    // own quotes. SQLite reads -9e999 as minus infinity.
    const char* values[] = {"NULL",
                            "''",
                            "'roskaa'",
                            "x'00ff'",
                            "0",
                            "-7",
                            "0.5",
                            "1e308",
                            "-9e999",
                            "9223372036854775807",
                            "'0000-01-01 00:00:00'",
                            "'9999-12-31 23:59:59'"};
    const QStringList tables = {"Reissut", "Reissut", "Tietueet", "Tauot", "MKaverit", "Vieheet", "Kalat"};
    // With enforcement on, SQLite would refuse an update that leaves a reference to no row.
    db.execute("PRAGMA foreign_keys = OFF");
    for (int change = 0; change < 6; ++change) {
        const QString table = tables[random.bounded(int(tables.size()))];
        // LIMIT 0 gives the column names without reading a row.
        const QStringList columns = db.query("SELECT * FROM " + table + " LIMIT 0").columns();
        // Changes about a third of the rows, those whose rowid leaves the drawn remainder. Drawing
        // from 1 spares the first column, and OR IGNORE passes over rows where the value would
        // break a constraint. The space in "% 3" keeps arg() from taking it for the place marker
        // %3.
        db.execute(QString("UPDATE OR IGNORE %1 SET %2 = %3 WHERE rowid % 3 = ?")
                       .arg(table, columns[random.bounded(1, int(columns.size()))],
                            values[random.bounded(int(std::size(values)))]),
                   {random.bounded(3)});
    }
}

// The test parameter seeds both generators, so a failure can be repeated from the seed in the
// test's name.
class RandomUseTest : public AppTest, public testing::WithParamInterface<int> {
protected:
    RandomUseTest()
    {
        // The fixture lets go of the file before it is written anew and handed to the program.
        db.close();
        generateLogbook(logbook, {.years = 3, .trips = 40, .catches = 200, .lures = 8});
    }

    ~RandomUseTest() override { tally("random steps", user.stepsTaken()); }

    // Damage is drawn from here and steps from the user's own generator, so neither shifts the
    // other's sequence.
    QRandomGenerator random{quint32(GetParam())};
    RandomUser user{quint32(GetParam()), shared.tyohakemisto};
};

TEST_P(RandomUseTest, LeavesASoundLogbookAndMeetsNoFailure)
{
    const QByteArray before = contentsOf(logbook);
    user.use(logbook, isLongRun() ? 3000 : 600);

    EXPECT_THAT(user.messages().filter(FailureMessage), IsEmpty());
    // Guards against a user who got nothing done, for whom the other checks would pass trivially.
    EXPECT_NE(contentsOf(logbook), before);
    EXPECT_TRUE(isSound(logbook));
    db.open(logbook);
    // A break lies strictly inside its trip: on one from 06:00 to 14:00, a break that starts at
    // 06:00 would be listed.
    EXPECT_THAT(rows("SELECT * FROM Tauot JOIN Reissut USING (Avain) "
                     "WHERE TaukoAlku <= ReissunAlku OR TaukoLoppu >= ReissunLoppu"),
                IsEmpty());
    // A catch may fall on the trip's first minute but not on its end. One without a time compares
    // as NULL and is not listed.
    EXPECT_THAT(rows("SELECT * FROM Tietueet JOIN Reissut USING (Avain) "
                     "WHERE Klo < ReissunAlku OR Klo >= ReissunLoppu"),
                IsEmpty());
    EXPECT_THAT(rows("SELECT Avain FROM Kuvat GROUP BY Avain "
                     "HAVING count(*) > 8 OR Avain NOT IN (SELECT Avain FROM Reissut)"),
                IsEmpty());
}

TEST_P(RandomUseTest, SurvivesDamagedFilesWithAMessage)
{
    generateOldLogbook(path("old.mdb"), 10, 40);
    // The generated logbook stands here twice, so without samples it gets four of the six
    // short-run copies and the old format two.
    QByteArrayList originals = {contentsOf(logbook), contentsOf(logbook), contentsOf(path("old.mdb"))};
    for (const char* name : {"current.mdb", "old-plain.mdb", "old-awkward.mdb"}) {
        if (!sampleFolder().isEmpty())
            originals << contentsOf(sampleFolder() + name);
    }

    const int copies = isLongRun() ? 64 : 6;
    for (int copy = 0; copy < copies; ++copy) {
        // Each round starts from an undamaged original, so damage does not add up from copy to
        // copy.
        makeFile(logbook, withDamagedBytes(originals[copy % originals.size()], random));
        user.use(logbook, 50);
    }
    tally("damaged logbooks", copies);
    EXPECT_THAT(user.messages().filter(QRegularExpression("ei ole kelvollinen|ohraleipä")), Not(IsEmpty()));
}

TEST_P(RandomUseTest, SurvivesValuesThatTheProgramWouldNeverStore)
{
    const QByteArray original = contentsOf(logbook);
    const int copies = isLongRun() ? 16 : 2;
    for (int copy = 0; copy < copies; ++copy) {
        makeFile(logbook, original);
        db.open(logbook);
        damageValues(db, random);
        db.close();
        user.use(logbook, 200);
        // References are not checked here, since damageValues may well have broken them.
        EXPECT_THAT(rowsOf(Database(logbook).query("PRAGMA integrity_check")), testing::ElementsAre("ok"));
    }
    tally("logbooks of odd values", copies);
}

TEST_P(RandomUseTest, SurvivesSettingsOfRubbishWithoutAMessage)
{
    const QString file = path("settings.ini");
    // This first use leaves the settings file whose lines are spoiled below.
    user.use(logbook, 100);
    const QByteArrayList rubbish = {"",     "-1", "0", "2147483647", "1e99", "7,5,", "@Variant(\\0\\0\\xff",
                                    "\"'--"};
    QByteArrayList lines = contentsOf(file).split('\n');
    // Keys stay and only their values are replaced; a line without '=' is kept whole.
    for (QByteArray& line : lines) {
        if (line.contains('='))
            line = line.left(line.indexOf('=') + 1) + rubbish[random.bounded(int(rubbish.size()))];
    }

    // The second file is no settings text at all, but the bytes of a logbook.
    const QByteArrayList settings = {lines.join('\n'), withDamagedBytes(contentsOf(logbook), random)};
    for (const QByteArray& contents : settings) {
        makeFile(file, contents);
        user.use(logbook, 100);
    }
    tally("settings files of rubbish", settings.size());
    EXPECT_THAT(user.messages().filter(FailureMessage), IsEmpty());
}

// The upper end is left out: seeds 1 and 2 in a short run, 1 to 8 in a long one.
INSTANTIATE_TEST_SUITE_P(Seed, RandomUseTest, testing::Range(1, isLongRun() ? 9 : 3),
                         testing::PrintToStringParamName());

} // namespace
