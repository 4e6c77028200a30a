#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <map>

/// Prints the results as one Markdown table: a row for each command, with its slowest variant on each
/// logbook. A benchmark's label is its command's name, its logbook and its variant, with "|" between them.
class Table : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    bool isWithinBudgets() const { return m_withinBudgets; }

private:
    struct Timing {
        double milliseconds = 0;
        double scans = 0;
        double budget = 0;
        double megabytes = 0;
        QString variant;
    };

    QString cells(const Timing& timing);

    QStringList m_commands;
    std::map<std::pair<QString, QString>, Timing> m_slowest; ///< by command and logbook
    bool m_withinBudgets = true;
};
