/*
 * Gives the print command on several tabs and checks what comes of it: a first TulostaValittu
 * builds a text preview and moves to the printing tab, and a second one given there saves that
 * preview to a file. The logbook is filled before open(), and the results are read back from the
 * txtP box, the status bar and the file that the prepared dialog answer names. The fixture reduces
 * a preview to its catch times, so that a test can compare the order of rows alone.
 */
#include "browser/BrowserTest.h"

#include <QRegularExpression>
#include <QTextEdit>

using testing::ElementsAre;

namespace {

class PrintCommandTest : public BrowserTest {
protected:
    QString preview() const { return child<QTextEdit>(*browser, "txtP").toPlainText(); }

    /// The times of the catches in the preview, from its first line to its last.
    QStringList catchTimes() const
    {
        QStringList times;
        // The anchor at the start of a line and the space after the digits leave out times that
        // stand further along a line.
        for (const auto& match : QRegularExpression("^(\\d\\d:\\d\\d) ", QRegularExpression::MultilineOption)
                                     .globalMatch(preview()))
            times << match.captured(1);
        return times;
    }
};

TEST_F(PrintCommandTest, FirstPreviewsTheTabAndThenSavesThePreview)
{
    addCatch(addTrip("05.06.2000 06:30", "05.06.2000 11:30"), {{"Paino", 2450}});
    open();
    browser->TulostaValittu();
    EXPECT_EQ(toolBar.curTab(), Valilehti::Tulostus);
    EXPECT_EQ(status()[0], "14 riviä / 1 sivua  ");

    // Refreshing takes the edits back, but does not read the logbook again.
    const QString atFirst = preview();
    type("Oma");
    EXPECT_EQ(preview(), "Oma" + atFirst);
    // The new weight would show in the preview if F5 read the database, so equal texts prove that
    // the kept report is shown again.
    db.execute("UPDATE Tietueet SET Paino = 1");
    press(Qt::Key_F5);
    EXPECT_EQ(preview(), atFirst);

    click(child(*browser, "OptKohde1"));
    dialogs.files = {path("reissu.txt")};
    browser->TulostaValittu();
    EXPECT_EQ(dialogs.fileRequests.at(0).name, "Reissu050600.txt");
    EXPECT_TRUE(contentsOf(path("reissu.txt")).contains("2450 g\r\n"));
}

TEST_F(PrintCommandTest, TheTripReportListsTheCatchesInTheOrderOfTheirGrid)
{
    const int trip = addTrip("05.06.2000 06:30", "05.06.2000 11:30");
    for (const auto& [time, grams] : {std::pair{"07:00", 800}, {"08:00", 2450}, {"09:00", 1200}})
        addCatch(trip, {{"Klo", at(QString("05.06.2000 ") + time)}, {"Paino", grams}});
    open();
    browser->TulostaValittu();
    EXPECT_THAT(catchTimes(), ElementsAre("07:00", "08:00", "09:00"));

    browser->ValitseValilehti(Valilehti::Reissut);
    // The first click on this header puts the heaviest first: 2450 g at 08:00, 1200 g at 09:00 and
    // 800 g at 07:00.
    clickHeader(grid("GTietueet"), "Paino");
    browser->TulostaValittu();
    EXPECT_THAT(catchTimes(), ElementsAre("08:00", "09:00", "07:00"));
}

/// The printing tab is shown first, so that the status bar shows a long report's progress.
TEST_F(PrintCommandTest, TheStatusBarShowsTheProgressOfALongReport)
{
    for (int lure = 1; lure <= 99; ++lure)
        addLure("Viehe " + QString::number(lure));
    open();
    browser->ValitseValilehti(Valilehti::Vieheet);
    QStringList shown;
    QObject::connect(&shared.paneeliTekstit, &PaneeliTekstit::NakyvatMuuttuivat, [&] {
        // A percentage is kept once however often the signal repeats it, so the size of the list
        // counts distinct steps.
        if (status()[1].endsWith('%') && !shown.contains(status()[1]))
            shown << status()[1];
    });
    browser->TulostaValittu();
    // With nothing shown, value() gives an empty text, so the test fails here instead of reading
    // outside the list.
    EXPECT_EQ(shown.value(0), "  0%");
    EXPECT_EQ(shown.value(shown.size() - 1), "  100%");
    EXPECT_GT(shown.size(), 50) << shown.join('|').toStdString();
}

} // namespace
