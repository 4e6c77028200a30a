/*
 * Checks what an upgrade does to the files on disk: which tables make a logbook old, where the
 * backup goes, and what is left after success or failure. Several tests pass a callback that runs
 * at each reported step. Through it they compare, lock or remove the logbook while the upgrade is
 * in progress.
 */
#include "upgrade/UpgradeTest.h"

using testing::ElementsAre;

namespace {

using UpgradeFilesTest = UpgradeTest;

// The case of one letter decides: a table "Järvet" makes the file old, while "järvet" does not.
TEST_F(UpgradeFilesTest, TheKindFollowsTheExactNamesOfTheTables)
{
    const std::pair<QString, KannanLaji> cases[] = {
        {"Järvet", KannanLaji::Vanha}, {"järvet", KannanLaji::Nykyinen}, {"Vesistot", KannanLaji::Nykyinen}};
    for (const auto& [waters, kind] : cases) {
        givenOld({"ALTER TABLE Vesistöt RENAME TO " + waters});
        EXPECT_EQ(TunnistaKanta(file), kind) << waters;
    }
    Database(file).execute("DROP TABLE Vieheet");
    EXPECT_EQ(TunnistaKanta(file), KannanLaji::Vieras);
    makeFile(file, "Tämä on tekstitiedosto, ei tietokanta.");
    EXPECT_THROW(TunnistaKanta(file), Error);
}

TEST_F(UpgradeFilesTest, TheBackupLiesBesideTheLogbookAndIsNeverTheLogbookItself)
{
    const std::pair<QString, QString> cases[] = {
        {"loki.mdb", "loki.old"}, {"loki", "loki.old"}, {"a.b.mdb", "a.b.old"}, {"loki.old", "loki.old.old"}};
    for (const auto& [name, backupName] : cases) {
        // The folder's own dot must not be taken for the start of a suffix when the name is plain
        // "loki".
        file = path("lokit.v1/" + name);
        givenOld({}, 4, 9);
        // The earlier backup must be overwritten, and the ".kesken" file must be gone afterwards.
        makeFile(path("lokit.v1/" + backupName), "an earlier backup");
        makeFile(file + ".kesken", "left by a run that was killed");
        const QByteArray before = contentsOf(file);
        upgrade();

        EXPECT_THAT(filesBeside(), testing::UnorderedElementsAre(name, backupName));
        EXPECT_TRUE(contentsOf(path("lokit.v1/" + backupName)) == before) << name;
        EXPECT_EQ(count("Tietueet"), 9);
    }
}

TEST_F(UpgradeFilesTest, LinksAndPermissionsSurvive)
{
    const QByteArray before = contentsOf(file);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    const auto permissions = QFile::permissions(file);
    // The real file now bears the backup's name and `file` is a link to it. As that name already
    // ends in ".old", its own backup gets a second ".old".
    QFile::rename(file, backup);
    QFile::link(backup, file);
    upgrade();

    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_EQ(TunnistaKanta(backup), KannanLaji::Nykyinen);
    EXPECT_TRUE(contentsOf(backup + ".old") == before);
    EXPECT_EQ(QFile::permissions(backup), permissions);
    EXPECT_EQ(QFile::permissions(backup + ".old"), permissions);
}

TEST_F(UpgradeFilesTest, TheOldFileIsInPlaceAtEveryStep)
{
    givenOld({}, 2, 2);
    const QByteArray before = contentsOf(file);
    int steps = 0;
    // A single mismatch pulls the sum below zero, unless a thousand steps match.
    upgrade([&](const QString&) { steps += contentsOf(file) == before ? 1 : -1000; });
    EXPECT_GT(steps, 0);
}

TEST_F(UpgradeFilesTest, ATransferFileThatCannotBeWrittenChangesNothing)
{
    // A folder under that name keeps the file from being created.
    QDir().mkdir(path("Siirto.txt"));
    EXPECT_THAT(failure(), HasText("Siirto.txt"));
}

TEST_F(UpgradeFilesTest, ALogbookThatCannotBeReplacedAtTheLastStepStaysAsItWas)
{
    givenOld({}, 2, 2);
    const QByteArray before = contentsOf(file);
    // Takes the write permission away during the run, so the replacement at the end fails; the
    // backup must then go too.
    const auto protect = [&](const QString&) { QFile::setPermissions(file, QFile::ReadOwner); };
    try {
        upgrade(protect);
        ADD_FAILURE() << "it did not fail";
    } catch (const Error& error) {
        EXPECT_EQ(error.description(), "Tiedostoon '" + file + "' ei voi kirjoittaa.");
    }
    EXPECT_TRUE(contentsOf(file) == before);
    EXPECT_THAT(filesBeside(), ElementsAre("loki.mdb"));
}

TEST_F(UpgradeFilesTest, TheBackupStaysWhenTheLogbookItselfHasGone)
{
    const auto lose = [&](const QString&) {
        // The backup is now the only copy, so the error must not lead to its removal.
        QFile::remove(file);
        throw Error(Error::NotWritable);
    };
    EXPECT_THROW(upgrade(lose), Error);
    EXPECT_THAT(filesBeside(), ElementsAre("loki.old"));
}

} // namespace
