#include "app/AppTest.h"
#include "browser/frmTab.h"

#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CompactionTest : public AppTest {
protected:
    /// The language ID that the closed logbook holds as its sort order.
    int sortOrderOf(const QString& file) const
    {
        return Database(file, Database::Access::ReadOnly).scalar("PRAGMA user_version").toInt();
    }

    void setSortOrder(int languageId) { db.execute("PRAGMA user_version = " + QString::number(languageId)); }
};

TEST_F(CompactionTest, TheMenuAsksAndKeepsTheSortOrderAndTheTripsTabComesBack)
{
    setSortOrder(SortOrder::Spanish);
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    start();
    window->Selain()->ValitseValilehti(Valilehti::Vieheet);
    makeFile(shared.tyohakemisto + "pictmp.tmp", "kuva");
    makeFile(shared.tyohakemisto + "TTTemp.mdb", "jäänyt edelliseltä kerralta");

    dialogs.answers = {Answer::No};
    const frmTab* browser = window->Selain();
    command("mnuTiivistaTietokanta");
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
    const QByteArray before = contentsOf(logbook);
    Database other(logbook);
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

TEST_F(CompactionTest, ALogbookThatCannotBeOpenedAgainLeavesNoneOpen)
{
    settings.EdellinenKanta = logbook;
    start();
    QFile::setPermissions(logbook, QFile::ReadOwner);
    dialogs.answers = {Answer::Yes};
    command("mnuTiivistaTietokanta");
    const QStringList texts = dialogs.takeTexts();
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
    EXPECT_EQ(sortOrderOf(logbook), SortOrder::Spanish);
}

TEST_F(CompactionTest, RepairTriesThreeSortOrdersAndThenGivesUp)
{
    Kantakomennot files(shared, nullptr);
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
    EXPECT_EQ(db.scalar("PRAGMA user_version").toInt(), SortOrder::Finnish);
    EXPECT_THAT(dialogs.fileRequests, IsEmpty());
}

} // namespace
