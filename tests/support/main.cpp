#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // The same screen and the same decimal comma, whatever desktop the tests are started on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QLocale::setDefault(QLocale(QLocale::Finnish));
    QStandardPaths::setTestModeEnabled(true);

    QApplication application(argc, argv);
    QApplication::setApplicationName("Tarvelo");
    return RUN_ALL_TESTS();
}
