// A write that finds no room is told as a full disk, at whichever step of a command it comes.

#include "program/DiskFault.h"
#include "program/ProgramTest.h"

using testing::ElementsAre;

namespace {

// A disk that is full refuses a write whole; one that fills up takes the part that it has room for.
class FullDiskTest : public LogbookTest, public testing::WithParamInterface<DiskFault::Kind> {};

TEST_P(FullDiskTest, CompactingSaysThatTheDiskIsFullAtEveryWrite)
{
    addTrip("01.06.2000 10:00", "01.06.2000 12:00");
    Kantakomennot files(shared, nullptr);
    Tiivistys compaction(shared, files);

    int refusals = 0;
    for (int call = 1;; ++call) {
        SCOPED_TRACE("from call " + std::to_string(call));
        QStringList refused;
        dialogs.answers = {Answer::Yes};
        {
            const DiskFault fault(GetParam(), call);
            EXPECT_TRUE(compaction.TiivistaTietokanta());
            refused = fault.refusedFiles();
        }
        // The settings are no part of the compaction: Qt writes them silently or not at all.
        refused.removeIf([&](const QString& file) { return file.startsWith(path("settings.ini")); });
        const QStringList texts = dialogs.takeTexts();
        if (refused.isEmpty()) {
            EXPECT_EQ(texts.size(), 1);
            break;
        }
        EXPECT_THAT(texts, ElementsAre(HasText("Haluatko jatkaa?"), "Virhe: 13, Levy on täynnä.\n"
                                                                    "Ongelmia tietokannan tiivistyksessä."));
        EXPECT_TRUE(db.isOpen());
        ++refusals;
    }
    EXPECT_EQ(count("Reissut"), 1);
    EXPECT_EQ(db.scalar("PRAGMA integrity_check").toText(), "ok");
    EXPECT_GT(refusals, 3);
    tally("full disks", refusals);
}

INSTANTIATE_TEST_SUITE_P(By, FullDiskTest,
                         testing::Values(DiskFault::Kind::DiskFull, DiskFault::Kind::DiskFills),
                         [](const auto& test) {
                             return test.param == DiskFault::Kind::DiskFull ? "Full" : "Filling";
                         });

} // namespace
