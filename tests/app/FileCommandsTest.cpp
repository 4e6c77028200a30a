/*
 * Runs the file commands of the menu (open, new, close) and the program start against good,
 * damaged, protected, missing and locked logbooks. Each test puts file names and answers into
 * dialogs, gives the command, and then checks the messages, the number of file requests, the open
 * logbook and the settings. The file contents are compared byte for byte where a refusal must
 * leave a file alone. After a refusal the logbook that was open may be closed or stay open,
 * depending on the reason, and the tests pin down which.
 */
#include "app/AppTest.h"
#include "app/Kaynnistys.h"
#include "platform/Files.h"
#include "support/AnotherCopy.h"

#include <QDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* Invalid = "Valittu tietokanta ei ole kelvollinen Tarvelo-\n"
                                "ohjelman tietokantatiedosto. Valitse joku toinen tiedosto.";
constexpr const char* ReadOnly = "Tietokantaa ei voida muokata.";
// The whole text here, without the second line that a failed compaction adds.
constexpr const char* InUse = "Virhe: 5, Tietokanta on toisen ohjelman käytössä.";

class FileCommandsTest : public AppTest {
protected:
    /// A copy of the template with one trip in it.
    QString makeLogbook(const QString& name)
    {
        const QString file = path(name);
        copyDatabaseFile(shared.Pohja(), file);
        Database logbook(file);
        // The trip below refers to this row as VesistoID 1, which presumes that the template has
        // no waters of its own.
        logbook.execute("INSERT INTO Vesistot (Vesisto) VALUES ('Kotijärvi')");
        logbook.execute("INSERT INTO Reissut (ReissunAlku, ReissunLoppu, VesistoID, SaatilaID) "
                        "VALUES ('2000-06-01 10:00:00', '2000-06-01 12:00:00', 1, 1)");
        // The connection closes on return, so the caller may read, replace or protect the file.
        return file;
    }

    void setReadOnly(const QString& file)
    {
        // Without the owner's write permission the file can be read but not opened for changes.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
    }
};

TEST_F(FileCommandsTest, OpensAChosenLogbookAndForgetsADefaultSpeciesThatItLacks)
{
    start();
    // The space and the ä also try out names that are not plain ASCII.
    const QString other = makeLogbook("toinen ä.mdb");
    settings.Oletuskala = "Ei tällaista";
    dialogs.files = {other};
    command("mnuFileOpen");

    expectOpen(other);
    EXPECT_THAT(window->windowTitle(), HasText("Reissut ajalta 01.06.2000 - 01.06.2000"));
    EXPECT_EQ(settings.EdellinenKanta, other);
    EXPECT_EQ(settings.ViimeisinHakemisto, shared.tyohakemisto);
    EXPECT_EQ(settings.Oletuskala, "");
    // value(0) gives an empty request when there was none, so the test fails here instead of
    // crashing.
    EXPECT_EQ(dialogs.fileRequests.value(0).title, "Käytettävä tietokanta");
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(FileCommandsTest, RefusesWhatIsNoLogbookAndLeavesItAsItWas)
{
    QDir(folder.path()).mkdir("kansio.mdb");
    makeFile(path("teksti.mdb"), "Kirjoitin tähän kalat.\r\n");
    makeFile(path("tyhja.mdb"), "");
    QByteArray logbook = contentsOf(makeLogbook("vajaa.mdb"));
    // The start of the file is still that of a real logbook; only its last 100 bytes are missing.
    makeFile(path("vajaa.mdb"), logbook.left(logbook.size() - 100));
    const QString foreign = path("vieras.mdb");
    copyDatabaseFile(shared.Pohja(), foreign);
    // A sound database that lacks one of the tables a logbook has.
    Database(foreign).execute("DROP TABLE Vieheet");
    const QString readOnly = makeLogbook("suojattu.mdb");
    setReadOnly(readOnly);

    const struct {
        const char* file;
        QString message;
    } cases[] = {
        {"teksti.mdb", Invalid}, {"tyhja.mdb", Invalid},     {"vajaa.mdb", Invalid},
        {"vieras.mdb", Invalid}, {"suojattu.mdb", ReadOnly},
    };
    for (const auto& [file, message] : cases) {
        // Each case starts anew, because a refused file leaves no logbook open and the next case
        // should begin with one.
        window.reset();
        start();
        const QByteArray before = contentsOf(path(file));
        dialogs.files = {path(file)};
        command("mnuFileOpen");

        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText(message))) << file;
        // Only one file was prepared, so the first request gets it and the second has nothing to
        // choose, which ends the command.
        EXPECT_EQ(dialogs.fileRequests.size(), 2) << file << ": the dialog comes back";
        dialogs.fileRequests.clear();
        expectNoLogbook();
        EXPECT_EQ(contentsOf(path(file)), before) << file;
        // A journal would show that the refused file had been opened for a change.
        EXPECT_FALSE(QFile::exists(path(file) + "-journal")) << file;
    }

    // The name ends like a logbook's, but a folder is reported as not found instead of as invalid.
    dialogs.files = {path("kansio.mdb")};
    command("mnuFileOpen");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Tiedostoa " + path("kansio.mdb") + " ei löytynyt"));
}

TEST_F(FileCommandsTest, AFolderOrAMissingFileIsReportedAndTheLogbookStaysOpen)
{
    start();
    for (const QString& name : {folder.path(), path("ei ole.mdb")}) {
        dialogs.files = {name};
        command("mnuFileOpen");
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Tiedostoa " + name + " ei löytynyt"));
        // Unlike after an invalid file, the dialog does not come back and the open logbook is
        // kept.
        EXPECT_EQ(dialogs.fileRequests.size(), 1);
        dialogs.fileRequests.clear();
        expectOpen(logbook);
    }
}

TEST_F(FileCommandsTest, ProposesTheFirstFreeName)
{
    start();
    // Taking number 2 first shows that the lowest free number is proposed: with only 2 taken it is
    // 1, and with 1 and 2 taken it is 3.
    makeFile(path("Uusi2.mdb"), "");
    command("mnuFileNew");
    makeFile(path("Uusi1.mdb"), "");
    command("mnuFileNew");
    ASSERT_EQ(dialogs.fileRequests.size(), 2);
    EXPECT_EQ(dialogs.fileRequests[0].name, "Uusi1.mdb");
    EXPECT_EQ(dialogs.fileRequests[1].name, "Uusi3.mdb");
    EXPECT_EQ(dialogs.fileRequests[1].title, "Anna nimi luotavalle tietokantatiedostolle");
    // No name was chosen in either dialog, so nothing was created and the logbook stayed.
    expectOpen(logbook);
}

TEST_F(FileCommandsTest, CreatesUnderTheFinalNameAndAsksBeforeReplacingIt)
{
    start();
    const QString existing = makeLogbook("Kirja.mdb");
    const QByteArray before = contentsOf(existing);

    // The ending is added before the check for an existing file: "Kirja" becomes "Kirja.mdb",
    // which exists, so the question comes.
    dialogs.files = {path("Kirja")};
    dialogs.answers = {Answer::No};
    command("mnuFileNew");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Tiedosto " + existing + " on jo olemassa.")));
    EXPECT_EQ(dialogs.fileRequests.size(), 2) << "the name is asked again";
    EXPECT_EQ(contentsOf(existing), before);
    expectOpen(logbook);

    dialogs.files = {path("Kirja")};
    dialogs.answers = {Answer::Yes};
    command("mnuFileNew");
    expectOpen(existing);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("on jo olemassa")));
    // The trip that makeLogbook() had put in is gone, so the file was really replaced.
    EXPECT_EQ(count("Reissut"), 0);
    EXPECT_EQ(settings.EdellinenKanta, existing);

    // Only the ending in small letters counts as present, so another one is added. The resulting
    // name is free, and no question is asked.
    dialogs.files = {path("Kirja.MDB")};
    command("mnuFileNew");
    expectOpen(path("Kirja.MDB.mdb"));
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(FileCommandsTest, AFailedCreateIsShownAndLeavesTheFileThatWasThere)
{
    start();
    const QString existing = makeLogbook("Kirja.mdb");
    const QByteArray before = contentsOf(existing);
    setReadOnly(existing);
    dialogs.files = {existing};
    dialogs.answers = {Answer::Yes};
    command("mnuFileNew");

    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("on jo olemassa"), HasText("Virhe:3043 ")));
    EXPECT_EQ(contentsOf(existing), before);
    // The replacement fails only after the logbook has been closed, so none is open afterwards. A
    // target in use by another copy is refused earlier and leaves the logbook open.
    expectNoLogbook();
}

TEST_F(FileCommandsTest, WithoutTheTemplateNothingIsCreated)
{
    start();
    // The working folder has no template in it. The check comes before the file dialog, so no name
    // is asked for in vain.
    shared.ohjelmanHakemisto = shared.tyohakemisto;
    command("mnuFileNew");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Tiedostoa '" + shared.tyohakemisto +
                                                 "Tyhja.adb' ei löydy!\n"
                                                 "Tyhja.adb-tiedosto täytyy löytyä ohjelman kanssa samasta\n"
                                                 "hakemistosta, muuten uutta tietokantaa ei voida luoda."));
    EXPECT_THAT(dialogs.fileRequests, IsEmpty());
    expectOpen(logbook);
}

TEST_F(FileCommandsTest, ClosingForgetsTheLogbookForTheNextRunToo)
{
    start();
    // Set by hand, so that the emptied value below must come from the command.
    settings.EdellinenKanta = logbook;
    command("mnuSulje");
    expectNoLogbook();
    EXPECT_EQ(settings.EdellinenKanta, "");
    EXPECT_FALSE(menu("mnuReissut").isEnabled());
    EXPECT_FALSE(item("mnuTiivistaTietokanta").isEnabled());
    EXPECT_TRUE(item("mnuFileOpen").isEnabled());

    // Closing the window writes the settings to the file, which is then read back. The width of
    // the window shows that something was written at all, as an empty value alone could also mean
    // a missing file.
    window->close();
    EXPECT_EQ(Registry(path("settings.ini")).LueRekisteriArvo({}, "EdellinenKanta"), "");
    EXPECT_NE(Registry(path("settings.ini")).LueRekisteriArvo("frmMain", "Width"), "");
}

TEST_F(FileCommandsTest, AStartWithoutAUsableLogbookAsksForOneInSilence)
{
    makeFile(path("teksti.mdb"), "ei kalaa");
    // One file that no longer exists and one that is no database; neither gives a message at the
    // start.
    for (const QString& previous : {path("poistettu.mdb"), path("teksti.mdb")}) {
        db.close();
        // Leaves the settings as the only source of the logbook's name.
        shared.KannanNimi.clear();
        settings.EdellinenKanta = previous;
        window.emplace(shared);
        Kaynnista(shared, *window, std::chrono::milliseconds(0));

        EXPECT_THAT(dialogs.takeTexts(), IsEmpty()) << previous;
        ASSERT_EQ(dialogs.fileRequests.size(), 1) << previous;
        // Takes the request out as well, so that the count starts from zero in the next round.
        EXPECT_EQ(dialogs.fileRequests.takeFirst().title, "Käytettävä tietokanta");
        EXPECT_TRUE(window->isVisible());
        expectNoLogbook();
        // Kept although it could not be opened, unlike after an explicit close.
        EXPECT_EQ(settings.EdellinenKanta, previous);
    }

    settings.EdellinenKanta = logbook;
    window.emplace(shared);
    Kaynnista(shared, *window, std::chrono::milliseconds(0));
    expectOpen(logbook);
    EXPECT_THAT(dialogs.fileRequests, IsEmpty());
}

#ifdef Q_OS_LINUX

TEST_F(FileCommandsTest, ALogbookThatAnotherCopyIsReplacingIsToldAsInUseAndNeverAsInvalid)
{
    db.close();
    const QByteArray before = contentsOf(logbook);
    {
        // Holds the lock until the end of the block; the same file opens without a message after
        // that.
        const AnotherCopy compacting(logbook, DatabaseLock::Kind::Exclusive);
        shared.KannanNimi.clear();
        settings.EdellinenKanta = logbook;
        // The start tries the logbook from the settings, and the dialog that follows offers it
        // again. Each try gives the message once, and the second request has no file left.
        dialogs.files = {logbook};
        window.emplace(shared);
        Kaynnista(shared, *window, std::chrono::milliseconds(0));

        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(InUse, InUse))
            << "at the start and from the open dialog";
        EXPECT_EQ(dialogs.fileRequests.size(), 2) << "the open dialog comes back";
        dialogs.fileRequests.clear();
        expectNoLogbook();
        EXPECT_EQ(settings.EdellinenKanta, logbook);
    }
    EXPECT_EQ(contentsOf(logbook), before);

    dialogs.files = {logbook};
    command("mnuFileOpen");
    expectOpen(logbook);
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(FileCommandsTest, ANewLogbookReplacesNoFileThatAnotherCopyHasOpen)
{
    // Tells this logbook apart from an empty new one in the count below.
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    const QString existing = makeLogbook("Kirja.mdb");
    const QByteArray before = contentsOf(existing);
    db.close();
    {
        const AnotherCopy showing(existing, DatabaseLock::Kind::Shared);
        start();
        // A copy, as the command works on `settings` itself. The refusal must change neither the
        // previous logbook nor the folder.
        const Asetukset settingsBefore = settings;
        dialogs.files = {existing};
        dialogs.answers = {Answer::Yes};
        command("mnuFileNew");

        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("on jo olemassa"), InUse));
        EXPECT_EQ(contentsOf(existing), before);
        expectOpen(logbook);
        EXPECT_EQ(count("Reissut"), 1);
        EXPECT_EQ(settings.EdellinenKanta, settingsBefore.EdellinenKanta);
        EXPECT_EQ(settings.ViimeisinHakemisto, settingsBefore.ViimeisinHakemisto);
    }

    // The program's own connection does not stand in the way.
    dialogs.files = {logbook};
    dialogs.answers = {Answer::Yes};
    command("mnuFileNew");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("on jo olemassa")));
    expectOpen(logbook);
    // The open logbook was replaced by an empty one under the same name, so its trip is gone.
    EXPECT_EQ(count("Reissut"), 0);
}

#endif

} // namespace
