// Times commands of the browser window on two generated logbooks, each up to its finished repaint. Every
// figure is given in milliseconds and in scans: multiples of the time, in the same run, to step through
// SELECT * FROM Tietueet and read every column.

#include "browser/CGrid.h"
#include "browser/frmTab.h"
#include "core/Taulut.h"
#include "platform/Files.h"
#include "support/FakeDialogs.h"
#include "support/GeneratedLogbook.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>

namespace {

struct Logbook {
    const char* name;
    LogbookSize size;
};

const Logbook Logbooks[] = {
    {"lifetime", {.years = 40, .trips = 3000, .catches = 30000, .lures = 300}},
    {"limit", {.years = 40, .trips = 32767, .catches = 330000, .lures = 1000}},
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The resident memory of the process in megabytes, or 0 where the system does not tell.
double residentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

/// One logbook, with the browser window open on it as the user would see it.
class Session {
public:
    Session(const QString& folder, const Logbook& logbook)
        : registry(folder + "/settings.ini"), shared{dialogs, registry, OhjelmanHakemisto(), folder + '/'}
    {
        shared.KannanNimi = folder + '/' + logbook.name + ".mdb";
        generateLogbook(shared.KannanNimi, logbook.size);
        open();
    }

    void open()
    {
        shared.Tietokanta.open(shared.KannanNimi);
        browser = std::make_unique<frmTab>(shared, toolBar);
        browser->Form_Load();
        browser->resize(1366, 700);
        browser->show();
        finish();
    }

    void close()
    {
        browser.reset();
        shared.Tietokanta.close();
    }

    /// Lets the window take in what the command asked of it, and paints all of it, which is more than the
    /// command needs.
    void finish() const
    {
        QApplication::processEvents();
        browser->repaint();
    }

    void toTab(Valilehti tab) const
    {
        browser->ValitseValilehti(tab);
        finish();
    }

    CGrid& grid(const QString& name) const { return child<CGrid>(*browser, name); }

    void click(const QString& name) const
    {
        auto& control = child(*browser, name);
        QTest::mouseClick(&control, Qt::LeftButton, {}, {8, control.height() / 2});
    }

    void choose(const QString& list, const QString& text) const
    {
        auto& combo = child<QComboBox>(*browser, list);
        const int index = combo.findText(text);
        if (index < 0)
            throw std::runtime_error("no entry " + text.toStdString());
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }

    void clickHeader(const QString& gridName, const QString& field) const
    {
        CGrid& shown = grid(gridName);
        const int column = shown.Rivit().column(field);
        const QPoint middle(shown.columnViewportPosition(column) + shown.columnWidth(column) / 2, 5);
        QTest::mouseClick(shown.horizontalHeader()->viewport(), Qt::LeftButton, {}, middle);
    }

    /// Shows a search of that kind and year on the search tab.
    void search(const QString& kind, const QString& year) const
    {
        toTab(Valilehti::Haku);
        click(kind);
        choose("cmbHVuosi", year);
        finish();
    }

    /// Reads every column of every catch, and gives the quickest of the rounds.
    double scanSeconds(int rounds = 3) const
    {
        double best = 1e9;
        for (int round = 0; round < rounds; ++round) {
            const auto start = Clock::now();
            Statement rows = shared.Tietokanta.prepare("SELECT * FROM Tietueet");
            const int columns = shared.Tietokanta.query("SELECT * FROM Tietueet LIMIT 0").columnCount();
            while (rows.step()) {
                for (int column = 0; column < columns; ++column)
                    benchmark::DoNotOptimize(rows.value(column));
            }
            best = std::min(best, secondsSince(start));
        }
        return best;
    }

    FakeDialogs dialogs;
    Registry registry;
    Yhteiset shared;
    CToolBar toolBar{shared.asetukset};
    std::unique_ptr<frmTab> browser;
};

std::map<QString, std::unique_ptr<Session>> sessions;

/// Times `command` once in each iteration, after `prepare`, which is not timed.
void timeCommand(benchmark::State& state, Session& session, const std::function<void(int)>& prepare,
                 const std::function<void(int)>& command)
{
    double total = 0;
    int iteration = 0;
    for (auto _ : state) {
        prepare(iteration);
        const auto start = Clock::now();
        command(iteration);
        session.finish();
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        total += seconds;
        ++iteration;
    }
    // Measured now, so that the load of the machine changes both alike.
    const double scan = session.scanSeconds();
    state.counters["scans"] = total / iteration / scan;
    state.counters["scan_ms"] = scan * 1000;
    state.counters["MB"] = residentMegabytes();
}

using Command = std::function<void(Session&, benchmark::State&)>;

void nothing(int) {}

/// Reads one lookup table with its counts, each time coming from a table without them.
Command readLookup(Taulu taulu)
{
    return [taulu](Session& s, benchmark::State& state) {
        timeCommand(
            state, s,
            [&](int) {
                s.toTab(Valilehti::Oheistiedot);
                s.click(QString("OptionO%1").arg(int(Taulu::TSuunnat)));
            },
            [&](int) { s.click(QString("OptionO%1").arg(int(taulu))); });
    };
}

/// Refreshes a ranking of all years.
Command rank(const char* kind)
{
    return [kind](Session& s, benchmark::State& state) {
        timeCommand(
            state, s,
            [&](int i) {
                if (i == 0)
                    s.search(kind, "Kaikki");
            },
            [&](int) { s.browser->Paivita(); });
    };
}

const std::pair<const char*, Command> Commands[] = {
    {"scan",
     [](Session& s, benchmark::State& state) {
         timeCommand(state, s, nothing, [&](int) { benchmark::DoNotOptimize(s.scanSeconds(1)); });
     }},
    // What every command below includes: the repaint of the whole window on the trips tab.
    {"repaint",
     [](Session& s, benchmark::State& state) {
         timeCommand(
             state, s, [&](int) { s.toTab(Valilehti::Reissut); }, nothing);
     }},
    {"open_logbook",
     [](Session& s, benchmark::State& state) {
         timeCommand(
             state, s, [&](int) { s.close(); }, [&](int) { s.open(); });
     }},
    {"select_trip",
     [](Session& s, benchmark::State& state) {
         CGrid& trips = s.grid("GReissut");
         timeCommand(
             state, s,
             [&](int) {
                 s.toTab(Valilehti::Reissut);
                 trips.setFocus();
             },
             [&](int i) { QTest::keyClick(&trips, i % 2 ? Qt::Key_Down : Qt::Key_Up); });
     }},
    {"choose_year",
     [](Session& s, benchmark::State& state) {
         auto& years = child<QListWidget>(*s.browser, "ListVuodet");
         timeCommand(
             state, s, [&](int) { s.toTab(Valilehti::Reissut); },
             [&](int i) {
                 const QRect item = years.visualItemRect(years.item(1 + i % 2));
                 QTest::mouseClick(years.viewport(), Qt::LeftButton, {}, item.center());
             });
     }},
    {"read_lures",
     [](Session& s, benchmark::State& state) {
         timeCommand(
             state, s, [&](int) { s.toTab(Valilehti::Vieheet); }, [&](int) { s.browser->Paivita(); });
     }},
    {"read_lookup_species", readLookup(Taulu::Kalat)},
    {"read_lookup_makers", readLookup(Taulu::Valmistajat)},
    {"read_lookup_companions", readLookup(Taulu::Kaverit)},
    {"search_one_year",
     [](Session& s, benchmark::State& state) {
         timeCommand(
             state, s, [&](int) { s.search("OptHaku0", "2020"); },
             [&](int i) { s.choose("cmbHVuosi", QString::number(2020 + i % 2)); });
     }},
    {"search_everything",
     [](Session& s, benchmark::State& state) {
         timeCommand(
             state, s, [&](int) { s.search("OptHaku0", "2020"); },
             [&](int) { s.choose("cmbHVuosi", "Kaikki"); });
     }},
    {"sort_everything",
     [](Session& s, benchmark::State& state) {
         timeCommand(
             state, s,
             [&](int i) {
                 if (i == 0)
                     s.search("OptHaku0", "Kaikki");
             },
             [&](int i) { s.clickHeader("GHaku", i % 2 ? "Kala" : "Paino"); });
     }},
    {"scroll_everything",
     [](Session& s, benchmark::State& state) {
         CGrid& results = s.grid("GHaku");
         timeCommand(
             state, s,
             [&](int i) {
                 if (i == 0) {
                     s.search("OptHaku0", "Kaikki");
                     results.setFocus();
                 }
             },
             [&](int) { QTest::keyClick(&results, Qt::Key_PageDown); });
     }},
    {"best_trips_all_years", rank("OptHaku2")},
    {"best_lures_all_years", rank("OptHaku1")},
};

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
    for (const Logbook& logbook : Logbooks) {
        const QString name = logbook.name;
        // Made when the first of its benchmarks runs, so that a filter can leave out a logbook.
        auto session = [folder = folder.path(), logbook]() -> Session& {
            std::unique_ptr<Session>& made = sessions[logbook.name];
            if (!made)
                made = std::make_unique<Session>(folder, logbook);
            return *made;
        };
        for (const auto& [command, run] : Commands) {
            benchmark::RegisterBenchmark(
                (name + '/' + command).toStdString().c_str(),
                [session, run = run](benchmark::State& state) { run(session(), state); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.5);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    sessions.clear();
    benchmark::Shutdown();
}
