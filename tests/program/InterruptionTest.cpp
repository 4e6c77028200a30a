// Each command that writes is run in a child process over and over, and cut short one step later each time.

#include "platform/Jet.h"
#include "program/DiskFault.h"
#include "program/ProgramTest.h"
#include "support/GeneratedLogbook.h"
#include "support/OldLogbook.h"

#include <QCryptographicHash>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <climits>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child passes this to its parent as its exit status. Killed is set by the parent, from the
// signal that ended the child.
enum class Outcome { Completed, FailureShown, FailureHidden, Killed, Crashed };

/// A digest of what the logbook holds, whatever pages it lies on. Opening the file rolls its journal back.
QByteArray fingerprintOf(const QString& file)
{
    // A Jet file is digested by its bytes, so an interrupted conversion has to leave it exactly as
    // it was.
    if (isJetFile(file))
        return QCryptographicHash::hash(contentsOf(file), QCryptographicHash::Md5).toHex();

    QCryptographicHash hash(QCryptographicHash::Md5);
    const Database logbook(file);
    for (const QString& table : logbook.tables()) {
        if (table.startsWith("tmp"))
            continue;
        for (const Row row : logbook.query("SELECT * FROM " + quotedName(table))) {
            // The separator keeps neighbouring cells apart: "a" and "bc" give a|bc|, "ab" and "c"
            // give ab|c|.
            for (const Value& cell : row.values())
                hash.addData(cell.toText().toUtf8() + cell.toBlob() + '|');
        }
    }
    return hash.result().toHex();
}

// A test hands expectAllOrNothing a function that leads the program to the command. That function
// must call arm just before the write, so that earlier writes, such as those at start-up, are not
// counted. It runs in a forked child for each attempt, so what it changes in memory is lost, and
// only the files and the exit status come back.
class InterruptionTest : public AppTest, public testing::WithParamInterface<DiskFault::Kind> {
protected:
    /// A logbook whose latest trip has something of everything.
    void givenLogbook()
    {
        db.close();
        generateLogbook(logbook, {.years = 2, .trips = 60, .catches = 600, .lures = 10});
        db.open(logbook);
        const int trip = addTrip("05.06.2026 18:00", "05.06.2026 23:00");
        addBreak(trip, "05.06.2026 19:00", "05.06.2026 19:30");
        addBreak(trip, "05.06.2026 21:00", "05.06.2026 21:30");
        addCompanion(trip, "Pekka");
        addCompanion(trip, "Aino");
        // The 200 catches and the 40 000-byte picture spread the trip over many pages, which gives
        // a fault more places to fall.
        for (int weight = 100; weight < 300; ++weight)
            addCatch(trip, {{"Paino", weight}});
        QByteArray picture = "BM";
        picture.resize(40'000, 'x');
        db.execute("INSERT INTO Kuvat VALUES (?, 'hauki.bmp', '', ?)", {trip, picture});
    }

    /// The command under test calls this just before it writes.
    void arm()
    {
        // runInChild looks for an error message, so those shown before the fault was set must not
        // count.
        dialogs.messages.clear();
        m_fault.emplace(GetParam(), m_faultyCall);
    }

    void upgrade()
    {
        window.emplace(shared);
        dialogs.files = {logbook};
        inDialog([&] { command("mnuFileOpen"); },
                 [&](QDialog& dialog) {
                     // The upgrade itself starts with the click, so counting starts here and
                     // leaves out the opening of the dialog.
                     arm();
                     child<QPushButton>(dialog, "cmdPaivitys").click();
                 });
    }

    /// Gives whether the completed command changes what the logbook holds.
    bool expectAllOrNothing(const std::function<void()>& write)
    {
        // An open SQLite connection must not be carried over a fork.
        db.close();
        m_original = contentsOf(logbook);
        const QByteArray before = fingerprintOf(logbook);
        // No command makes INT_MAX calls, so this run goes through undisturbed and shows the
        // finished state.
        EXPECT_EQ(attempt(write, INT_MAX), Outcome::Completed);
        const QByteArray after = fingerprintOf(logbook);

        int interruptions = 0;
        // A short run widens its steps: 1, 2, 3, 5, 7, 10, 14 and so on. A long run tries every
        // call. Both stop at the first failed expectation.
        for (int call = 1; !HasFailure(); call += isLongRun() ? 1 : 1 + call / 3, ++interruptions) {
            SCOPED_TRACE("at call " + std::to_string(call));
            const Outcome outcome = attempt(write, call);
            EXPECT_TRUE(isJetFile(logbook) || isSound(logbook));
            EXPECT_EQ(QSettings(path("settings.ini"), QSettings::IniFormat).status(), QSettings::NoError);
            // Completed means that the command ended before the fault, or that only the settings
            // were refused.
            if (outcome == Outcome::Completed) {
                EXPECT_EQ(fingerprintOf(logbook), after);
                break;
            }
            EXPECT_EQ(outcome, GetParam() == DiskFault::Kind::Kill ? Outcome::Killed : Outcome::FailureShown);
            // A fault after the commit leaves the new contents, one before it the old. A mixture
            // of the two must not occur.
            EXPECT_THAT(fingerprintOf(logbook), testing::AnyOf(before, after));
        }
        EXPECT_GT(interruptions, 3);
        tally(GetParam() == DiskFault::Kind::Kill ? "kills" : "full disks", interruptions);
        return before != after;
    }

private:
    Outcome attempt(const std::function<void()>& write, int faultyCall)
    {
        makeFile(logbook, m_original);
        // A killed child can leave its journal behind, and SQLite could roll it back into the
        // restored file.
        QFile::remove(logbook + "-journal");
        m_faultyCall = faultyCall;
        const pid_t child = fork();
        // _exit leaves out the destructors and exit handlers, which belong to the parent's test
        // run.
        if (child == 0)
            _exit(int(runInChild(write)));

        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status))
            return Outcome(WEXITSTATUS(status));
        return WTERMSIG(status) == SIGKILL ? Outcome::Killed : Outcome::Crashed;
    }

    // noexcept turns an escaping exception into an abort, which the parent reads as Crashed.
    Outcome runInChild(const std::function<void()>& write) noexcept
    {
        write();
        // Expectations that fail in the child are unknown to the parent's test, so they travel as
        // Crashed, as does a function that never called arm.
        if (HasFailure() || !m_fault)
            return Outcome::Crashed;
        // The settings are no part of the action: Qt writes them silently or not at all.
        QStringList refused = m_fault->refusedFiles();
        refused.removeIf([&](const QString& file) { return file.startsWith(path("settings.ini")); });
        if (refused.isEmpty())
            return Outcome::Completed;
        // Only messages whose buttons are exactly Ok count, so a question with other buttons is
        // not taken for a report of failure.
        const bool shown = std::ranges::count(dialogs.messages, Buttons::Ok, &Message::buttons) > 0;
        return shown ? Outcome::FailureShown : Outcome::FailureHidden;
    }

    QByteArray m_original;
    int m_faultyCall = 0;
    std::optional<DiskFault> m_fault;
};

TEST_P(InterruptionTest, SavingATripWithItsBreaksAndCompanions)
{
    givenLogbook();
    EXPECT_TRUE(expectAllOrNothing([&] {
        start();
        inDialog([&] { command("mnuMuokkaaReissua"); },
                 [&](QDialog& dialog) {
                     // Removing a break and a companion and adding a text makes one save carry
                     // several changes, which must succeed or fail together.
                     for (const char* name : {"ListTauot", "ListKaverit"}) {
                         child<QListWidget>(dialog, name).setCurrentRow(0);
                         QTest::keyClick(&child(dialog, name), Qt::Key_Delete);
                     }
                     QTest::keyClicks(&child(dialog, "txtMuuta"), "Tyyni ilta");
                     arm();
                     click(child(dialog, "CmdTallenna"));
                 });
    }));
}

TEST_P(InterruptionTest, SavingManyCatchesAtOnce)
{
    givenLogbook();
    EXPECT_TRUE(expectAllOrNothing([&] {
        start();
        inDialog([&] { command("mnuLisaaTapahtuma"); },
                 [&](QDialog& dialog) {
                     choose(child<QComboBox>(dialog, "cmbKala"), "Ahven");
                     choose(child<QComboBox>(dialog, "cmbViehe"), "Vakio");
                     child(dialog, "MaskKpl").setFocus();
                     type("500");
                     arm();
                     click(child(dialog, "CmdTallenna"));
                 });
    }));
}

TEST_P(InterruptionTest, DeletingATrip)
{
    givenLogbook();
    EXPECT_TRUE(expectAllOrNothing([&] {
        start();
        dialogs.answers = {Answer::Ok};
        arm();
        command("mnuPoistaReissu");
    }));
}

TEST_P(InterruptionTest, Compacting)
{
    givenLogbook();
    // Compacting moves pages but keeps the contents, so the digest before equals the one after.
    EXPECT_FALSE(expectAllOrNothing([&] {
        start();
        dialogs.answers = {Answer::Yes};
        arm();
        command("mnuTiivistaTietokanta");
    }));
}

TEST_P(InterruptionTest, UpgradingOldTables)
{
    db.close();
    QFile::remove(logbook);
    generateOldLogbook(logbook, 30, 300);
    EXPECT_TRUE(expectAllOrNothing([&] { upgrade(); }));
}

TEST_P(InterruptionTest, ConvertingAJetFile)
{
    if (sampleFolder().isEmpty())
        GTEST_SKIP() << "the sample logbooks are not beside the project";
    db.close();
    makeFile(logbook, contentsOf(sampleFolder() + "current.mdb"));
    // The digest before is of the Jet file's bytes and the one after is of table contents, so the
    // two differ.
    EXPECT_TRUE(expectAllOrNothing([&] { upgrade(); }));
}

INSTANTIATE_TEST_SUITE_P(By, InterruptionTest,
                         testing::Values(DiskFault::Kind::Kill, DiskFault::Kind::DiskFull,
                                         DiskFault::Kind::DiskFills),
                         [](const auto& test) {
                             switch (test.param) {
                             case DiskFault::Kind::Kill:
                                 return "Kill";
                             case DiskFault::Kind::DiskFull:
                                 return "FullDisk";
                             case DiskFault::Kind::DiskFills:
                                 break;
                             }
                             return "FillingDisk";
                         });

} // namespace
