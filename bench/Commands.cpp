/*
 * Builds the list of commands that commands() hands out, each with its budgets, a preparation, a
 * timed step and sometimes a reset. The steps are closures that act on the Program they are given,
 * so they hold no window or logbook of their own. The add functions append by topic, in the order
 * in which commands() calls them. Steps that must share data, such as a report that one fills and
 * another shows, hold it through a shared pointer.
 */
#include "Commands.h"

#include "Program.h"
#include "browser/frmTab.h"
#include "support/OldLogbook.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>

using enum Valilehti;

namespace {

using Commands = std::vector<Command>;

void nothing(Program&) {}

void refresh(Program& program)
{
    program.refresh();
}

Command::Step on(Valilehti tab)
{
    return [tab](Program& program) { program.goTo(tab); };
}

// Serves both for names of controls and for labels: numbered("OptionO", 3) gives "OptionO3".
QString numbered(const QString& name, int number)
{
    return name + QString::number(number);
}

void addBrowsing(Commands& list)
{
    // The reset closes the logbook, so that each timed run opens it from the closed state.
    list.push_back({"open the logbook", 1.5, nothing, &Program::open, &Program::close});
    list.push_back({"select a trip", 0.05, nothing, [](Program& program) {
                        auto& trips = program.control<CGrid>("GReissut");
                        // With no reset, each run starts from the row that the last one selected
                        // and moves one back. There must be a current row, with as many rows
                        // before it as there are runs.
                        trips.ValitseRivi(trips.Nykyinen()->index() - 1);
                    }});
    list.push_back({"choose a year", 0.25, nothing, [](Program& program) {
                        auto& years = program.control<QListWidget>("ListVuodet");
                        years.setCurrentRow(years.currentRow() + 1, QItemSelectionModel::ClearAndSelect);
                    }});
    // Selecting all when all is selected already changes nothing, so the reset goes back to the
    // first row alone before each run.
    list.push_back(
        {"choose every year", 0, nothing,
         [](Program& program) { program.control<QListWidget>("ListVuodet").selectAll(); },
         [](Program& program) {
             program.control<QListWidget>("ListVuodet").setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
         }});
    list.push_back({"read the lures", 1, on(Vieheet), refresh});
    // Takes the tables that come before Vieheet in Taulu, and relies on the option buttons bearing
    // the same numbers as the enum. The lures have their own command above.
    for (int table = 0; table < int(Taulu::Vieheet); ++table) {
        const auto prepare = [table](Program& program) {
            program.goTo(Oheistiedot);
            program.push(numbered("OptionO", table));
        };
        list.push_back({.name = "read a lookup table",
                        .limitBudget = 1,
                        .prepare = prepare,
                        .run = refresh,
                        .variant = numbered("option ", table)});
    }
}

// Pushes the mode before choosing the year, so that the choice is made with that mode in force.
// The sorting and scrolling commands work on the rows that this leaves in GHaku.
Command::Step searchingAllYears(int mode)
{
    return [mode](Program& program) {
        program.goTo(Haku);
        program.push(numbered("OptHaku", mode));
        program.choose("cmbHVuosi", 0);
    };
}

void addSearches(Commands& list)
{
    // No year is chosen here: the search uses what the tab starts with on a newly opened logbook.
    list.push_back({"search within a year", 0.5, on(Haku), refresh});
    list.push_back({"rank the lures", 2, searchingAllYears(1), refresh});
    list.push_back({"rank the trips", 2, searchingAllYears(2), refresh});
    list.push_back({"search without criteria", 4, searchingAllYears(0), refresh});
    for (const QString field : {"ReissunAlku", "Viehe", "Paino"}) {
        list.push_back({.name = "sort that search",
                        .limitBudget = 2,
                        .prepare = searchingAllYears(0),
                        .run = [field](Program& program) { program.sortBy("GHaku", field); },
                        .variant = field});
    }
    list.push_back({"scroll it by a page", 0, searchingAllYears(0), [](Program& program) {
                        program.control<CGrid>("GHaku").verticalScrollBar()->triggerAction(
                            QAbstractSlider::SliderPageStepAdd);
                    }});
}

/// Options are numbered as on the statistics tab. Kinds 2 and 3 filter by a value, for which the first will
/// do.
Command statistic(int kind, int condition, int attribute)
{
    const char* names[] = {"statistic: catch rate", "statistic: fishing hours", "statistic: by conditions",
                           "statistic: by attributes"};
    // Each value is chosen right after the button that it belongs to, in cmbTap for the attribute
    // and in cmbOL for the condition.
    const auto prepare = [=](Program& program) {
        program.goTo(Tilastot);
        program.push(numbered("OptionT", kind));
        if (kind >= 2)
            program.push(numbered("OptionTap", attribute));
        if (kind == 2)
            program.choose("cmbTap", 0);
        program.push(numbered("OptionOl", condition));
        if (kind == 3)
            program.choose("cmbOL", 0);
    };
    // Buttons count from 0 and labels from 1: statistic(2, 3, 4) pushes OptionT2, OptionTap4 and
    // OptionOl3, and is labelled "condition 4, attribute 5". Kinds 0 and 1 ignore the attribute.
    return {.name = names[kind],
            .limitBudget = 1,
            .prepare = prepare,
            .run = refresh,
            .variant = numbered("condition ", condition + 1) +
                       (kind >= 2 ? numbered(", attribute ", attribute + 1) : "")};
}

void addStatistics(Commands& list)
{
    constexpr int conditions = 14, year = 3, fishingMethod = 0, lureModel = 4;
    for (int kind = 0; kind < 4; ++kind) {
        for (int condition = 0; condition < conditions; ++condition) {
            // Kind 3 leaves out the year as a condition. That makes 14 variants each for kinds 0
            // and 1, 28 for kind 2 and 26 for kind 3.
            if (kind == 3 && condition == year)
                continue;
            list.push_back(statistic(kind, condition, fishingMethod));
            if (kind >= 2)
                list.push_back(statistic(kind, condition, lureModel));
        }
    }
}

/// No search comes out at exactly the most that a report takes, so the rows are cut from a larger one.
void addReports(Commands& list)
{
    // The steps are copied into the commands and outlive this function, so they share the report
    // by pointer: what prepare fills is what show hands over.
    const auto report = std::make_shared<Raportti>();
    const auto prepare = [report](Program& program) {
        program.goTo(Haku);
        // A push toggles a check box, so a second pass on the same window would undo the first.
        for (const int field : {5, 6, 7, 16})
            program.push(numbered("chkNK", field));
        program.choose("cmbHVuosi", 0);
        const Result& found = program.control<CGrid>("GHaku").Rivit();
        *report = {.Tyyppi = Raporttityyppi::Haku, .RS = Result(found.columns())};
        // Takes the first RaportinRiviraja rows without asking how many there are, so the search
        // must find at least that many.
        for (int row = 0; row < RaportinRiviraja; ++row)
            report->RS.append(found[row].values());
    };
    const auto show = [report](Program& program) {
        program.window.Selain()->Tulostus().Alku(*report);
        program.goTo(Tulostus);
    };
    // The reset returns to the search tab, so that each run includes the switch to the printing
    // tab.
    list.push_back({"report of 1,400 rows, 14 columns", 0.25, prepare, show, on(Haku)});
    // Showing the report belongs to the preparation here, so that only the change is timed. The
    // runs alternate between ticking and clearing the box.
    list.push_back({"change an option of that report", 0.25,
                    [=](Program& program) {
                        prepare(program);
                        show(program);
                    },
                    [](Program& program) { program.push("chkFld3"); }});
}

Command upgrade(const QString& name, int trips, double budget)
{
    // Each run needs a file with the old tables again. The program lets go of its logbook before
    // the file is removed and made anew, with ten catches to a trip.
    const auto reset = [trips](Program& program) {
        program.close();
        QFile::remove(program.folder + "old.mdb");
        generateOldLogbook(program.folder + "old.mdb", trips, 10 * trips);
    };
    const auto run = [](Program& program) {
        // The file to open is set before the menu command that asks for it.
        program.dialogs.files = {program.folder + "old.mdb"};
        inDialog([&] { program.command("mnuFileOpen"); }, [&](QDialog&) { program.push("cmdPaivitys"); });
    };
    // The work depends on the generated file and not on the open logbook, so the default lifetime
    // budget is turned off.
    return {.name = name,
            .limitBudget = budget,
            .prepare = nothing,
            .run = run,
            .reset = reset,
            .lifetimeBudget = 0};
}

} // namespace

std::vector<Command> commands()
{
    Commands list;
    addBrowsing(list);
    addSearches(list);
    addStatistics(list);
    addReports(list);
    // The budgets grow with the rows: 5 scans for 3,000 trips and 10 for 6,000 are the same
    // allowance for each trip.
    list.push_back(upgrade("upgrade 3,000 trips, 30,000 catches", 3000, 5));
    list.push_back(upgrade("upgrade twice as many", 6000, 10));
    return list;
}
