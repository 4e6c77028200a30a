/*
 * Compacts a logbook from the menu and through Tiivistys directly, and checks that rows, sort
 * order and open state survive success, refusal and failure. The scripted answers in dialogs are
 * set before a command runs, and the messages it showed are read afterwards. Two helper classes
 * run a second copy in a child process, one that keeps saving trips and one that compacts, and
 * talk with the test through a pair of descriptors. The tests with a child close db before the
 * child starts, because an SQLite connection must not be carried into a forked process. The last
 * tests cover the repair of an unknown sort order, which moves on by one order with each call.
 */
#include "app/AppTest.h"
#include "browser/frmTab.h"
#include "platform/Files.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QSignalSpy>
#include <sqlite3.h>

#ifdef Q_OS_LINUX
#include <poll.h>
#include <unistd.h>
#endif

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

#ifdef Q_OS_LINUX

/// Another copy of the program, in a child process, that saves one trip after another into the logbook. It
/// tells the key of each trip once it is saved, or the number of the failure that stopped it.
class OtherCopy {
public:
    /// `trip` is the values of ReissunAlku, ReissunLoppu, VesistoID and SaatilaID.
    OtherCopy(const QString& logbook, const Values& trip)
        : m_child([&](int reports, int stop) { return saveTrips(logbook, trip, reports, stop); })
    {
    }

    /// Waits until it has said that it saved `count` trips in all. False if it stopped first.
    bool waitForSaves(qsizetype count)
    {
        // The count covers the whole life of the object, since m_saved is not emptied: after five
        // reports, a count of 7 waits for two more. The ten seconds apply to each report, not to
        // the whole wait.
        while (m_saved.size() < count && m_failure == 0) {
            if (!readReport(10'000))
                return false;
        }
        return m_failure == 0;
    }

    /// Lets it end after the trip that it is saving. True if it had no failure.
    bool stop()
    {
        ::write(m_child.writes(), "x", 1);
        // Empties the channel before the wait, so that saved() also holds the trips that were
        // saved after the last waitForSaves(). The loop ends when the child has closed its end or
        // stays silent for ten seconds.
        while (readReport(10'000)) {
        }
        // The wait comes first in the condition so that the child is waited for even when it
        // reported a failure.
        return m_child.wait() && m_failure == 0;
    }

    void kill()
    {
        // Keys that were reported before the kill are still read, with no waiting. A trip can be
        // committed without its key having been sent, so the logbook may hold more trips than
        // saved() tells, but not fewer.
        m_child.kill();
        while (readReport(0)) {
        }
    }

    const QList<int>& saved() const { return m_saved; }
    int failure() const { return m_failure; }

private:
    // Runs in the child and returns its exit code: 0 after a stop, 1 after a failure. What the
    // test is to know has to go through `reports`, since the child's memory is its own.
    static int saveTrips(const QString& logbook, const Values& trip, int reports, int stop)
    {
        constexpr int PauseMs = 5; // so that the keys stay within their range in a long test
        try {
            Database own(logbook);
            for (;;) {
                int key = 0;
                try {
                    own.transaction([&] {
                        own.execute("INSERT INTO Reissut (ReissunAlku, ReissunLoppu, VesistoID, SaatilaID) "
                                    "VALUES (?, ?, ?, ?)",
                                    trip);
                        // last_insert_rowid() belongs to the connection, so the trips of other
                        // programs do not disturb it. The key is sent only after transaction() has
                        // returned, so a reported key stands for a trip that is really saved.
                        key = own.scalar("SELECT last_insert_rowid()").toInt();
                    });
                } catch (const Error& error) {
                    if (error.number() != SQLITE_BUSY) // which is told, and the user saves again
                        throw;
                    // Tries the same trip again at once. Nothing is reported and the stop channel
                    // is not looked at, so the child ends only after a save that went through.
                    continue;
                }
                ::write(reports, &key, sizeof key);
                // Serves as the pause between two trips as well as the look for a stop: the wait
                // lasts at most PauseMs and is cut short by the byte from stop().
                pollfd stopping{.fd = stop, .events = POLLIN, .revents = 0};
                if (::poll(&stopping, 1, PauseMs) > 0)
                    return 0;
            }
        } catch (const Error& error) {
            // One int carries both kinds of report, told apart by the sign: key 7 goes as 7, error
            // 8 goes as -8 and ends up as 8 in m_failure.
            const int number = -error.number();
            ::write(reports, &number, sizeof number);
            return 1;
        }
    }

    /// False when there is no report within the time, or no more.
    bool readReport(int timeoutMs)
    {
        pollfd reports{.fd = m_child.reads(), .events = POLLIN, .revents = 0};
        int report = 0;
        // The poll guards the read, which would otherwise block for as long as the child is
        // silent. At the end of the stream the poll succeeds but the read gives 0 bytes, which
        // counts as no more reports.
        if (::poll(&reports, 1, timeoutMs) <= 0 ||
            ::read(m_child.reads(), &report, sizeof report) != sizeof report)
            return false;
        if (report > 0)
            m_saved << report;
        else
            m_failure = -report;
        return true;
    }

    ChildProcess m_child;
    // In the order of saving, over the whole life of the child.
    QList<int> m_saved;
    // 0 as long as there is no failure, otherwise the positive error number.
    int m_failure = 0;
};

/// Another copy of the program, in a child process, that compacts a logbook once it is told to go, as a
/// repair does: without a question. It tells what it showed.
class OtherCompaction {
public:
    // The child works on its own copies of `shared` and `dialogs`, so nothing it does to them is
    // seen by the test. That is why the texts are sent back.
    OtherCompaction(Yhteiset& shared, FakeDialogs& dialogs, const QString& logbook)
        : m_child([&](int told, int go) {
              // Blocks until go(), so that the test can start its window and note the file
              // contents before the compaction begins.
              char x = 0;
              ::read(go, &x, 1);
              // Drops what the child took over from the test at its start, so that only its own
              // messages are sent.
              dialogs.messages.clear();
              shared.Tietokanta.open(logbook);
              shared.KannanNimi = logbook;
              Kantakomennot files(shared, nullptr);
              Tiivistys compaction(shared, files);
              compaction.TiivistaTietokanta(1);
              shared.Tietokanta.close();
              // A null character separates the texts, as their own line breaks rule out splitting
              // by line: "a" and "b" travel as a, null, b.
              const QByteArray texts = dialogs.takeTexts().join('\0').toUtf8();
              ::write(told, texts.constData(), texts.size());
              return 0;
          })
    {
    }

    void go() { ::write(m_child.writes(), "x", 1); }

    /// Once it has ended.
    QStringList texts()
    {
        QByteArray texts;
        char piece[4096];
        // Reads to the end of the stream, since the texts may be longer than one piece. This comes
        // before the wait, because a child that is blocked on a full channel would not end.
        for (ssize_t size = 0; (size = ::read(m_child.reads(), piece, sizeof piece)) > 0;)
            texts.append(piece, size);
        m_child.wait();
        // Splitting an empty string gives a list with one empty text, so a compaction without
        // messages needs its own case.
        return texts.isEmpty() ? QStringList() : QString::fromUtf8(texts).split(QChar(0));
    }

private:
    ChildProcess m_child;
};

#endif

// One message of two lines. The 5 is SQLITE_BUSY.
constexpr const char* InUse = "Virhe: 5, Tietokanta on toisen ohjelman käytössä.\n"
                              "Ongelmia tietokannan tiivistyksessä.";

class CompactionTest : public AppTest {
protected:
    /// The language ID that the closed logbook holds as its sort order.
    int sortOrderOf(const QString& file) const
    {
        // The number lies in the header of the database file, so a new connection can read it
        // after the program has closed its own. The temporary connection is gone when the call
        // returns.
        return Database(file, Database::Access::ReadOnly).scalar("PRAGMA user_version").toInt();
    }

    void setSortOrder(int languageId) { db.execute("PRAGMA user_version = " + QString::number(languageId)); }

    Values trip()
    {
        // The order must match the placeholders in OtherCopy::saveTrips. The tests call this while
        // the logbook is still open, as the IDs are looked up by name.
        return {at("01.06.2001 10:00"), at("01.06.2001 12:00"), idOf(Taulu::Vesistot, "Kotijärvi"),
                idOf(Taulu::Saatilat, "Pilvinen")};
    }
};

TEST_F(CompactionTest, TheMenuAsksAndKeepsTheSortOrderAndTheTripsTabComesBack)
{
    // Differs from the Finnish order that the test logbook has from the start, so an order that
    // was reset instead of kept would show.
    setSortOrder(SortOrder::Spanish);
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    start();
    // Leaves the trips tab, so that its return after the compaction can be seen.
    window->Selain()->ValitseValilehti(Valilehti::Vieheet);
    makeFile(shared.tyohakemisto + "pictmp.tmp", "kuva");
    // The same name as the compaction's work file, with contents that are no database: a leftover
    // must not stop the new run.
    makeFile(shared.tyohakemisto + "TTTemp.mdb", "jäänyt edelliseltä kerralta");

    dialogs.answers = {Answer::No};
    const frmTab* browser = window->Selain();
    command("mnuTiivistaTietokanta");
    // The same object as before: a declined question does not even rebuild the browser.
    EXPECT_EQ(window->Selain(), browser);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].title, "Tietokannan tiivistys");
    EXPECT_EQ(dialogs.messages[0].helpContext, 11);
    dialogs.messages.clear();

    dialogs.answers = {Answer::Yes};
    command("mnuTiivistaTietokanta");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Haluatko jatkaa?")));
    expectOpen(logbook);
    EXPECT_EQ(window->Selain()->NykyinenValilehti(), Valilehti::Reissut);
    EXPECT_EQ(count("Reissut"), 1);
    EXPECT_FALSE(QFile::exists(shared.tyohakemisto + "pictmp.tmp"));
    EXPECT_FALSE(QFile::exists(shared.tyohakemisto + "TTTemp.mdb"));
    db.close();
    EXPECT_EQ(sortOrderOf(logbook), SortOrder::Spanish);
}

TEST_F(CompactionTest, AFailureIsShownAndTheLogbookIsOpenedAgainAsItWas)
{
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    start();
    // Taken after start(), so that the comparison covers the compaction alone.
    const QByteArray before = contentsOf(logbook);
    Database other(logbook);
    // Takes SQLite's write lock at once, without changing anything. Others can still read, so the
    // logbook can be opened again below while the lock is held, but whoever wants to write gets
    // error 5.
    other.execute("BEGIN IMMEDIATE"); // another program is writing

    dialogs.answers = {Answer::Yes};
    command("mnuTiivistaTietokanta");
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre(HasText("Haluatko jatkaa?"), "Virhe: 5, Tietokanta on toisen ohjelman käytössä.\n"
                                                         "Ongelmia tietokannan tiivistyksessä."));
    expectOpen(logbook);
    other.execute("ROLLBACK");
    EXPECT_EQ(contentsOf(logbook), before);
    EXPECT_FALSE(QFile::exists(shared.tyohakemisto + "TTTemp.mdb"));
}

#ifdef Q_OS_LINUX

TEST_F(CompactionTest, IsRefusedWhileAnotherCopyHasTheLogbookOpenAndLosesNoTripOfIt)
{
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    const Values itsTrip = trip();
    db.close();
    OtherCopy other(logbook, itsTrip);
    // One saved trip proves that the other copy has the logbook open before the first compaction
    // is tried.
    ASSERT_TRUE(other.waitForSaves(1));
    start();

    for (int time = 1; time <= 3; ++time) {
        dialogs.answers = {Answer::Yes};
        command("mnuTiivistaTietokanta");
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Haluatko jatkaa?"),
                                                     "Virhe: 5, Tietokanta on toisen ohjelman käytössä.\n"
                                                     "Ongelmia tietokannan tiivistyksessä."))
            << time;
        expectOpen(logbook);
        // Two further reports after each refusal show that the other copy can go on saving.
        ASSERT_TRUE(other.waitForSaves(other.saved().size() + 2)) << "failure " << other.failure();
    }
    ASSERT_TRUE(other.stop()) << "failure " << other.failure();

    QStringList saved;
    for (const int key : other.saved())
        saved << QString::number(key);
    // The test's own trip has key 1, so the rest belong to the other copy. Equal lists mean that
    // no reported trip was lost and no unreported one was added.
    EXPECT_EQ(rows("SELECT Avain FROM Reissut WHERE Avain > 1 ORDER BY Avain"), saved);

    // With the other copy gone, the same command goes through, and the question is its only
    // message.
    dialogs.answers = {Answer::Yes};
    command("mnuTiivistaTietokanta");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Haluatko jatkaa?")));
    EXPECT_EQ(count("Reissut"), 1 + saved.size());
}

TEST_F(CompactionTest, TwoCopiesCompactingThroughOneWorkingFolderEachKeepTheirOwnRows)
{
    // The other copy's logbook takes a while, so that this copy's compaction comes in the middle of it.
    const QString large = path("suuri.mdb");
    copyDatabaseFile(shared.Pohja(), large);
    {
        Database other(large);
        // Leaves out the waiting for the disk, which only makes the setup faster.
        other.execute("PRAGMA synchronous = OFF");
        other.transaction([&] {
            other.execute("INSERT INTO Vesistot (Vesisto) VALUES ('Isojärvi')");
            for (int day = 1; day <= 4; ++day) {
                const QString date = QString("2001-07-0%1 ").arg(day);
                other.execute("INSERT INTO Reissut (ReissunAlku, ReissunLoppu, VesistoID, SaatilaID) "
                              "VALUES (?, ?, 1, 1)",
                              {date + "10:00:00", date + "12:00:00"});
                // 4 days with 6 pictures of 4,000,000 bytes each make 96 MB to copy.
                for (int picture = 0; picture < 6; ++picture)
                    other.execute("INSERT INTO Kuvat VALUES (?, 'iso.bmp', '', zeroblob(4000000))", {day});
            }
        });
    }
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    // Compares rows and picture lengths, not file bytes, because a compaction may lay out the file
    // anew. The read-only access leaves the file as it is.
    const auto contents = [](const QString& file) {
        const Database logbook(file, Database::Access::ReadOnly);
        return rowsOf(logbook.query("SELECT * FROM Reissut")) +
               rowsOf(logbook.query("SELECT Avain, length(Kuva) FROM Kuvat"));
    };
    const QStringList ownBefore = contents(logbook);
    const QStringList largeBefore = contents(large);
    const QByteArray largeFile = contentsOf(large);
    db.close();

    OtherCompaction other(shared, dialogs, large);
    start();
    const QByteArray ownFile = contentsOf(logbook);
    const QString work = shared.tyohakemisto + "TTTemp.mdb";
    other.go();
    // The work file's existence shows that the other compaction is under way. Both copies use this
    // one name in the same folder.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(work); }, 10'000));
    dialogs.answers = {Answer::Yes};
    command("mnuTiivistaTietokanta");
    QStringList own = dialogs.takeTexts();
    // Returns only after the child has ended, so the checks below see both logbooks in their final
    // state.
    const QStringList others = other.texts();

    // Whichever comes second may be refused, once the other has held the work file for a moment.
    ASSERT_FALSE(own.isEmpty());
    EXPECT_THAT(own.takeFirst(), HasText("Haluatko jatkaa?"));
    EXPECT_THAT(own, testing::AnyOf(IsEmpty(), ElementsAre(InUse)));
    EXPECT_THAT(others, testing::AnyOf(IsEmpty(), ElementsAre(InUse)));
    EXPECT_TRUE(own.isEmpty() || others.isEmpty()) << "one of them went through";
    // A refused copy must leave its file the same to the byte; for the one that went through, only
    // the rows are compared, further below.
    if (!own.isEmpty()) {
        EXPECT_EQ(contentsOf(logbook), ownFile);
    }
    if (!others.isEmpty()) {
        EXPECT_EQ(contentsOf(large), largeFile);
    }

    expectOpen(logbook);
    db.close();
    EXPECT_EQ(contents(logbook), ownBefore);
    EXPECT_EQ(contents(large), largeBefore);
    EXPECT_FALSE(QFile::exists(work));
}

TEST_F(CompactionTest, ACopyThatWasKilledStopsNeitherOpeningNorCompacting)
{
    const Values itsTrip = trip();
    db.close();
    QList<int> saved;
    {
        OtherCopy other(logbook, itsTrip);
        ASSERT_TRUE(other.waitForSaves(3));
        // The kill may hit in the middle of a save and leave a journal beside the logbook, which
        // SQLite rolls back at the next access.
        other.kill();
        saved = other.saved();
    }
    start();
    expectOpen(logbook);

    dialogs.answers = {Answer::Yes};
    command("mnuTiivistaTietokanta");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Haluatko jatkaa?")));
    // At least as many, since the last trip may have been saved without its key being reported.
    EXPECT_GE(count("Reissut"), saved.size());
    window->Kanta().SuljeKaikki();
    // The pattern would also find SQLite's companion files, such as loki.mdb-journal, so the
    // logbook alone means that nothing was left behind.
    EXPECT_THAT(QDir(folder.path()).entryList({"loki.mdb*"}, QDir::Files), ElementsAre("loki.mdb"));
}

#endif

TEST_F(CompactionTest, ALogbookThatCannotBeOpenedAgainLeavesNoneOpen)
{
    settings.EdellinenKanta = logbook;
    start();
    // Comes after start(), so that the logbook opens normally and only the compaction and the
    // opening that follows it meet the missing write permission.
    QFile::setPermissions(logbook, QFile::ReadOwner);
    dialogs.answers = {Answer::Yes};
    command("mnuTiivistaTietokanta");
    const QStringList texts = dialogs.takeTexts();
    // The question, the failed compaction and the failed opening, in this order. The assertion
    // protects the indexing below.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_THAT(texts[1], HasText("Ongelmia tietokannan tiivistyksessä."));
    EXPECT_TRUE(texts[2].startsWith("3043 : ")) << texts[2].toStdString();
    expectNoLogbook();
    EXPECT_EQ(settings.EdellinenKanta, logbook) << "the next start tries again";
}

TEST_F(CompactionTest, AnUnknownSortOrderIsRepairedAfterOneQuestion)
{
    setSortOrder(0x0407);
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    dialogs.answers = {Answer::Yes};
    start();
    const QSignalSpy ends(&*window, &frmMain::LopetaHeti);
    // Waits for both, since the question is shown before the repaired logbook is open.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.isEmpty() && db.isOpen(); }));

    const QStringList texts = dialogs.takeTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("Error 3228: Tietokannan lajittelujärjestys on tuntematon.\n\n"
                                    "Ilmeisesti dll-tiedostoihin"))
        << texts[0].toStdString();
    expectOpen(logbook);
    EXPECT_EQ(ends.count(), 0);
    EXPECT_EQ(window->Selain()->Reissut().Luettelo().Nykyinen().value()["Avain"].toInt(), 1);
    db.close();
    // Spanish is the first order that the repair tries, and it was enough here.
    EXPECT_EQ(sortOrderOf(logbook), SortOrder::Spanish);
}

TEST_F(CompactionTest, RepairTriesThreeSortOrdersAndThenGivesUp)
{
    Kantakomennot files(shared, nullptr);
    // One object for all the calls, because it keeps count of the attempts: the first three set
    // one order each, and the fourth gives up.
    Tiivistys compaction(shared, files);
    const QSignalSpy ends(&compaction, &Tiivistys::LopetaHeti);
    const Error fault(Error::UnknownSortOrder);

    dialogs.answers = {Answer::Yes};
    for (const int order : {SortOrder::Spanish, SortOrder::English, SortOrder::Finnish}) {
        compaction.KorjaaLajittelujarjestys(fault);
        EXPECT_EQ(db.scalar("PRAGMA user_version").toInt(), order);
        EXPECT_EQ(ends.count(), 0);
    }
    EXPECT_EQ(dialogs.messages.size(), 1) << "only the first attempt asks";

    // No order is left, so this call shows its own message and asks for the end of the program.
    compaction.KorjaaLajittelujarjestys(fault);
    EXPECT_EQ(ends.count(), 1);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1].helpContext, 99);
    EXPECT_THAT(dialogs.messages[1].text, HasText("kolmella eri tavalla"));
}

TEST_F(CompactionTest, ARepairThatIsDeclinedEndsTheProgramWithoutSaving)
{
    Kantakomennot files(shared, nullptr);
    Tiivistys compaction(shared, files);
    const QSignalSpy ends(&compaction, &Tiivistys::LopetaHeti);
    dialogs.answers = {Answer::No};
    compaction.KorjaaLajittelujarjestys(Error(Error::UnknownSortOrder));
    EXPECT_EQ(ends.count(), 1);
    // Still the order the logbook had from the start, so nothing was written before the answer.
    EXPECT_EQ(db.scalar("PRAGMA user_version").toInt(), SortOrder::Finnish);
    EXPECT_THAT(dialogs.fileRequests, IsEmpty());
}

} // namespace
