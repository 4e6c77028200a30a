/*
 * Checks the chart of a statistic from its arithmetic to what is drawn on the screen. The first
 * tests call free functions that round values, work out rates, shorten labels and write the status
 * texts, with statistics built in memory. The later ones give a statistic and a choice to CChart
 * through Piirra and read back its bars, labels and axis, some of them from the graphics scene
 * itself. Those that measure the layout show the chart and process the pending events first, since
 * sizes and tick labels are settled only then.
 */
#include "statistics/CChart.h"
#include "support/Printers.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsTextItem>
#include <QValueAxis>
#include <gmock/gmock.h>

using testing::ElementsAre;
using enum Tilastolaji;
using namespace std::chrono_literals;

namespace {

// The fields not named here keep their defaults. One of them is `vapojenMukaan`, which the rates
// below show to be on unless a test turns it off.
Tilastovalinta asked(Tilastolaji kind, int condition, int attribute = 0)
{
    return {.laji = kind, .olosuhde = condition, .ominaisuus = attribute};
}

// Gives each row the value 1 in its hours, rod hours and catches, so every row has a bar to draw
// and a test can look at the names alone.
Tilasto named(const QStringList& names)
{
    Tilasto statistic;
    for (const QString& name : names)
        statistic.rivit.append({name, 1, 1, 1});
    return statistic;
}

// Returns the axis by reference without a check, so the chart must already have a vertical axis of
// this type.
QValueAxis& valueAxis(const CChart& chart)
{
    return *qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
}

/// The texts that can be seen on the chart.
QStringList shownTexts(const CChart& chart)
{
    QStringList texts;
    for (const QGraphicsItem* item : chart.scene()->items()) {
        // Graphics items are not QObjects, so qobject_cast cannot be used on them. Hidden items
        // are passed over, as a label that exists but cannot be seen must not count.
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible())
            texts << text->toPlainText();
    }
    return texts;
}

/// The numbers that the value axis should write at its ticks.
QStringList tickNumbers(const CChart& chart)
{
    // Works the numbers out from the axis instead of reading its labels, so they can be compared
    // with the texts in the scene. The decimals are the third character of a format such as
    // "%.2f", and five ticks from 0 to 0.8 give the step 0.8 / 4 = 0.2. There must be at least two
    // ticks, as the step divides by their number less one.
    const QValueAxis& axis = valueAxis(chart);
    const int decimals = axis.labelFormat().mid(2, 1).toInt();
    const double step = (axis.max() - axis.min()) / (axis.tickCount() - 1);
    QStringList numbers;
    for (int tick = 0; tick < axis.tickCount(); ++tick)
        numbers << chart.chart()->locale().toString(axis.min() + tick * step, 'f', decimals);
    return numbers;
}

TEST(ChartTest, BarsShowWholeNumbersAboveTwentyAndTwoDecimalsBelow)
{
    EXPECT_DOUBLE_EQ(PyoristaArvo(3.456), 3.46);
    EXPECT_DOUBLE_EQ(PyoristaArvo(25.4), 25);
    EXPECT_DOUBLE_EQ(PyoristaArvo(20.004), 20);
    EXPECT_DOUBLE_EQ(PyoristaArvo(20.6), 21);

    EXPECT_DOUBLE_EQ(PalkkienVali(1), 2.3);
    EXPECT_DOUBLE_EQ(PalkkienVali(4), 0.5);
    EXPECT_DOUBLE_EQ(PalkkienVali(5), 0.3);
    // No bars at all get the same spacing as five, the number an empty chart falls back on.
    EXPECT_DOUBLE_EQ(PalkkienVali(0), 0.3);
}

TEST(ChartTest, RatesArePerRodHourWhereTheSettingSaysAndCountsInKindFour)
{
    // The row has 2 hours, 8 rod hours and 4 catches, so the two ways to count cannot be mistaken
    // for each other: 4 / 8 = 0.5 by rods and 4 / 2 = 2 by hours.
    const Tilastorivi row{"x", 2, 8, 4};
    Tilastovalinta choice = asked(Syonti, 2);
    EXPECT_DOUBLE_EQ(LaskeSyonti(row, choice), 0.5);
    choice.laji = OlosuhteidenMukaan;
    EXPECT_DOUBLE_EQ(LaskeSyonti(row, choice), 0.5);
    choice.vapojenMukaan = false;
    EXPECT_DOUBLE_EQ(LaskeSyonti(row, choice), 2);
    // This kind gives the catches as they are, so rod hours of zero do no harm.
    choice = asked(TapahtumienMukaan, 2, 5);
    EXPECT_DOUBLE_EQ(LaskeSyonti({"x", 1, 0, 7}, choice), 7);

    // Hours without catches are a bar of the hours chart only.
    const Tilastorivi fishless{"x", 2.5, 2.5, 0};
    EXPECT_EQ(PalkinArvo(fishless, asked(Syonti, 2)), std::nullopt);
    EXPECT_EQ(PalkinArvo(fishless, asked(Kalastusajat, 2)), 2.5);
    EXPECT_EQ(PalkinArvo({"x", 0, 0, 0}, asked(Kalastusajat, 2)), std::nullopt);
}

TEST(ChartTest, LabelsAreCutToTheRoomOfABar)
{
    const QStringList week = {"Maanantai", "Tiistai",  "Keskiviikko", "Torstai",
                              "Perjantai", "Lauantai", "Sunnuntai"};
    // A name longer than seven characters becomes six letters and a full stop, while "Tiistai" and
    // "Torstai" have exactly seven and stay whole. With the smaller third argument below, the same
    // names are not cut.
    EXPECT_THAT(RiviNimet(named(week), asked(Kalastusajat, 2), 8595, 90),
                ElementsAre("Maanan.", "Tiistai", "Keskiv.", "Torstai", "Perjan.", "Lauant.", "Sunnun."));
    EXPECT_EQ(RiviNimet(named(week), asked(Kalastusajat, 2), 3900, 90), week);

    // Condition 5 turns certain numbers into fractions and leaves the others, such as 3, without a
    // label. Under condition 11 further down, two bars have room for the unit but six do not.
    EXPECT_THAT(RiviNimet(named({"0", "7", "14", "22", "29", "3"}), asked(Syonti, 5), 20000, 90),
                ElementsAre("1", "½", "0", "½", "1", ""));
    EXPECT_THAT(RiviNimet(named({"0,55", ""}), asked(Syonti, 12), 20000, 90), ElementsAre(" 55%", ""));
    EXPECT_THAT(RiviNimet(named({"990", "1013"}), asked(Syonti, 11), 20000, 90),
                ElementsAre("990 mbar", "1013 mbar"));
    EXPECT_THAT(
        RiviNimet(named({"990", "995", "1000", "1005", "1010", "1013"}), asked(Syonti, 11), 20000, 90),
        ElementsAre("990", "995", "1000", "1005", "1010", "1013"));
    // In kind 4 the bars are attribute values, whatever the condition.
    EXPECT_THAT(RiviNimet(named({"7"}), asked(TapahtumienMukaan, 5, 5), 20000, 90), ElementsAre("7"));

    Tilasto empty = named({"Maanantai", "Tiistai"});
    empty.tyhja = true;
    EXPECT_THAT(RiviNimet(empty, asked(Syonti, 2), 20000, 90), ElementsAre(" ", " "));
    // An empty statistic has a blank label for each of its rows, and five of them when it has no
    // rows.
    EXPECT_EQ(RiviNimet({.tyhja = true}, asked(Syonti, 2), 20000, 90).size(), 5);
}

TEST(ChartTest, StatusTextsCountHoursAndCatchesAgainstTheirTotals)
{
    Tilasto statistic;
    statistic.rivit = {{"a", 100.4, 0, 30, 100h + 24min}, {"b", 20, 0, 10, 20h}};
    // The hours are summed as durations and rounded last: 100:24 + 20:00 = 120:24 is shown as 120,
    // with 15:12 more it is 135:36 or 136, and the share is 120.4 / 135.6 = 89%.
    statistic.tyhjatAjat = 15h + 12min;
    statistic.tyhjatSaaliit = 10;
    statistic.liittyvatSaaliit = 80;

    using Texts = std::array<QString, 2>;
    EXPECT_EQ(TilaTekstit(statistic, asked(Kalastusajat, 6)), (Texts{"  Tunteja: 120/136h ( 89%)  ", ""}));
    // The times of day and dates have no trips without a value.
    EXPECT_EQ(TilaTekstit(statistic, asked(Syonti, 5)),
              (Texts{"  Tunteja: 120/120h ( 100%)  ", "  Saaliita: 40 / 50 kpl ( 80%)  "}));
    // The total depends on the choice. Here 40 catches are set against the 80 in
    // `liittyvatSaaliit`, whereas the rate chart above adds the 10 without a value to get 50. With
    // attribute 5 both numbers are 80.
    EXPECT_EQ(TilaTekstit(statistic, asked(OlosuhteidenMukaan, 6, 4))[1], "  Saaliita: 40 / 80 kpl ( 50%)  ");
    EXPECT_EQ(TilaTekstit(statistic, asked(OlosuhteidenMukaan, 6, 5))[1], "  Saaliita: 80 / 80 kpl (100%)  ");
    EXPECT_EQ(TilaTekstit(statistic, asked(TapahtumienMukaan, 6, 5)), (Texts{"", "  Saaliita: 40 kpl  "}));

    // Nothing at all is all of nothing, and a half hour goes to the even number.
    const Tilasto nothing{.rivit = {{"a", 2.5, 0, 0, 2h + 30min}}};
    EXPECT_EQ(TilaTekstit(nothing, asked(Syonti, 2)),
              (Texts{"  Tunteja: 2/2h ( 100%)  ", "  Saaliita: 0 / 0 (100%)"}));
    EXPECT_EQ(TilaTekstit({}, asked(OlosuhteidenMukaan, 2, 1)),
              (Texts{"  Tunteja: 0/0h ( 100%)  ", "  Saaliita: 0 / 0 kpl ( 100%)  "}));
}

TEST(ChartTest, TheChartShowsOneBarForEachRowWithDistinctLabels)
{
    CChart chart;
    chart.resize(300, 300);
    Tilasto statistic = named({"Kotijärvi", "Kotilampi", "Ahvenlampi"});
    // A row without hours keeps its place with a bar of height 0 and its own label, so bars and
    // names stay in step.
    statistic.rivit[1].aika = 0;
    chart.Piirra(statistic, asked(Kalastusajat, 13));
    EXPECT_THAT(chart.Arvot(), ElementsAre(1, 0, 1));
    EXPECT_EQ(chart.Nimiot().size(), 3);

    // Equal labels stay apart on the axis.
    statistic = named({"Sama", "Sama", ""});
    chart.Piirra(statistic, asked(Kalastusajat, 13));
    EXPECT_THAT(chart.Nimiot(), ElementsAre("Sama", "Sama", ""));

    statistic.tyhja = true;
    chart.Piirra(statistic, asked(Syonti, 13));
    EXPECT_THAT(chart.Arvot(), ElementsAre(0, 0, 0));
    EXPECT_THAT(chart.Nimiot(), ElementsAre(" ", " ", " "));

    // Without rows of its own, an empty statistic keeps the bars of the chart before, or has five.
    chart.Piirra({.tyhja = true, .edellisetPalkit = true}, asked(Syonti, 2));
    EXPECT_THAT(chart.Arvot(), ElementsAre(0, 0, 0));
    chart.Piirra({.tyhja = true}, asked(Syonti, 4));
    EXPECT_EQ(chart.Arvot().size(), 5);
    // The order of these calls matters: a chart with one bar is drawn first, so that the empty
    // statistic after it has one bar to take over, not the five of the call before.
    chart.Piirra(named({"Kotijärvi"}), asked(Syonti, 13));
    chart.Piirra({.tyhja = true, .edellisetPalkit = true}, asked(Syonti, 2));
    EXPECT_EQ(chart.Nimiot(), QStringList{" "});
}

TEST(ChartTest, ValuesTooWideForTheirBarsStandOnEndWithRoomAboveTheHighest)
{
    CChart chart;
    // With 24 bars in 500 pixels each has about 20 at most, too few for a number such as 16,67
    // lying flat.
    chart.resize(500, 220);
    chart.show();
    for (const double highest : {16.67, 9.83, 19.99, 4.44}) {
        Tilasto hours;
        for (int hour = 0; hour < 24; ++hour)
            hours.rivit.append({QString::number(hour), hour == 23 ? highest : 1.17, 1, 1});
        chart.Piirra(hours, asked(Kalastusajat, 1));
        // Lets the chart lay itself out, as the plot area and the direction of the numbers are
        // read from the finished layout.
        QApplication::processEvents();
        const QString text = chart.chart()->locale().toString(highest);
        EXPECT_EQ(chart.ArvoTekstit().value(23), text);
        EXPECT_TRUE(chart.ArvotPystyssa()) << highest;

        const auto* axis = qobject_cast<const QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
        const auto* bars = qobject_cast<const QBarSeries*>(chart.chart()->series().value(0));
        ASSERT_TRUE(axis && bars);
        // Turns the part of the axis above the highest bar into pixels. A number standing on end
        // is as tall as its text is wide, so this room must be at least the width of the text.
        const double room =
            (axis->max() - highest) / (axis->max() - axis->min()) * chart.chart()->plotArea().height();
        EXPECT_GE(room, QFontMetrics(bars->barSets()[0]->labelFont()).horizontalAdvance(text)) << highest;
    }

    // The same chart is used again to show that two wide bars bring the numbers back to lying
    // flat.
    chart.Piirra(named({"Kotijärvi", "Kotilampi"}), asked(Kalastusajat, 13));
    QApplication::processEvents();
    EXPECT_FALSE(chart.ArvotPystyssa());
    EXPECT_THAT(chart.ArvoTekstit(), ElementsAre("1", "1"));
}

TEST(ChartTest, TheValueAxisHasAsManyNumbersAsItsHeightShowsWhole)
{
    Tilasto rates = named({"Maanantai", "Tiistai", "Keskiviikko", "Torstai", "Perjantai", "Lauantai"});
    const double catches[] = {15, 70, 8, 12, 17, 2};
    // With 100 rod hours in each row the catches are hundredths: 70 gives the highest rate, 0.70,
    // and thus an axis up to 0.8.
    for (int row = 0; row < rates.rivit.size(); ++row)
        rates.rivit[row] = {rates.rivit[row].nimi, 100, 100, qint64(catches[row])};
    const Tilastovalinta choice = asked(OlosuhteidenMukaan, 2, 5);

    // A tall chart has the five ticks of Qt's axis.
    CChart chart;
    chart.resize(900, 500);
    chart.show();
    chart.Piirra(rates, choice);
    QApplication::processEvents();
    EXPECT_THAT(tickNumbers(chart), ElementsAre("0,0", "0,2", "0,4", "0,6", "0,8"));

    // Lower, by resizing the chart or by drawing it anew, fewer numbers stand whole and in sight.
    const auto expectWholeNumbers = [&](int height) {
        QApplication::processEvents();
        const QStringList shown = shownTexts(chart);
        EXPECT_GE(valueAxis(chart).tickCount(), 2) << height;
        for (const QString& number : tickNumbers(chart))
            EXPECT_TRUE(shown.contains(number)) << height << ": " << number << " not in " << shown.join('|');
        // Qt marks a label that it has shortened with three dots, so none may be seen on the
        // chart.
        EXPECT_FALSE(shown.join('|').contains("...")) << height << ": " << shown.join('|');
    };
    for (const int height : {220, 160, 140}) {
        chart.resize(900, height);
        expectWholeNumbers(height);
    }
    EXPECT_LT(valueAxis(chart).tickCount(), 5);
    // The loop reached this height by resizing. Drawing again at the same size checks that Piirra
    // also chooses the ticks by the height and does not bring back all five.
    chart.Piirra(rates, choice);
    expectWholeNumbers(140);
}

/// A step finer than a tenth has the decimals that tell its ticks apart.
TEST(ChartTest, TheValueAxisWritesEachTickAsANumberOfItsOwn)
{
    Tilasto rates = named({"0", "1", "2", "3"});
    const double catches[] = {11, 16, 6, 7};
    for (int row = 0; row < rates.rivit.size(); ++row)
        rates.rivit[row] = {rates.rivit[row].nimi, 100, 100, qint64(catches[row])};

    CChart chart;
    chart.resize(900, 500);
    chart.show();
    // The highest rate is 16 / 100 = 0.16, so the axis ends at 0.20 with a step of 0.05. One
    // decimal could write only 0,0, 0,1 and 0,2 in that range, too few for five ticks.
    chart.Piirra(rates, asked(OlosuhteidenMukaan, 1, 5));
    QApplication::processEvents();
    EXPECT_THAT(tickNumbers(chart), ElementsAre("0,00", "0,05", "0,10", "0,15", "0,20"));
    for (const QString& number : tickNumbers(chart))
        EXPECT_TRUE(shownTexts(chart).contains(number)) << number;
}

} // namespace
