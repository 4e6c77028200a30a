// Times the upgrade of generated logbooks of the old tables, from the click on the dialog's button to the
// finished repaint. Every figure is given in milliseconds and in scans: multiples of the time, in the same
// run, to step through SELECT * FROM Tietueet of the limit logbook and read every column. The sizes double,
// so that the figures show how the time grows with the rows.

#include "core/Yhteiset.h"
#include "platform/Files.h"
#include "support/FakeDialogs.h"
#include "support/GeneratedLogbook.h"
#include "support/OldLogbook.h"
#include "upgrade/FrmPaivitys.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The best of five rounds of reading every column of every catch of the limit logbook.
double limitScanSeconds(const QString& folder)
{
    const QString path = folder + "/limit.mdb";
    generateLogbook(path, {.years = 40, .trips = 32767, .catches = 330000, .lures = 1000});
    const Database db(path);
    const int columns = db.query("SELECT * FROM Tietueet LIMIT 0").columnCount();
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        Statement rows = db.prepare("SELECT * FROM Tietueet");
        while (rows.step()) {
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(rows.value(column));
        }
        best = std::min(best, secondsSince(start));
    }
    return best;
}

struct OldSize {
    int trips;
    int catches;
};

class UpgradeSession {
public:
    UpgradeSession(const QString& folder, const OldSize& size)
        : registry(folder + "/settings.ini"), shared{dialogs, registry, OhjelmanHakemisto(), folder + '/'}
    {
        original = folder + QString("/old-%1.mdb").arg(size.trips);
        logbook = folder + "/loki.mdb";
        generateOldLogbook(original, size.trips, size.catches);
    }

    /// Puts the old file in place of the logbook and shows the dialog, which is not timed.
    void prepare()
    {
        copyDatabaseFile(original, logbook);
        dialog = std::make_unique<FrmPaivitys>(shared, logbook, KannanLaji::Vanha);
        dialog->show();
        QApplication::processEvents();
    }

    void upgrade()
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPaivitys"), Qt::LeftButton);
        QApplication::processEvents();
        dialog->repaint();
        if (!dialog->OnnistuikoPaivitys())
            throw std::runtime_error(dialog->findChild<QLabel*>("lblStatus")->toolTip().toStdString());
    }

    FakeDialogs dialogs;
    Registry registry;
    Yhteiset shared;
    QString original;
    QString logbook;
    std::unique_ptr<FrmPaivitys> dialog;
};

void registerUpgrades(const QString& folder, const double& scanSeconds)
{
    for (const OldSize size : {OldSize{1500, 15000}, OldSize{3000, 30000}, OldSize{6000, 60000}}) {
        const std::string name =
            "upgrade_old/trips:" + std::to_string(size.trips) + "/catches:" + std::to_string(size.catches);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [=, &scanSeconds](benchmark::State& state) {
                                         UpgradeSession session(folder, size);
                                         double total = 0;
                                         for (auto _ : state) {
                                             session.prepare();
                                             const auto start = Clock::now();
                                             session.upgrade();
                                             const double seconds = secondsSince(start);
                                             state.SetIterationTime(seconds);
                                             total += seconds;
                                         }
                                         const double mean = total / double(state.iterations());
                                         state.counters["scans"] = mean / scanSeconds;
                                         state.counters["scan_ms"] = scanSeconds * 1000;
                                         state.counters["us_per_catch"] = mean * 1e6 / size.catches;
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QLocale::setDefault(QLocale(QLocale::Finnish));
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);

    QApplication application(argc, argv);
    QApplication::setApplicationName("Tarvelo");

    const QTemporaryDir folder;
    const double scanSeconds = limitScanSeconds(folder.path());
    registerUpgrades(folder.path(), scanSeconds);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
