// Times real commands of the real window, up to the finished repaint. Beside milliseconds, each time is given
// in scans, which hold from one machine to another: multiples of the time that it takes, in the same run, to
// step through all the catches of the limit logbook and read every column.

#include "Commands.h"
#include "Program.h"
#include "Table.h"
#include "platform/Twips.h"
#include "support/GeneratedLogbook.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <iostream>

namespace {

constexpr int Repetitions = 5;

double secondsFor(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

/// With SQLiteCpp alone, so that nothing of the program can make the yardstick longer.
void scan(const SQLite::Database& logbook)
{
    SQLite::Statement catches(logbook, "SELECT * FROM Tietueet");
    while (catches.executeStep()) {
        for (int column = 0; column < catches.getColumnCount(); ++column) {
            const SQLite::Column cell = catches.getColumn(column);
            if (cell.isText())
                benchmark::DoNotOptimize(cell.getText());
            else
                benchmark::DoNotOptimize(cell.getDouble());
        }
    }
}

double secondsOfAScan(const QString& path)
{
    const SQLite::Database logbook(path.toStdString(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
    std::array<double, Repetitions> seconds;
    std::ranges::generate(seconds, [&] { return secondsFor([&] { scan(logbook); }); });
    std::ranges::sort(seconds);
    return seconds[Repetitions / 2];
}

/// What the whole process holds in memory; 0 on a system that does not tell it as Linux does.
double residentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return QRegularExpression(R"(VmRSS:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() / 1024;
}

/// Runs the benchmarks, one program at a time.
class Runner {
public:
    Runner()
    {
        generateLogbook(pathOf("lifetime"), {.years = 40, .trips = 3000, .catches = 30'000, .lures = 300});
        generateLogbook(pathOf("limit"), {.years = 40, .trips = 32'767, .catches = 330'000, .lures = 1000});
        m_scanSeconds = secondsOfAScan(pathOf("limit"));
        std::cout << "One scan takes " << qRound(m_scanSeconds * 1000) << " ms.\n\n";
    }

    void add(const Command& command, const QString& logbook, double budget)
    {
        const std::string label = QStringList{command.name, logbook, command.variant}.join('|').toStdString();
        const auto time = [=, this](benchmark::State& state) {
            if (std::exchange(m_prepared, label) != label)
                prepare(command, logbook);
            for ([[maybe_unused]] const auto iteration : state) {
                const double seconds = timeOnce(command);
                state.SetIterationTime(seconds);
                state.counters = {
                    {"scans", seconds / m_scanSeconds}, {"budget", budget}, {"MB", residentMegabytes()}};
            }
            state.SetLabel(label);
        };
        benchmark::RegisterBenchmark(label.c_str(), time)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(Repetitions);
    }

private:
    QString pathOf(const QString& logbook) const { return m_folder.filePath(logbook + ".mdb"); }

    void prepare(const Command& command, const QString& logbook)
    {
        m_program.emplace(m_folder.path() + '/', pathOf(logbook));
        command.prepare(*m_program);
    }

    double timeOnce(const Command& command)
    {
        command.reset(*m_program);
        m_program->settle();
        return secondsFor([&] {
            command.run(*m_program);
            m_program->settle();
        });
    }

    QTemporaryDir m_folder;
    double m_scanSeconds = 0;
    std::optional<Program> m_program;
    std::string m_prepared;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QApplication application(argc, argv);
    QApplication::setFont(designFont());

    Runner runner;
    for (const Command& command : commands()) {
        if (command.lifetimeBudget > 0)
            runner.add(command, "lifetime", command.lifetimeBudget);
        runner.add(command, "limit", command.limitBudget);
    }
    Table table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.isWithinBudgets() ? EXIT_SUCCESS : EXIT_FAILURE;
}
