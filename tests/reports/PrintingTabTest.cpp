/*
 * Tests the printing tab, from a report's rows through the text preview to paper, a text file or a
 * chart picture. A report is handed over with Alku, the controls then shape the preview, and
 * TulostaValittu sends it to the chosen target. Line and page counts are read from the status
 * panels, and printed pages are counted in a PDF file. Print settings and file names are handed to
 * dialogs beforehand, and without them the step counts as cancelled.
 */
#include "records/trip/CTietueet.h"
#include "reports/Sivutus.h"
#include "reports/TulostusSivu.h"
#include "reports/Tulostuskomennot.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPrinter>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PrintingTabTest : public LogbookTest {
protected:
    // The tab is shown before each test, since the checks of visibility and focus need a window
    // that is open.
    PrintingTabTest() { showActive(tab); }

    /// Each row is 118 characters wide.
    void showRows(int count)
    {
        Result rows({"Avain", "Kala", "Paino", "Viehe", "Vesisto", "Koordinaatit", "Muuta"});
        // The running number serves as both key and weight. The key gets no column in the report,
        // so the first box, chkFld1, belongs to Kala.
        for (int i = 1; i <= count; ++i)
            rows.append({i, "Särki", i, "Ahti", "Kotijärvi", {}, "Ui ihan rannan tuntumassa"});
        tab.Alku({Raporttityyppi::Haku, rows, "Otsikko\r\n", 6, "Haku.txt"});
    }

    void set(const QString& spinBox, int value) { child<QSpinBox>(tab, spinBox).setValue(value); }
    void toggle(const QString& button) { child<QAbstractButton>(tab, button).click(); }
    QString line(int number) const { return preview.toPlainText().section('\n', number, number); }
    QString status(int panel = 1) const { return shared.paneeliTekstit.Teksti(Valilehti::Tulostus, panel); }

    void printTo(const QString& file)
    {
        // Sends the printout to a file. The file name is captured by value, as the function is
        // called only later, when something is printed.
        dialogs.setUpPrinter = [file](QPrinter& printer) { printer.setOutputFileName(file); };
    }

    static constexpr int FirstRow = 7;
    // Must stay declared before preview, which refers to a child of it.
    TulostusSivu tab{shared};
    QTextEdit& preview = child<QTextEdit>(tab, "txtP");
};

qsizetype pagesOf(const QString& pdf)
{
    // The line break in the pattern keeps the PDF's "/Type /Pages" nodes out of the count.
    return contentsOf(pdf).count("/Type /Page\n");
}

// The message names printing or saving after the chosen target, and no file is asked for when
// there is nothing to write.
TEST_F(PrintingTabTest, NothingToReportCanBeNeitherPrintedNorSaved)
{
    tab.TulostaValittu();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Valitse ensin taulukko jonka tiedot haluat tulostaa"));

    showRows(2);
    EXPECT_FALSE(child(tab, "fraIlmoitus").isVisible());
    showRows(0);
    set("VSVali", 4);
    EXPECT_TRUE(child(tab, "fraIlmoitus").isVisible());
    EXPECT_EQ(preview.toPlainText(), "Ei raportoitavia tietoja");
    EXPECT_EQ(status(), "");

    toggle("OptKohde1");
    tab.TulostaValittu();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Valitse ensin taulukko jonka tiedot haluat tallentaa"));
    EXPECT_THAT(dialogs.fileRequests, IsEmpty());
}

TEST_F(PrintingTabTest, TripWithoutCatchesHasNoColumns)
{
    // Shows a report with columns first, so that their controls are visible and have to be hidden
    // by the next report.
    showRows(2);
    const int trip = addTrip("05.06.2000 06:30", "05.06.2000 11:30");
    tab.Alku(ReissunRaportti(db, settings, trip, CTietueet{db, trip}.GetTietueet(settings)));
    EXPECT_EQ(status(), "9 riviä / 1  sivu  ");
    EXPECT_THAT(preview.toPlainText(), HasText("Kotijärvi"));
    for (const char* name : {"fraIlmoitus", "lblKoko", "chkFld1", "VSSize1"})
        EXPECT_FALSE(child(tab, name).isVisible()) << name;
}

TEST_F(PrintingTabTest, ColumnChoicesShapeThePreviewUntilTheNextReport)
{
    showRows(1);
    const QString atFirst = line(FirstRow);
    EXPECT_EQ(child<QCheckBox>(tab, "chkFld3").text(), "Vieheen nimi");
    EXPECT_FALSE(child(tab, "chkFld7").isVisible());

    // Leaves fish, lure and water. With a gap of 1, a fish column of 10 and a lure column of 5,
    // the lure starts at position 11 and the water at 17.
    for (const char* box : {"chkFld2", "chkFld5", "chkFld6"})
        toggle(box);
    set("VSSize3", 5);
    set("VSVali", 1);
    EXPECT_EQ(line(FirstRow), "Särki      Ahti  Kotijärvi");
    EXPECT_EQ(settings.Sarakevali, 1);
    EXPECT_FALSE(child(tab, "VSSize2").isEnabled());
    EXPECT_EQ(child<QSpinBox>(tab, "VSSize2").value(), 0);

    toggle("chkFld2");
    // The weight comes back 7 characters wide and right-aligned, although its width box showed 0
    // while it was off.
    EXPECT_EQ(line(FirstRow), "Särki          1 g Ahti  Kotijärvi");

    set("VSVali", 2);
    // The gap is a setting that outlives the report, so it had to be set back by hand. The column
    // choices and widths return by themselves.
    showRows(1);
    EXPECT_EQ(line(FirstRow), atFirst);
}

TEST_F(PrintingTabTest, FontAndOrientationDecideLinesAndPages)
{
    // The preview has 10 lines besides the rows, so 120 rows make 130.
    showRows(120);
    EXPECT_EQ(status(), "130 riviä / 2 sivua  ");

    child<QSpinBox>(tab, "VSFontSize").stepUp();
    toggle("optAsento1");
    EXPECT_EQ(settings.RaporttiFontti, 9);
    EXPECT_EQ(status(), "130 riviä / 3 sivua  ");

    // With this box on, the preview keeps to the width of the paper: 146 characters sideways and
    // 98 upright at this font size. A row of 118 fits on one line in the first case and needs two
    // in the second, which makes 10 + 2 * 120 = 250 lines.
    toggle("chkRivitys");
    EXPECT_EQ(line(0), QString(146, '-'));
    toggle("optAsento0");
    EXPECT_EQ(line(0), QString(98, '-'));
    EXPECT_EQ(status(), "250 riviä / 4 sivua  ");

    // A wrapped row is still one block of text, so the lines on the screen are counted from the
    // block's layout.
    const auto shownLines = [&](int number) {
        return preview.document()->findBlockByNumber(number).layout()->lineCount();
    };
    EXPECT_EQ(shownLines(0), 1);
    EXPECT_EQ(shownLines(FirstRow), 2);
}

/// The progress in whole percents, as the second panel showed it, from 0% to 100% without a step back.
MATCHER(RunsFromNoneToAll, "")
{
    QList<int> percents;
    for (const QString& text : arg) {
        if (!text.startsWith("  ") || !text.endsWith('%'))
            return false;
        // Drops the two leading spaces and the percent sign, so "  50%" gives 50.
        percents << text.mid(2).chopped(1).toInt();
    }
    // Sorted and without equal neighbours means that each step is higher than the one before.
    return !percents.isEmpty() && percents.first() == 0 && percents.last() == 100 &&
           std::ranges::is_sorted(percents) && std::ranges::adjacent_find(percents) == percents.end();
}

TEST_F(PrintingTabTest, ALongReportShowsItsProgressInTheSecondPanel)
{
    // Makes the printing tab's panels the shown ones, which Nakyvat and the signal are about.
    shared.paneeliTekstit.PalautaStatusBar(Valilehti::Tulostus);
    // A second window that counts its paint events, to show that the program still repaints while
    // a report is being made.
    struct Window : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } window;
    window.show();
    showActive(tab);
    QStringList shown;
    QString before;
    int paintsAtHalf = 0;
    QString countsAtHalf;
    QObject::connect(&shared.paneeliTekstit, &PaneeliTekstit::NakyvatMuuttuivat, [&] {
        // The signal may also come for another panel, so a text is noted only when the second
        // panel's text differs from the one before.
        if (const QString text = shared.paneeliTekstit.Nakyvat()[1]; text != std::exchange(before, text))
            shown << text;
        if (before == "  50%") {
            paintsAtHalf = window.paints;
            countsAtHalf = shared.paneeliTekstit.Nakyvat()[0];
        }
    });

    // The cells take the first half and the preview the second, and meanwhile the windows repaint. A new
    // preview of the same rows takes all.
    window.paints = 0;
    // This only asks for a repaint. It can happen before 50% only if events are handled during
    // showRows.
    window.update();
    showRows(120);
    EXPECT_THAT(shown, RunsFromNoneToAll()) << shown.join('|').toStdString();
    EXPECT_GT(paintsAtHalf, 0);
    EXPECT_EQ(status(2), "  100%");
    shown.clear();
    set("VSVali", 3);
    EXPECT_THAT(shown, RunsFromNoneToAll()) << shown.join('|').toStdString();
    // More than 60 different steps are shown, so the panel does not just jump from the start to
    // the end.
    EXPECT_GT(shown.size(), 60);

    // An edit leaves it, and a report of up to 100 rows with its captions has none.
    preview.setFocus();
    type("Oma");
    EXPECT_EQ(status(), "130 riviä / 2 sivua* ");
    EXPECT_EQ(status(2), "  100%");
    showRows(98);
    EXPECT_EQ(status(2), "");
    shown.clear();
    set("VSVali", 2);
    EXPECT_THAT(shown, IsEmpty());

    // The counts of the report before are gone while the next one is made.
    ASSERT_THAT(status().toStdString(), testing::HasSubstr(" riviä"));
    // The check above made sure that there were counts to clear, so the empty text at 50% is no
    // accident.
    showRows(120);
    EXPECT_EQ(countsAtHalf, "");
}

// An edit is marked with a star, and a change of orientation does not wipe it. The count stays at
// 11 although the edit added a line.
TEST_F(PrintingTabTest, EditsAreMarkedAndSavedUntilThePreviewIsMadeAgain)
{
    showRows(1);
    preview.setFocus();
    type("Oma\n");
    toggle("optAsento1");
    EXPECT_EQ(status(), "11 riviä / 1 sivua* ");

    toggle("OptKohde1");
    QDir(folder.path()).mkdir("raportit");
    dialogs.files = {path("raportit/oma.txt")};
    tab.TulostaValittu();
    const QString saved = QString::fromUtf8(contentsOf(path("raportit/oma.txt")));
    EXPECT_TRUE(saved.startsWith("Oma\r\n---"));
    // The file gets Windows line ends, while the preview's own text has plain ones.
    EXPECT_EQ(saved.split("\r\n"), preview.toPlainText().split('\n'));
    EXPECT_EQ(dialogs.fileRequests.at(0).name, "Haku.txt");
    // The folder of the last save is remembered with its closing slash.
    EXPECT_EQ(settings.ViimeisinHakemisto, path("raportit/"));

    // Making the report again drops the edit together with its star.
    tab.PaivitaRaportti();
    EXPECT_TRUE(line(0).startsWith("---"));
    EXPECT_EQ(status(), "11 riviä / 1 sivua  ");
}

TEST_F(PrintingTabTest, FailedSaveIsToldAndCancellingIsNot)
{
    showRows(1);
    toggle("OptKohde1");
    const QImage chart(4, 3, QImage::Format_RGB32);
    const QString file = path("vanha");
    makeFile(file, "vanha");
    // Makes the file read-only, so that writing to it fails while its old content can still be
    // compared.
    QFile::setPermissions(file, QFile::ReadOwner);

    for (const auto& save :
         QList<std::function<void()>>{[&] { tab.TulostaValittu(); }, [&] { TallennaKuva(shared, chart); }}) {
        // No file is queued for this first round, which counts as cancelling and must stay silent.
        save();
        EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
        dialogs.files = {file};
        save();
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Error: 3043 Tiedostoon")));
        EXPECT_EQ(contentsOf(file), "vanha");
    }
}

TEST_F(PrintingTabTest, PaperTakesTheCountedLinesAndWhatOverflowsThem)
{
    struct Case {
        const char* orientation;
        int rows;
        int pages;
    };
    // The head is 7 lines. Upright, every row is too wide and takes 2.
    const Case cases[] = {{"optAsento1", 54, 1},
                          {"optAsento1", 55, 2},
                          {"optAsento0", 41, 1},
                          {"optAsento0", 42, 2},
                          {"optAsento0", 100, 3}};
    printTo(path("raportti.pdf"));
    for (const auto& [orientation, rows, pages] : cases) {
        toggle(orientation);
        showRows(rows);
        tab.TulostaValittu();
        EXPECT_EQ(pagesOf(path("raportti.pdf")), pages) << orientation << ' ' << rows;
    }
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(PrintingTabTest, FailedPrintIsToldAndCancellingIsNot)
{
    showRows(1);
    tab.TulostaValittu();
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());

    // The folder does not exist, so the file cannot be created and the print fails.
    printTo(path("ei ole/raportti.pdf"));
    tab.TulostaValittu();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Error: 3043. Tulostus ei onnistunut."));
}

TEST_F(PrintingTabTest, ChartIsPrintedOnOnePageAndSavedAsBitmap)
{
    QImage chart(400, 300, QImage::Format_RGB32);
    chart.fill(Qt::blue);

    printTo(path("kaavio.pdf"));
    TulostaChart(shared, chart);
    EXPECT_EQ(pagesOf(path("kaavio.pdf")), 1);
    // Printing a chart also leaves its picture on the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->image(), chart);
    printTo(path("ei ole/kaavio.pdf"));
    TulostaChart(shared, chart);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Error: 3043 Tulostus ei onnistunut."));

    dialogs.files = {path("kaavio")};
    TallennaKuva(shared, chart);
    EXPECT_EQ(dialogs.fileRequests.at(0).name, "Diagrammi.bmp");
    // The name has no extension, so the format is given for reading, and the picture must come
    // back unchanged.
    EXPECT_EQ(QImage(path("kaavio"), "BMP"), chart);

    TallennaKuva(shared, QImage());
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Taulukossa ei ole tulostettavia tietoja..!"));
    // The empty chart is turned down before a file is asked for, so there is still just the one
    // request.
    EXPECT_EQ(dialogs.fileRequests.size(), 1);
}

TEST_F(PrintingTabTest, TabGoesThroughTheOptionsInTheirOrderAndOnToThePreview)
{
    // Behind a tab strip, as in the browser, for the page is then not a window of its own.
    QTabWidget window;
    window.addTab(new QWidget, "Haku");
    auto* page = new TulostusSivu(shared);
    // The tab widget becomes the owner of the page and deletes it.
    window.addTab(page, "Tulostus");
    showActive(window);
    window.setCurrentWidget(page);
    Result rows({"Avain", "Kala", "Viehe"});
    rows.append({1, "Särki", "Ahti"});
    page->Alku({Raporttityyppi::Haku, rows, "Otsikko\r\n", 6, "Haku.txt"});

    page->setFocus();
    EXPECT_EQ(focusName(), "txtP");
    // Two columns give two pairs of width and box. Each group of options is a single stop, at its
    // chosen button.
    const QStringList order{"VSSize1",    "chkFld1",    "VSSize2", "chkFld2",    "OptKohde0",
                            "optAsento0", "VSFontSize", "VSVali",  "chkRivitys", "chkPaperinKokoinen",
                            "txtP"};
    window.tabBar()->setFocus();
    QStringList stops;
    for (qsizetype i = 0; i < order.size(); ++i) {
        type("\t");
        stops << focusName();
    }
    EXPECT_EQ(stops, order);

    stops.clear();
    for (qsizetype i = 0; i < order.size(); ++i) {
        // Noted before the key is pressed and put in front, so the way back reads in forward
        // order. The last press leads out to the tab strip.
        stops.prepend(focusName());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    EXPECT_EQ(stops, order);
    EXPECT_EQ(focusName(), "qt_tabwidget_tabbar");
}

TEST_F(PrintingTabTest, TheReportMarksItsFocusWhenEmptyWithItsCaretOff)
{
    // Without a caret, and with no report shown, the focus mark has to come from the control
    // itself.
    preview.setCursorWidth(0);
    EXPECT_TRUE(marksItsFocus(preview));
}

TEST_F(PrintingTabTest, KeysEnterAChoiceOnTheChosenOptionAndArrowsMoveIt)
{
    child(tab, "VSFontSize").setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "optAsento0");
    // An arrow key both moves the focus and makes the choice, so Tab later stops at the newly
    // chosen button.
    press(Qt::Key_Down);
    EXPECT_EQ(focusName(), "optAsento1");
    EXPECT_TRUE(child<QAbstractButton>(tab, "optAsento1").isChecked());

    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "OptKohde0");
    press(Qt::Key_Down);
    EXPECT_TRUE(child<QAbstractButton>(tab, "OptKohde1").isChecked());
    type("\t");
    EXPECT_EQ(focusName(), "optAsento1");

    // A choice made without the focus is where the keys come in next.
    toggle("optAsento0");
    child(tab, "VSFontSize").setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "optAsento0");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "OptKohde1");
    // The wording about saving shows that the target chosen with the arrow key is the one in use.
    tab.TulostaValittu();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Valitse ensin taulukko jonka tiedot haluat tallentaa"));
}

// Splits into pages of 3 lines with 10 characters each. Spaces at a line break vanish, a longer
// rule is cut to 10, and right-aligned text gives up leading spaces to fit. A word of 17 letters
// is split into 10 and 7, and the blank lines at the end add nothing.
TEST(PagesTest, NothingIsLostAtAnEdgeOrABreak)
{
    const QString text =
        "yksi kaksi   kolme\n\n-----------\n           oik.\n  sisällä     \nkaikkeinviimeisin\n\n";
    EXPECT_THAT(JaaSivuiksi(text, 10, 3), ElementsAre(ElementsAre("yksi kaksi", "kolme", ""),
                                                      ElementsAre("----------", "      oik.", "  sisällä"),
                                                      ElementsAre("kaikkeinvi", "imeisin")));
}

} // namespace
