#include "Logbooks.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QLocale::setDefault(QLocale(QLocale::Finnish));
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tarvelo");

    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("scan of the limit logbook (ms)", std::to_string(ScanSeconds() * 1e3));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
