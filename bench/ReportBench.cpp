// The printing tab with a report as large as a tab may hand it: 1,400 rows of 14 columns.

#include "Logbooks.h"

#include "platform/Database.h"
#include "reports/TulostusSivu.h"
#include "support/FakeDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// Ordering by rowid makes each run take the same catches. The left joins keep catches that lack an
// optional detail such as the depth, which would otherwise drop out and leave the report short.
Raportti LargestReport()
{
    const Database db(LimitLogbook(), Database::Access::ReadOnly);
    Result rows = db.query(
        "SELECT Avain, ReissunAlku, Vesisto, Klo, Kala, VieheenNimi AS Viehe, Paino, Tietueet.Pituus, "
        "Kalastustapa, Ottisyvyys, VedenSyvyys, SiimanPaksuus, SiimanPituus, iif(Otettu, 'Kyllä', 'Ei') "
        "AS FixOtettu, Tietueet.Muuta "
        "FROM Tietueet JOIN Reissut USING (Avain) JOIN Vesistot USING (VesistoID) JOIN Kalat USING (KalaID) "
        "JOIN Vieheet USING (VieheID) LEFT JOIN Kalastustavat USING (KalastustapaID) "
        "LEFT JOIN Ottisyvyydet USING (OttisyvyysID) LEFT JOIN VedenSyvyydet USING (VedenSyvyysID) "
        "LEFT JOIN SiimanPituudet USING (SiimanPituusID) ORDER BY Tietueet.rowid LIMIT ?",
        {RaportinRiviraja});
    return {.Tyyppi = Raporttityyppi::Haku, .RS = std::move(rows), .Header = "Haku\r\n", .HH = 2};
}

// The order of the members matters: the tab uses m_shared, which is built on the dialogs and the
// registry. They are destroyed in reverse, so the folder with the settings goes last.
class PrintingTab {
public:
    PrintingTab() : m_registry(m_folder.filePath("settings.ini")), m_shared{m_dialogs, m_registry, {}, {}}
    {
        m_tab.resize(1200, 800);
        m_tab.show();
        // Takes in the first showing here, so that it does not count in the timings.
        QApplication::processEvents();
    }

    TulostusSivu& tab() { return m_tab; }

    void repaint()
    {
        // Paints at once, then handles what is still queued, such as layouts and the painting that
        // they ask for.
        m_tab.repaint();
        QApplication::processEvents();
    }

private:
    QTemporaryDir m_folder;
    FakeDialogs m_dialogs;
    Registry m_registry;
    Yhteiset m_shared;
    TulostusSivu m_tab{m_shared};
};

/// The tab starts with every column checked, so the preview holds them all.
bool IsFullSize(benchmark::State& state, const Raportti& report)
{
    // The query selects 15 columns, Avain among them, which is one more than the limit for a
    // report.
    if (report.RS.rowCount() == RaportinRiviraja && report.RS.columnCount() == RaportinSarakeraja + 1)
        return true;
    // This only marks the benchmark as failed, so the caller must itself return on false.
    state.SkipWithError("the limit logbook gave a smaller report");
    return false;
}

void BM_ReportIsBuiltAndShown(benchmark::State& state)
{
    const Raportti report = LargestReport();
    if (!IsFullSize(state, report))
        return;
    PrintingTab printing;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        printing.tab().Alku(report);
        printing.repaint();
    }
    ReportScans(state, timer.nsecsElapsed() / 1e9);
}
BENCHMARK(BM_ReportIsBuiltAndShown)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportIsRebuiltAfterAnOptionChanges(benchmark::State& state)
{
    const Raportti report = LargestReport();
    if (!IsFullSize(state, report))
        return;
    PrintingTab printing;
    // The first build comes before the timer starts, so that only rebuilds are timed.
    printing.tab().Alku(report);
    auto* spacing = printing.tab().findChild<QSpinBox*>("VSVali");
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        // A spin box signals only a value that differs from its present one, so the value
        // alternates: from 2 it goes to 3, then 2 again.
        spacing->setValue(spacing->value() == 2 ? 3 : 2);
        printing.repaint();
    }
    // The elapsed time is read before the call, so a first measurement of the scan inside it is
    // not counted.
    ReportScans(state, timer.nsecsElapsed() / 1e9);
}
BENCHMARK(BM_ReportIsRebuiltAfterAnOptionChanges)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
