/*
 * Supplies the limit logbook and turns benchmark times into scans, the scan being the fastest of
 * three full reads in this process.
 */
#include "Logbooks.h"

#include "platform/Database.h"
#include "platform/Files.h"
#include "support/GeneratedLogbook.h"

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>

QString LimitLogbook()
{
    static const QString path = [] {
        const QString file = QDir(OhjelmanHakemisto()).filePath("bench-limit.mdb");
        // A file that exists is used as it is, so new sizes here take effect only after it has
        // been deleted.
        if (!QFile::exists(file))
            generateLogbook(file, {.years = 40, .trips = 32767, .catches = 330000, .lures = 1000});
        return file;
    }();
    return path;
}

double ScanSeconds()
{
    // Measured at the first call and then kept, so that call is slow and belongs outside timed
    // code.
    static const double seconds = [] {
        const Database db(LimitLogbook(), Database::Access::ReadOnly);
        double fastest = 1e9;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(db.query("SELECT * FROM Tietueet"));
            fastest = std::min(fastest, timer.nsecsElapsed() / 1e9);
        }
        return fastest;
    }();
    return seconds;
}

void ReportScans(benchmark::State& state, double seconds)
{
    // Counts at least one iteration, so that a benchmark that ran none does not divide by zero.
    const double perIteration = seconds / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["ms"] = perIteration * 1e3;
    state.counters["scans"] = perIteration / ScanSeconds();
}
