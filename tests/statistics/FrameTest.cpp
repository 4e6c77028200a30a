/*
 * Runs the statistics tab inside the whole browser window, to see what passes between the two: the
 * status texts, the report shown on the printing tab, and the printed or saved chart. The fixture
 * fills the logbook before it loads the form, and the prepared dialogs answer in place of a user.
 */
#include "browser/frmTab.h"
#include "statistics/StatisticsTest.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QImage>
#include <QPrinter>
#include <QTextEdit>

namespace {

/// The statistics tab in the browser window.
class FrameTest : public StatisticsTest {
protected:
    void SetUp() override
    {
        givenSmallLogbook();
        browser.Form_Load();
        browser.resize(1000, 600);
        showActive(browser);
    }

    QString status(int panel) const { return shared.paneeliTekstit.Nakyvat()[panel - 1]; }

    // Members are built in this order and destroyed in reverse, so the tool bar exists for as long
    // as the browser that is given it.
    CToolBar toolBar{settings};
    frmTab browser{shared, toolBar};
};

TEST_F(FrameTest, TheTabChartsTheLogbookAsItIsWhenEnteredOrRefreshed)
{
    browser.ValitseValilehti(Valilehti::Tilastot);
    EXPECT_EQ(status(1), "  Tunteja: 9/9h ( 100%)  ");

    addTrip("01.05.2003 10:00", "01.05.2003 14:00");
    // The tab is not left in between, so the refresh alone has to bring in the new trip: 9.25 + 4
    // hours show as 13.
    browser.Paivita();
    EXPECT_EQ(status(1), "  Tunteja: 13/13h ( 100%)  ");
}

TEST_F(FrameTest, TheStatisticAsNumbersIsReportedOnThePrintingTab)
{
    browser.ValitseValilehti(Valilehti::Tilastot);
    child<QAbstractButton>(browser, "OptionOl1").click();
    browser.Tilastot().NaytaLukuina();
    EXPECT_EQ(browser.NykyinenValilehti(), Valilehti::Tulostus);
    const QString preview = child<QTextEdit>(browser, "txtP").toPlainText();
    EXPECT_TRUE(preview.contains("Kalastusajat eri viikonpäivinä")) << preview.toStdString();
    EXPECT_TRUE(preview.contains(QRegularExpression("Sunnuntai +2,75 h"))) << preview.toStdString();
    EXPECT_TRUE(db.tables().contains("TilastoTulostus"));
}

TEST_F(FrameTest, TheChartIsPrintedAndSavedAsAPicture)
{
    browser.ValitseValilehti(Valilehti::Tilastot);
    // This must be set before printing starts, since it directs the output to the file that is
    // read afterwards.
    dialogs.setUpPrinter = [this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("chart.pdf"));
    };
    browser.TulostaValittu();
    EXPECT_TRUE(contentsOf(path("chart.pdf")).startsWith("%PDF"));

    dialogs.files = {path("Diagrammi.bmp")};
    browser.Tilastot().TallennaKuva();
    const QImage picture(path("Diagrammi.bmp"));
    EXPECT_EQ(picture.size(), browser.Tilastot().Kaavio().size());
    EXPECT_EQ(dialogs.fileRequests.last().name, "Diagrammi.bmp");
}

} // namespace
