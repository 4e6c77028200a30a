/*
 * Compares the engine's sums with figures obtained independently of it. For a generated logbook,
 * totals() works out the hours, rod-hours and catches in plain SQL, and the rows of each condition
 * plus what lies beside them must add up to the same. For a sample logbook, copied into the test
 * database, the expected figures are written out, and that test is skipped where the sample folder
 * is absent.
 */
#include "platform/Jet.h"
#include "statistics/StatisticsTest.h"
#include "support/GeneratedLogbook.h"
#include "upgrade/Kopiointi.h"

#include <cmath>

using testing::ElementsAre;
using enum Tilastolaji;

namespace {

// Counts in units of 3600 seconds as a double, so 2 h 45 min becomes 2.75 without being cut to
// whole hours.
double inHours(TarkkaAika time)
{
    return std::chrono::duration<double, std::ratio<3600>>(time).count();
}

class FiguresTest : public StatisticsTest {
protected:
    /// Net hours, rod-hours and catches of the trips within the year and water criteria.
    std::tuple<double, double, qint64> totals() const
    {
        // The condition 1 is true for every trip, so each criterion can be appended with AND
        // whether or not another came before it. A year or water of 0 adds none.
        QString where = "WHERE 1";
        if (choice.vuosi)
            where += " AND strftime('%Y', ReissunAlku) = '" + QString::number(choice.vuosi) + "'";
        if (choice.vesisto)
            where += " AND VesistoID = " + QString::number(choice.vesisto);
        // A missing rod count and a count of 0 both weigh as one rod, so such a trip has as many
        // rod-hours as hours.
        const QString rods = "(CASE WHEN ifnull(Vapamaara, 0) = 0 THEN 1 ELSE Vapamaara END)";
        // QString replaces only a % followed by a digit, so arg() fills %1 and %2 and leaves the
        // %s for SQLite, where it means seconds.
        const QString seconds = "(strftime('%s', %2) - strftime('%s', %1))";
        const QString trip = seconds.arg("ReissunAlku", "ReissunLoppu"),
                      pause = seconds.arg("TaukoAlku", "TaukoLoppu");
        const QString trips = "SELECT Avain, " + rods + " AS rods FROM Reissut " + where;
        // Breaks are simply subtracted here, whereas the engine leaves half the time of a bin that
        // its breaks use up. The two agree only on logbooks where that does not happen.
        const double hours =
            (db.scalar("SELECT sum(" + trip + ") FROM Reissut " + where).toDouble() -
             db.scalar("SELECT ifnull(sum(" + pause +
                       "), 0) FROM Tauot WHERE Avain IN (SELECT Avain FROM Reissut " + where + ")")
                 .toDouble()) /
            3600;
        // A break is weighed with the rods of its own trip, which the join supplies: 3.5 hours
        // less a half with two rods are 7 - 1 = 6 rod-hours.
        const double rodHours =
            (db.scalar("SELECT sum(" + trip + " * " + rods + ") FROM Reissut " + where).toDouble() -
             db.scalar("SELECT ifnull(sum(" + pause + " * rods), 0) FROM Tauot JOIN (" + trips +
                       ") USING (Avain)")
                 .toDouble()) /
            3600;
        const qint64 catches =
            db.scalar("SELECT count(*) FROM Tietueet WHERE Avain IN (SELECT Avain FROM Reissut " + where +
                      ")")
                .toInt64();
        return {hours, rodHours, catches};
    }
};

/// All hours and catches are in the rows or beside them, by any condition but the companions.
TEST_F(FiguresTest, RowsAndTheRestHoldAllTheHoursAndCatches)
{
    generateLogbook(path("generated.mdb"), {.years = 3, .trips = 300, .catches = 3000, .lures = 30});
    db.open(path("generated.mdb"));
    for (const int year : {0, 2024}) {
        choice.vuosi = year;
        const auto [hours, rodHours, catches] = totals();
        // Condition 14, the companions, is left out because a trip with two of them counts in two
        // rows and would exceed the totals.
        for (int condition = 1; condition <= 13; ++condition) {
            const Tilasto rates = statistic(Syonti, condition);
            TarkkaAika exactHours = rates.tyhjatAjat;
            double rowHours = inHours(exactHours), rowRodHours = 0;
            qint64 rowCatches = rates.tyhjatSaaliit;
            for (const Tilastorivi& row : rates.rivit) {
                rowHours += row.aika;
                rowRodHours += row.vapaAika;
                rowCatches += row.saaliit;
                exactHours += row.tarkkaAika;
            }
            const QString asked = QString("%1 in %2").arg(Olosuhteet[condition - 1].nimi).arg(year);
            EXPECT_NEAR(rowHours, hours, 1e-6) << asked;
            // The exact durations add up without rounding, so this comparison can be far stricter
            // than the one above, whose sum of doubles gathers small errors.
            EXPECT_DOUBLE_EQ(inHours(exactHours), hours) << asked;
            if (condition < 6) { // the trips without a value are counted in plain hours
                EXPECT_NEAR(rowRodHours, rodHours, 1e-6) << asked;
            }
            EXPECT_EQ(rowCatches, catches) << asked;
        }
    }
}

TEST_F(FiguresTest, TheSampleLogbookHasItsKnownFigures)
{
    if (sampleFolder().isEmpty())
        GTEST_SKIP() << "the sample logbooks are not beside the project";
    const Database jet = loadJetFile(sampleFolder() + "current.mdb", KopioitavatTaulut());
    KopioiTaulut(jet, db, [](const QString&) {});

    for (const int condition : {1, 2, 3, 4, 5, 6, 13}) {
        double hours = 0, rodHours = 0;
        for (const Tilastorivi& row : statistic(Kalastusajat, condition).rivit) {
            hours += row.aika;
            rodHours += row.vapaAika;
        }
        EXPECT_EQ(QString::number(hours, 'f', 2), "314.42") << Olosuhteet[condition - 1].nimi;
        EXPECT_EQ(QString::number(rodHours, 'f', 2), "899.58") << Olosuhteet[condition - 1].nimi;
    }

    const Tilasto companions = statistic(Syonti, 14);
    // The reference points into companions, which must stay a named variable for as long as the
    // row is read.
    const Tilastorivi& alone = companions.rivit.last();
    EXPECT_EQ(alone.nimi, "Yksin");
    EXPECT_EQ(QString::number(alone.aika, 'f', 2), "139.17");
    EXPECT_EQ(alone.saaliit, 271);

    // The last figure is the catches per rod-hour and not per hour: on Monday 166 / 161.75 is
    // 1.03. Each row is rounded by itself, so the printed hours add up to 314.41 and not quite to
    // the 314.42 above.
    QStringList weekdays;
    for (const Tilastorivi& row : statistic(Syonti, 2).rivit)
        weekdays << QString("%1 %2 %3 %4 %5")
                        .arg(row.nimi, QString::number(row.aika, 'f', 2),
                             QString::number(row.vapaAika, 'f', 2))
                        .arg(row.saaliit)
                        .arg(QString::number(double(row.saaliit) / row.vapaAika, 'f', 2));
    EXPECT_THAT(weekdays, ElementsAre("Maanantai 92.00 161.75 166 1.03", "Tiistai 36.33 86.50 82 0.95",
                                      "Keskiviikko 26.67 83.75 39 0.47", "Torstai 38.50 129.17 56 0.43",
                                      "Perjantai 31.58 105.33 65 0.62", "Lauantai 53.00 220.67 67 0.30",
                                      "Sunnuntai 36.33 112.42 106 0.94"));
}

} // namespace
