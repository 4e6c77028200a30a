/*
 * Collects the slowest median of each command on each logbook as runs are reported, and prints
 * them all in Finalize(), which also settles whether the budgets were kept.
 */
#include "Table.h"

#include <QStringList>

void Table::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Medians exist only when benchmarks are repeated; single runs are passed over.
        if (run.aggregate_name != "median")
            continue;
        // For example, "sort that search|limit|Paino" gives the command, the logbook and the
        // variant.
        const QStringList label = QString::fromStdString(run.report_label).split('|');
        if (!m_commands.contains(label[0]))
            m_commands << label[0];
        // A new entry starts at 0 ms, so the first median replaces it.
        Timing& slowest = m_slowest[{label[0], label[1]}];
        if (run.GetAdjustedRealTime() > slowest.milliseconds)
            slowest = {run.GetAdjustedRealTime(), run.counters.at("scans"), run.counters.at("budget"),
                       run.counters.at("MB"), label[2]};
    }
}

void Table::Finalize()
{
    std::ostream& out = GetOutputStream();
    out << "| command | lifetime: ms | scans | budget | limit: ms | scans | budget | MB | slowest on limit |\n"
        << "|---|--:|--:|--:|--:|--:|--:|--:|---|\n";
    for (const QString& command : std::as_const(m_commands)) {
        const Timing& limit = m_slowest[{command, "limit"}];
        const QStringList row = {command, cells(m_slowest[{command, "lifetime"}]), cells(limit),
                                 QString::number(limit.megabytes, 'f', 0), limit.variant};
        out << "| " << row.join(" | ").toStdString() << " |\n";
    }
}

QString Table::cells(const Timing& timing)
{
    // Not timed on this logbook: the bars still make three empty cells, which keeps the later
    // columns in place.
    if (timing.milliseconds == 0)
        return " | | ";
    const bool isOver = timing.budget > 0 && timing.scans > timing.budget;
    // One command over its budget settles the result for good: 2.5 scans against a budget of 2 is
    // over, while a budget of 0 never is.
    m_withinBudgets = m_withinBudgets && !isOver;
    return QString::asprintf("%.1f | %.3f | ", timing.milliseconds, timing.scans) +
           (timing.budget > 0 ? QString::number(timing.budget) : "") + (isOver ? " **over**" : "");
}
