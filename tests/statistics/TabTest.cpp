/*
 * Drives the statistics tab through its buttons, lists and keys and reads back what a user would
 * see: captions, bar labels, status texts and the explanation of a bar. A choice recomputes the
 * statistic at once, and it may also move other controls, as when a chosen year takes the
 * condition away from the years. Controls are found by their object names, whose numbers count
 * from 0, whereas the condition and attribute numbers in a Tilastovalinta count from 1. The steps
 * within a test build on each other, so their order matters.
 */
#include "browser/TilastotSivu.h"
#include "platform/Twips.h"
#include "statistics/FrmChartInfo.h"
#include "statistics/StatisticsTest.h"
#include "statistics/Tilastotekstit.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class TabTest : public StatisticsTest {
protected:
    void SetUp() override
    {
        givenSmallLogbook();
        start();
    }

    // This is apart from SetUp so that a derived fixture can open the tab on a logbook without
    // trips. The logbook must be filled before it, because entering the tab fills the criteria
    // lists.
    void start()
    {
        tab.resize(1000, 600);
        showActive(tab);
        tab.Avaa();
    }

    void push(const QString& option) { child<QAbstractButton>(tab, option).click(); }
    QComboBox& list(const QString& name) { return child<QComboBox>(tab, name); }
    QString caption(const QString& option) { return child<QAbstractButton>(tab, option).text(); }
    bool isBold(const QString& option) { return child<QAbstractButton>(tab, option).font().bold(); }
    bool isChecked(const QString& option) { return child<QAbstractButton>(tab, option).isChecked(); }
    QString status(int panel) const { return shared.paneeliTekstit.Teksti(Valilehti::Tilastot, panel); }
    QStringList labels() const { return tab.Kaavio().Nimiot(); }

    TilastotSivu tab{shared};
};

TEST_F(TabTest, EachChoiceComputesTheStatisticThatTheControlsShow)
{
    EXPECT_EQ(caption("OptionOl13"), "Kaveri");
    EXPECT_THAT(labels(), SizeIs(24));
    EXPECT_EQ(status(1), "  Tunteja: 9/9h ( 100%)  ");
    EXPECT_FALSE(list("cmbKala").isEnabled());

    push("OptionOl1");
    EXPECT_EQ(labels().first(), "Maanantai");
    EXPECT_TRUE(isBold("OptionOl1"));
    EXPECT_FALSE(isBold("OptionOl0"));

    push("OptionT0");
    EXPECT_TRUE(list("cmbKala").isEnabled());
    EXPECT_EQ(status(2), "  Saaliita: 8 / 8 kpl ( 100%)  ");
    choose(list("cmbKala"), "Ahven");
    // The species is a criterion, so it narrows both numbers to the two perch. A chosen attribute
    // value narrows the first number alone.
    EXPECT_EQ(status(2), "  Saaliita: 2 / 2 kpl ( 100%)  ");
    EXPECT_TRUE(list("cmbKala").font().bold());
}

TEST_F(TabTest, KindFourCountsTheLureModelsOfMondays)
{
    push("OptionT3");
    // The value is cut to fit the caption, here to seven letters of Maanantai, while a short one
    // such as Yksin is shown whole.
    EXPECT_EQ(caption("OptionOl1"), "Viikonpäivä (Maanant)");
    EXPECT_TRUE(isChecked("OptionOl1") && isBold("OptionOl1") && isChecked("OptionTap4") &&
                isBold("OptionTap4"));
    EXPECT_FALSE(child<QWidget>(tab, "OptionOl3").isEnabled());
    EXPECT_EQ(child<QGroupBox>(tab, "FrameOL").title(), "Y-akselille");
    EXPECT_EQ(child<QGroupBox>(tab, "FrameTap").title(), "X-akselille");
    EXPECT_EQ(labels().first(), "Vaappu");
    // This kind counts events and has no hours to report, so the first panel is blank and the
    // second has a plain count without a share.
    EXPECT_EQ(status(1), "");
    EXPECT_EQ(status(2), "  Saaliita: 3 kpl  ");

    // Another condition waits for its value, and draws nothing meanwhile.
    EXPECT_EQ(caption("OptionOl13"), "Kaverit");
    push("OptionOl13");
    QComboBox& values = list("cmbOL");
    EXPECT_TRUE(values.isVisible());
    EXPECT_THAT(entriesOf(values), ElementsAre("Yksin", "Aino", "Pekka"));
    // The list is open but nothing is chosen yet, and the chart is empty rather than still showing
    // Mondays.
    EXPECT_TRUE(tab.Kaavio().NykyinenTilasto().tyhja);
    choose(values, "Yksin");
    EXPECT_FALSE(values.isVisible());
    EXPECT_EQ(caption("OptionOl13"), "Kaverit (Yksin)");
    EXPECT_EQ(status(2), "  Saaliita: 3 kpl  ");
}

TEST_F(TabTest, KindThreeFiltersByTheAttributeValueThatItsListGives)
{
    push("OptionT2");
    push("OptionOl1");
    push("OptionTap0");
    QComboBox& values = list("cmbTap");
    ASSERT_TRUE(values.isVisible());
    choose(values, "Heittokalastus");
    EXPECT_EQ(caption("OptionTap0"), "Kalastustapa (Heittokalast)");
    // Two pike by casting on each of the first two trips make 4 of the 8 catches.
    EXPECT_EQ(status(2), "  Saaliita: 4 / 8 kpl ( 50%)  ");

    // Back to kind 3 after another, the value is still shown.
    push("OptionT1");
    EXPECT_EQ(caption("OptionTap0"), "Kalastustapa");
    push("OptionT2");
    EXPECT_EQ(caption("OptionTap0"), "Kalastustapa(Heittoka)");
}

TEST_F(TabTest, AYearOrWaterOfItsOwnLeavesTheConditionOfYearsOrWaters)
{
    choose(list("cmbVuosi"), "2000");
    // Choosing the years as the condition sets the year list back to Kaikki, and so both years
    // have their bar.
    push("OptionOl3");
    EXPECT_EQ(list("cmbVuosi").currentText(), "Kaikki");
    EXPECT_THAT(labels(), ElementsAre("2000", "2001"));

    choose(list("cmbVuosi"), "Kaikki");
    EXPECT_TRUE(isChecked("OptionOl3"));
    // The reverse also holds: a single year moves the condition from the years to the time of day,
    // the first option. Choosing Kaikki, just above, leaves the condition alone.
    choose(list("cmbVuosi"), "2000");
    EXPECT_TRUE(isChecked("OptionOl0"));
    EXPECT_TRUE(isBold("OptionOl0"));
    EXPECT_FALSE(isBold("OptionOl3"));
    EXPECT_THAT(labels(), SizeIs(24));
    EXPECT_EQ(status(1), "  Tunteja: 6/6h ( 100%)  ");

    // No trip on that water in that year: no hours.
    choose(list("cmbVesisto"), "Isojärvi");
    // With no hours at all the share is given as 100 per cent, so the empty total causes no
    // division by zero in the text.
    EXPECT_EQ(status(1), "  Tunteja: 0/0h ( 100%)  ");
    push("OptionOl1");
    EXPECT_EQ(status(1), "  Tunteja: 0/0h ( 100%)  ");
}

TEST_F(TabTest, AWaterOfItsOwnInKindFourAsksForAnHourInstead)
{
    push("OptionT3");
    push("OptionOl12");
    choose(list("cmbOL"), "Kotijärvi");
    EXPECT_EQ(status(2), "  Saaliita: 6 kpl  ");

    // The water criterion displaces the condition of waters together with its value Kotijärvi. The
    // time of day takes over, and as this kind needs a value, the same list opens again, now with
    // hours.
    choose(list("cmbVesisto"), "Isojärvi");
    EXPECT_TRUE(isChecked("OptionOl0") && isBold("OptionOl0"));
    EXPECT_EQ(caption("OptionOl12"), "Vesistö");
    QComboBox& hours = list("cmbOL");
    EXPECT_TRUE(hours.isVisible());
    EXPECT_EQ(hours.itemText(1), "00-02");
    EXPECT_TRUE(tab.Kaavio().NykyinenTilasto().tyhja);
    choose(hours, "06-08");
    // Of the two catches on Isojärvi only the perch at 07:15 falls between 6 and 8.
    EXPECT_EQ(status(2), "  Saaliita: 1 kpl  ");
}

TEST_F(TabTest, TheKeyboardChoosesAsTheMouseDoesAndAClosedListKeepsItsEntry)
{
    child<QWidget>(tab, "OptionOl0").setFocus();
    press(Qt::Key_Down);
    EXPECT_TRUE(isChecked("OptionOl1"));
    EXPECT_EQ(labels().first(), "Maanantai");

    choose(list("cmbVuosi"), "2001");
    // Opening and closing the list without a choice must neither change the entry nor the
    // statistic: the 3.50 hours of 2001 still show as 4.
    list("cmbVuosi").showPopup();
    list("cmbVuosi").hidePopup();
    EXPECT_EQ(list("cmbVuosi").currentText(), "2001");
    EXPECT_EQ(status(1), "  Tunteja: 4/4h ( 100%)  ");
}

TEST_F(TabTest, TabEntersEachGroupOnItsChosenOptionOrOnAnyBeforeAChoice)
{
    push("OptionT2");
    child(tab, "OptionOl0").setFocus();
    // Nothing is chosen among the attributes yet, so the Tab key lands on the first of them.
    type("\t");
    EXPECT_EQ(focusName(), "OptionTap0");

    // Kind 4 chooses its options itself.
    push("OptionT3");
    child(tab, "OptionT3").setFocus();
    type("\t");
    EXPECT_EQ(focusName(), "OptionOl1");
    // One press leaves the whole group of conditions, so each group is a single stop, at its
    // checked option.
    type("\t");
    EXPECT_EQ(focusName(), "OptionTap4");
}

TEST_F(TabTest, ClickingABarExplainsIt)
{
    push("OptionOl1");
    // The signal is sent directly with the index of the bar, so the test does not depend on where
    // the bar is drawn.
    emit tab.Kaavio().Klikattu(0);
    // The reference is used after later clicks as well, which works because the same dialog is
    // filled anew each time.
    auto& info = child<QDialog>(tab, "FrmChartInfo");
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.windowTitle(), "Kalastusajat -tilasto");
    EXPECT_EQ(child<QLabel>(info, "lblData").text(),
              "Kriteerit: \nVuosi : Kaikki\nVesistö : Kaikki\nKalalaji : Kaikki\n\n"
              "Viikonpäivä: Maanantai\n\nKalastusaika : 3,00 h\n");

    push("OptionT0");
    // Bar 6 is Sunday, where one rod makes the rod-hours equal to the hours: 3 / 2.75 is 1.09.
    emit tab.Kaavio().Klikattu(6);
    EXPECT_TRUE(child<QLabel>(info, "lblData")
                    .text()
                    .endsWith("Viikonpäivä: Sunnuntai\n\nKalastusaika : 2,75 h\n"
                              "Saalismäärä : 3 kpl\nSaaliita / h : 1,09\n"
                              "(vapamäärät huomioitu)"));
    QTest::keyClick(&info, Qt::Key_Escape);
    EXPECT_FALSE(info.isVisible());

    // The arrow keys and Enter choose a bar as a click does.
    tab.Kaavio().setFocus();
    // The first Right selects bar 0, so three of them reach bar 2 and Left goes back to bar 1,
    // Tuesday, which Return opens.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return})
        QTest::keyClick(&tab.Kaavio(), key);
    EXPECT_TRUE(info.isVisible());
    EXPECT_THAT(child<QLabel>(info, "lblData").text().toStdString(),
                testing::HasSubstr("Viikonpäivä: Tiistai"));

    // The hours chart keeps the species that its disabled list shows.
    choose(list("cmbKala"), "Ahven");
    push("OptionT1");
    emit tab.Kaavio().Klikattu(0);
    EXPECT_THAT(child<QLabel>(info, "lblData").text().toStdString(),
                testing::HasSubstr("Kalalaji : Ahven\n\nViikonpäivä: Maanantai\n\nKalastusaika : 3,00 h\n"));
}

TEST_F(TabTest, TheChartMarksThatItHasTheFocusButNotInItsPicture)
{
    CChart& chart = tab.Kaavio();
    EXPECT_TRUE(marksItsFocus(chart));

    // The printed and saved picture is the statistic's alone.
    const QImage unfocused = chart.Kuva();
    chart.setFocus();
    // Qt sets this attribute when the focus moves by keyboard, and styles may draw the mark only
    // then. Focus set from code does not bring it about.
    chart.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    ASSERT_TRUE(chart.hasFocus());
    // Grabbing paints the chart as it is on the screen, with the mark, whereas Kuva() must give
    // the same picture as before.
    EXPECT_NE(chart.grab().toImage(), unfocused);
    EXPECT_EQ(chart.Kuva(), unfocused);
}

TEST_F(TabTest, AnEmptyStatisticIsNeitherTabledNorSaved)
{
    std::optional<Raportti> report;
    QObject::connect(&tab, &TilastotSivu::RaporttiValmis, [&](const Raportti& made) { report = made; });
    // This kind has no attribute value chosen yet, which makes the statistic empty. Both actions
    // then answer with a message, and no report is sent.
    push("OptionT2");
    tab.NaytaLukuina();
    tab.TallennaKuva();
    EXPECT_FALSE(report);
    ASSERT_THAT(dialogs.messages, SizeIs(2));
    EXPECT_EQ(dialogs.messages[0].text, "Taulukossa ei ole tulostettavia tietoja..!");

    push("OptionT1");
    tab.NaytaLukuina();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->ulottuvuus, "Kellonaika");
    EXPECT_EQ(report->RS.rowCount(), 24);
}

TEST_F(TabTest, TheGroupsStandSideBySideAboveAChartAcrossTheTab)
{
    const QStringList names = {"FrameOL", "FrameTap", "FrameTKriteerit", "Chart"};
    const auto places = [&] {
        QList<QRect> places;
        for (const QString& name : names)
            places << child<QWidget>(tab, name).geometry();
        return places;
    };
    const QList<QRect> before = places();
    const auto [conditions, attributes, criteria, chart] =
        std::tuple(before[0], before[1], before[2], before[3]);
    EXPECT_LT(conditions.right(), attributes.left());
    EXPECT_EQ(conditions.top(), attributes.top());
    EXPECT_GT(criteria.top(), attributes.bottom());
    EXPECT_EQ(criteria.left(), attributes.left());
    EXPECT_EQ(criteria.right(), attributes.right());
    EXPECT_GT(chart.top(), std::max(conditions.bottom(), criteria.bottom()));
    EXPECT_EQ(chart.left(), conditions.left());
    EXPECT_EQ(chart.right(), criteria.right());
    // The margins on both sides together may take up at most 180 twips.
    EXPECT_GE(chart.width(), tab.width() - toPixels(180));

    // A caption that grows with a chosen value moves nothing.
    push("OptionT3");
    ASSERT_EQ(caption("OptionOl1"), "Viikonpäivä (Maanant)");
    // The comparison is exact for all four places, so a shift of a single pixel fails.
    EXPECT_EQ(places(), before);
}

/// The weekdays' labels are cut only when the chart across the tab has no room for them.
TEST_F(TabTest, TheLabelsHaveTheRoomOfTheChartsWidth)
{
    push("OptionOl1");
    tab.resize(850, 600);
    // The resize has to be handled before the labels are read, or they would still be those of the
    // old width.
    QApplication::processEvents();
    EXPECT_THAT(labels(), ElementsAre("Maanantai", "Tiistai", "Keskiviikko", "Torstai", "Perjantai",
                                      "Lauantai", "Sunnuntai"));
    tab.resize(500, 600);
    QApplication::processEvents();
    EXPECT_EQ(labels()[2].back(), '.');
}

/// The explanation keeps its designed size whatever the kind and its texts.
TEST_F(TabTest, TheExplanationHasItsDesignedSize)
{
    const QSize designed(toPixels(6840), toPixels(3405));
    for (const char* kind : {"OptionT1", "OptionT2", "OptionT3", "OptionT0"}) {
        push(kind);
        emit tab.Kaavio().Klikattu(0);
        const auto& info = child<QDialog>(tab, "FrmChartInfo");
        EXPECT_EQ(info.size(), designed) << kind;
        EXPECT_GE(child(info, "Label2").width(), toPixels(3165));
    }
}

/// Long names make the criteria and the bar's lines longer than their panel, which then scrolls to the last.
TEST_F(TabTest, AnExplanationLongerThanItsPanelScrollsToItsLastLine)
{
    const QString water = "Iso-Kotijärven pohjoinen lahdenperä";
    const QString maker = "Oy Suomalainen Uistintehdas Ab 1923";
    // The statistic is put together by hand, with 3 hours, 6 rod-hours and 2 catches in its one
    // row, so the engine is not involved. The explanatory texts come from the same choice that is
    // shown, and have to match it.
    const Tilastovalinta choice{.laji = Tilastolaji::OlosuhteidenMukaan,
                                .olosuhde = 13,
                                .ominaisuus = 8,
                                .ominaisuudenArvo = Listarivi{maker, idOf(Taulu::Valmistajat, maker)},
                                .vesisto = idOf(Taulu::Vesistot, water)};
    const Tilasto statistic{.rivit = {{water, 3, 6, 2}}, .selitys = TeeSelitykset(choice).selitys};

    FrmChartInfo info(registry, nullptr);
    info.Alku(db, statistic, choice, 0);
    showActive(info);
    EXPECT_EQ(info.size(), QSize(toPixels(6840), toPixels(3405)));
    auto& panel = child<QScrollArea>(info, "Label2");
    EXPECT_EQ(panel.size(), QSize(toPixels(3165), toPixels(2670)));
    const auto& text = child<QLabel>(info, "lblData");
    ASSERT_TRUE(text.text().endsWith("\n(vapamäärät huomioitu)"));

    // Every line has its room in the text, which scrolls until its end is in sight.
    const QRect room = text.contentsRect();
    // The height that the wrapped text needs is measured with the label's own font and width, so a
    // line cut off at the bottom would show up here.
    EXPECT_LE(text.fontMetrics().boundingRect(room, Qt::TextWordWrap, text.text()).height(), room.height());
    EXPECT_GT(panel.verticalScrollBar()->maximum(), 0);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "Label2");
    press(Qt::Key_End);
    EXPECT_EQ(panel.verticalScrollBar()->value(), panel.verticalScrollBar()->maximum());
    EXPECT_LE(text.mapTo(panel.viewport(), room.bottomLeft()).y(), panel.viewport()->height());
    press(Qt::Key_Up);
    EXPECT_LT(panel.verticalScrollBar()->value(), panel.verticalScrollBar()->maximum());
    // The panel is scrolled to its end first, so that the zero after the second call proves that
    // new contents start from the top.
    press(Qt::Key_End);
    info.Alku(db, statistic, choice, 0);
    EXPECT_EQ(panel.verticalScrollBar()->value(), 0);
    press(Qt::Key_End);
    press(Qt::Key_Home);
    EXPECT_EQ(panel.verticalScrollBar()->value(), 0);

    // A text that fits neither scrolls nor takes the focus.
    EXPECT_EQ(child<QScrollArea>(info, "Label1").verticalScrollBar()->maximum(), 0);
    // Label1 fits its text and is passed over, so one Tab leads from Label2 to the closing button.
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "cmdSulje");
}

/// Each computation writes the status texts once.
TEST_F(TabTest, OneChoiceComputesTheStatisticOnce)
{
    shared.paneeliTekstit.PalautaStatusBar(Valilehti::Tilastot);
    QSignalSpy computations(&shared.paneeliTekstit, &PaneeliTekstit::NakyvatMuuttuivat);
    // The actions run in this order on one tab, each from the state the last one left. Some move a
    // second control: the year 2000 also takes the condition away from the years, and that must
    // not compute the statistic twice.
    const std::function<void()> actions[] = {
        [&] { push("OptionOl3"); }, [&] { choose(list("cmbVuosi"), "2000"); },
        [&] { push("OptionT3"); },  [&] { push("OptionTap6"); },
        [&] { push("OptionT2"); },  [&] { choose(list("cmbVesisto"), "Kotijärvi"); },
    };
    for (int i = 0; i < std::ssize(actions); ++i) {
        // Signals of the action before are dropped here, so each count belongs to one action.
        computations.clear();
        actions[i]();
        EXPECT_EQ(computations.count(), 1) << "action " << i;
    }
}

// Opens the tab on a logbook without any trips.
class EmptyTabTest : public TabTest {
protected:
    void SetUp() override { start(); }
};

/// A new logbook's first trip is charted when the tab is entered again.
TEST_F(EmptyTabTest, EnteringRefillsAnEmptyCriteriaList)
{
    // Without trips the list lacks even the entry Kaikki, and the option pushed next has no
    // effect: the time of day stays chosen with its 24 labels.
    EXPECT_EQ(list("cmbVuosi").count(), 0);
    push("OptionOl1");
    EXPECT_TRUE(isChecked("OptionOl0"));
    EXPECT_THAT(labels(), SizeIs(24));

    addTrip("05.06.2000 18:00", "05.06.2000 21:00");
    // Adding the trip does not reach the lists by itself. Entering the tab fills them, and from
    // then on the options work.
    tab.Avaa();
    EXPECT_THAT(entriesOf(list("cmbVuosi")), ElementsAre("Kaikki", "2000"));
    EXPECT_EQ(list("cmbVuosi").currentText(), "Kaikki");
    EXPECT_EQ(status(1), "  Tunteja: 3/3h ( 100%)  ");
    push("OptionOl1");
    EXPECT_EQ(labels().first(), "Maanantai");
}

} // namespace
