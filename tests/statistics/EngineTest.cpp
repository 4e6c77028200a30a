/*
 * Checks the rows, hours and catch counts that the statistics engine makes of a logbook database
 * against sums worked out by hand. The tests put their criteria into the fixture's choice, call
 * statistic() with a kind, a condition and at times an attribute, and mostly compare the rows as
 * short texts such as "Maanantai 3.00/6.00 3". Hours and catches that belong to no row, for want
 * of a reading or a time, are read from tyhjatAjat and tyhjatSaaliit. Criteria stay in choice from
 * one call to the next within a test, so a test that moves on to another question has to reset
 * them.
 */
#include "statistics/CChart.h"
#include "statistics/StatisticsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum Tilastolaji;
using namespace std::chrono_literals;

namespace {

// Each number is one more than the one in the name of its option on the tab: Weekday 2 is
// OptionOl1 and Water 13 is OptionOl12.
constexpr int TimeOfDay = 1, Weekday = 2, Month = 3, Year = 4, Moon = 5, Weather = 6, AirTemperature = 7,
              WindDirection = 9, Humidity = 12, Water = 13, Companion = 14;
constexpr int Method = 1, Model = 5;

class EngineTest : public StatisticsTest {
protected:
    void SetUp() override { givenSmallLogbook(); }
};

// The second trip starts on Sunday at 22:30 and ends on Monday, yet all its 2.75 hours belong to
// Sunday. Monday holds just the first trip's 3.00 net hours, which two rods make 6.00. Weekdays
// without a trip keep a row of zeros.
TEST_F(EngineTest, FishingHoursFallInTheBinOfTheTripsStart)
{
    EXPECT_THAT(rowsOf(statistic(Kalastusajat, Weekday)),
                ElementsAre("Maanantai 3.00/6.00 0", "Tiistai 0.00/0.00 0", "Keskiviikko 0.00/0.00 0",
                            "Torstai 0.00/0.00 0", "Perjantai 0.00/0.00 0", "Lauantai 3.50/10.50 0",
                            "Sunnuntai 2.75/2.75 0"));
    const Tilasto months = statistic(Kalastusajat, Month);
    EXPECT_EQ(months.rivit.size(), 12);
    EXPECT_EQ(months.rivit.first().nimi, "Tammi");
    EXPECT_THAT(usedRowsOf(months), ElementsAre("Kesä 5.75/8.75 0", "Heinä 3.50/10.50 0"));
    EXPECT_THAT(rowsOf(statistic(Kalastusajat, Year)), ElementsAre("2000 5.75/8.75 0", "2001 3.50/10.50 0"));
    // The rows go by the moon's age and not by date, so the trip of 2001 at age 2 comes before
    // those of 2000.
    EXPECT_THAT(usedRowsOf(statistic(Kalastusajat, Moon)),
                ElementsAre("2 3.50/10.50 0", "19 3.00/6.00 0", "25 2.75/2.75 0"));
}

TEST_F(EngineTest, CatchRatesCountTheCatchesOfEachBin)
{
    const Tilasto weekdays = statistic(Syonti, Weekday);
    EXPECT_THAT(usedRowsOf(weekdays),
                ElementsAre("Maanantai 3.00/6.00 3", "Lauantai 3.50/10.50 2", "Sunnuntai 2.75/2.75 3"));
    // The pike without a time still has the weekday of its trip, so no catch is left beside the
    // rows.
    EXPECT_EQ(weekdays.tyhjatSaaliit, 0);

    // The species counts no hours.
    choice.kala = idOf(Taulu::Kalat, "Ahven");
    EXPECT_THAT(usedRowsOf(statistic(Syonti, Weekday)),
                ElementsAre("Maanantai 3.00/6.00 1", "Lauantai 3.50/10.50 1", "Sunnuntai 2.75/2.75 0"));
}

TEST_F(EngineTest, TheTimeOfDaySplitsTripsAndBreaksByTheHour)
{
    const Tilasto hours = statistic(Syonti, TimeOfDay);
    EXPECT_EQ(hours.rivit.size(), 24);
    EXPECT_THAT(usedRowsOf(hours),
                ElementsAre("0 1.00/1.00 0", "1 0.25/0.25 0", "6 1.00/3.00 0", "7 1.00/3.00 1",
                            "8 0.50/1.50 0", "9 1.00/3.00 1", "18 1.00/2.00 0", "19 0.50/1.00 2",
                            "20 1.00/2.00 1", "21 0.50/1.00 0", "22 0.50/0.50 0", "23 1.00/1.00 2"));
    EXPECT_EQ(hours.tyhjatSaaliit, 1);
}

TEST_F(EngineTest, MinutesCountInTheHoursOfTheDayThatTheyFallIn)
{
    struct Case {
        DateTime start, end;
        const char* minutes; // of each hour 0 to 23
    };
    // An end at midnight gives nothing to hour 0, and an end at 23:59 counts as the full hour. The
    // trip over New Year lasts 32 hours, so the hours 20 to 23 and 0 to 3 are met twice and have
    // 120 minutes. The last case starts 40 seconds past the hour and still counts 60 minutes, not
    // 59.
    const Case cases[] = {
        {at("01.08.1990 20:00"), at("02.08.1990 00:00"),
         "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 60 60 60 60"},
        {at("01.08.1991 20:00"), at("01.08.1991 23:59"),
         "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 60 60 60 60"},
        {at("31.12.1992 20:00"), at("02.01.1993 04:00"),
         "120 120 120 120 60 60 60 60 60 60 60 60 60 60 60 60 60 60 60 60 120 120 120 120"},
        {makeDateTime(1994, 8, 1, 10, 0, 40), at("01.08.1994 11:00"),
         "0 0 0 0 0 0 0 0 0 0 60 0 0 0 0 0 0 0 0 0 0 0 0 0"},
    };
    for (const Case& trip : cases) {
        // This removes the trip of the case before. Dates are stored as text with the year first,
        // so the comparison spares the small logbook, which begins in 2000, and the year criterion
        // below keeps that out of the rows.
        db.execute("DELETE FROM Reissut WHERE ReissunAlku < '1999'");
        // The start and end among the fields replace the two placeholder times, which lets a case
        // give its times as DateTime values with seconds.
        addTrip("01.01.1990 00:00", "01.01.1990 00:00",
                {{"ReissunAlku", trip.start}, {"ReissunLoppu", trip.end}});
        choice.vuosi = yearOf(trip.start);
        QStringList minutes;
        for (const Tilastorivi& row : statistic(Kalastusajat, TimeOfDay).rivit)
            minutes << QString::number(row.aika * 60);
        EXPECT_EQ(minutes.join(' '), trip.minutes) << formatDateTime(trip.start, u"dd.MM.yyyy hh:mm:ss");
    }
}

TEST_F(EngineTest, ATripWithCompanionsCountsForEachAndOneWithoutForYksin)
{
    EXPECT_THAT(rowsOf(statistic(Syonti, Companion)),
                ElementsAre("Aino 3.50/10.50 2", "Pekka 6.50/16.50 5", "Yksin 2.75/2.75 3"));

    // Three identical fish are three, with a companion and without.
    const int alone = addTrip("01.05.2002 10:00", "01.05.2002 11:00");
    for (int fish = 0; fish < 3; ++fish)
        addCatch(alone, {{"Klo", at("01.05.2002 10:30")}, {"Paino", 500}});
    choice.vuosi = 2002;
    EXPECT_THAT(rowsOf(statistic(Syonti, Companion)), ElementsAre("Yksin 1.00/1.00 3"));
}

TEST_F(EngineTest, LookupValuesAreRowsWithoutCriteriaAndThoseOfTheTripsWithThem)
{
    const Tilasto weather = statistic(Kalastusajat, Weather);
    EXPECT_EQ(weather.rivit.size(), count("Saatilat"));
    EXPECT_THAT(usedRowsOf(weather), ElementsAre("Aurinkoinen 2.75/2.75 0", "Pilvinen 6.50/16.50 0"));

    choice.vuosi = 2001;
    EXPECT_THAT(rowsOf(statistic(Kalastusajat, Weather)), ElementsAre("Pilvinen 3.50/10.50 0"));
    choice.vuosi = 0;
    choice.vesisto = idOf(Taulu::Vesistot, "Kotijärvi");
    EXPECT_THAT(rowsOf(statistic(Kalastusajat, Water)), ElementsAre("Kotijärvi 5.75/8.75 0"));

    // Wind directions go by their IDs, and the trips without one are counted beside the rows.
    choice.vesisto = 0;
    // Only the second trip has a wind direction. The other two leave 3.00 + 3.50 hours beside the
    // rows, in net hours without their rods, and 3 + 2 catches.
    const Tilasto winds = statistic(Syonti, WindDirection);
    EXPECT_EQ(winds.rivit.first().nimi, "Pohjoinen");
    EXPECT_THAT(usedRowsOf(winds), ElementsAre("Etelä 2.75/2.75 3"));
    EXPECT_EQ(winds.tyhjatAjat, 6h + 30min);
    EXPECT_EQ(winds.tyhjatSaaliit, 5);
}

TEST_F(EngineTest, TheStatusTextRoundsTheExactTotalOfTheHours)
{
    // Added up as binary fractions of an hour, the rows of 1995 fall a hair short of 3.5 hours, and those of
    // 1996 with its trips without a reading a hair short of 7.5.
    int day = 0;
    // The day goes on rising through both years, so no two trips share a date. An empty
    // temperature makes a trip without a reading.
    const auto trip = [&](int year, std::chrono::minutes length, const Value& airTemperature) {
        const DateTime start = makeDateTime(year, 6, ++day, 10);
        addTrip("01.01.1990 00:00", "01.01.1990 00:00",
                {{"ReissunAlku", start}, {"ReissunLoppu", start + length}, {"IlmanLT", airTemperature}});
    };
    // Three temperatures make three rows, so the total has to be added across them: 42 + 84 + 84
    // minutes are exactly 3.5 hours. In 1996 only the 30 minutes have a row, and 84 + 168 + 168
    // lie beside it, 7.5 hours in all.
    trip(1995, 42min, 1);
    trip(1995, 84min, 2);
    trip(1995, 84min, 3);
    trip(1996, 30min, 1);
    for (const auto length : {84min, 168min, 168min})
        trip(1996, length, {});

    // The expected texts take a half to the even number: 3.5 becomes 4, 7.5 becomes 8 and 0.5
    // becomes 0. The share comes from the unrounded hours, 0.5 / 7.5 or 7 per cent, not from the
    // printed 0/8.
    const std::pair<int, QString> cases[] = {
        {1995, "  Tunteja: 4/4h ( 100%)  "},
        {1996, "  Tunteja: 0/8h ( 7%)  "},
    };
    for (const auto& [year, text] : cases) {
        choice.vuosi = year;
        const Tilastovalinta asked{.laji = Kalastusajat, .olosuhde = AirTemperature, .vuosi = year};
        EXPECT_EQ(TilaTekstit(statistic(Kalastusajat, AirTemperature), asked)[0], text) << year;
    }
}

TEST_F(EngineTest, ReadingsAreRowsOfTheirValuesAndHumidityOfWholePerCents)
{
    const Tilasto air = statistic(Kalastusajat, AirTemperature);
    EXPECT_THAT(rowsOf(air), ElementsAre("-2 3.50/10.50 0", "15 3.00/6.00 0"));
    EXPECT_EQ(air.tyhjatAjat, 2h + 45min);

    // The humidities 0.55 and 0.554 are both 55 per cent and share one row of 3.00 + 2.75 hours.
    // The third trip has no humidity, so its hours and two catches stay beside it.
    const Tilasto humidity = statistic(Syonti, Humidity);
    EXPECT_THAT(rowsOf(humidity), ElementsAre("0,55 5.75/8.75 6"));
    EXPECT_EQ(humidity.tyhjatAjat, 3h + 30min);
    EXPECT_EQ(humidity.tyhjatSaaliit, 2);

    // A species caught only on trips without a reading is still a statistic, of no catches in the rows.
    const int grayling = idOf(Taulu::Kalat, "Harjus");
    // The one catch without a time is on the second trip, which has no air temperature, so the
    // grayling has no row to be counted in.
    db.execute("UPDATE Tietueet SET KalaID = ? WHERE Klo IS NULL", {grayling});
    choice.kala = grayling;
    const Tilasto graylings = statistic(Syonti, AirTemperature);
    EXPECT_FALSE(graylings.tyhja);
    EXPECT_THAT(rowsOf(graylings), ElementsAre("-2 3.50/10.50 0", "15 3.00/6.00 0"));
    EXPECT_EQ(graylings.tyhjatSaaliit, 1);
    EXPECT_FALSE(statistic(Syonti, Weekday).tyhja);
    EXPECT_FALSE(statistic(Syonti, Moon).tyhja) << "by the age of its trip";
    choice.kala = idOf(Taulu::Kalat, "Lohi");
    EXPECT_TRUE(statistic(Syonti, AirTemperature).tyhja);
}

TEST_F(EngineTest, TheMoonsLastMinutesAndABreakGoToTheRowOfTheirTrip)
{
    for (const char* table : {"Tietueet", "Tauot", "MKaverit", "Reissut"})
        db.execute(QString("DELETE FROM ") + table);
    // Age 30 at the start, which is the next cycle's day 0.
    addCatch(addTrip("21.01.2000 00:00", "21.01.2000 02:00"));
    // Age 29 at the start, and 30 where the break starts.
    const int night = addTrip("20.01.2000 10:00", "21.01.2000 06:00");
    // The break starts when the moon is already at age 30, which is row 0, but it is taken from
    // the row of its trip: 20 hours less 0.50 are 19.50 at age 29, and row 0 keeps its full 2.00.
    addBreak(night, "21.01.2000 00:30", "21.01.2000 01:00");
    addCatch(night);

    EXPECT_THAT(usedRowsOf(statistic(Syonti, Moon)), ElementsAre("0 2.00/2.00 1", "29 19.50/19.50 1"));
}

// The two breaks overlap and add up to 80 minutes of a 60-minute trip. Rather than zero or less,
// half of the hour is left, 0.50, and two rods make it 1.00.
TEST_F(EngineTest, BreaksThatUseUpTheirBinLeaveHalfOfItsTime)
{
    const int trip = addTrip("01.05.1995 10:00", "01.05.1995 11:00", {{"Vapamaara", 2}, {"IlmanLT", 30}});
    addBreak(trip, "01.05.1995 10:00", "01.05.1995 10:40");
    addBreak(trip, "01.05.1995 10:20", "01.05.1995 11:00");
    choice.vuosi = 1995;
    EXPECT_THAT(rowsOf(statistic(Kalastusajat, AirTemperature)), ElementsAre("30 0.50/1.00 0"));

    // Breaks that use up their trip exactly, although their hours as binary fractions leave a hair over.
    const int shortTrip =
        addTrip("01.05.1996 10:00", "01.05.1996 10:12", {{"Vapamaara", 2}, {"IlmanLT", 31}});
    // The breaks last 1 + 1 + 10 minutes, the whole trip of 12. Half of its 0.20 hours is left, as
    // for breaks that exceed their trip.
    for (const auto& [start, end] : {std::pair{"10:00", "10:01"}, {"10:01", "10:02"}, {"10:02", "10:12"}})
        addBreak(shortTrip, QString("01.05.1996 ") + start, QString("01.05.1996 ") + end);
    choice.vuosi = 1996;
    EXPECT_THAT(rowsOf(statistic(Kalastusajat, AirTemperature)), ElementsAre("31 0.10/0.20 0"));
}

TEST_F(EngineTest, ConditionsCountTheCatchesOfTheChosenAttributeValue)
{
    choice.ominaisuudenArvo = Listarivi{"Heittokalastus", idOf(Taulu::Kalastustavat, "Heittokalastus")};
    const Tilasto casting = statistic(OlosuhteidenMukaan, Weekday, Method);
    EXPECT_THAT(usedRowsOf(casting),
                ElementsAre("Maanantai 3.00/6.00 2", "Lauantai 3.50/10.50 0", "Sunnuntai 2.75/2.75 2"));
    // The chosen value narrows the catches in the rows to the four by casting, whereas this total
    // still counts all eight that meet the criteria.
    EXPECT_EQ(casting.liittyvatSaaliit, 8);
    EXPECT_THAT(rowsOf(statistic(OlosuhteidenMukaan, Companion, Method)),
                ElementsAre("Aino 3.50/10.50 0", "Pekka 6.50/16.50 2", "Yksin 2.75/2.75 2"));

    choice.ominaisuudenArvo = Listarivi{"Lippa", idOf(Taulu::Mallit, "Lippa")};
    EXPECT_THAT(rowsOf(statistic(OlosuhteidenMukaan, TimeOfDay, Model)).filter(QRegularExpression(" [1-9]$")),
                ElementsAre("7 1.00/3.00 1"));
    // A lure of the model that has caught nothing adds no catch.
    addLure("Lippa Y", {{"MalliID", idOf(Taulu::Mallit, "Lippa")}});
    EXPECT_THAT(rowsOf(statistic(OlosuhteidenMukaan, Companion, Model)),
                ElementsAre("Aino 3.50/10.50 1", "Pekka 6.50/16.50 1", "Yksin 2.75/2.75 0"));

    // No value leaves nothing to draw.
    choice.ominaisuudenArvo.reset();
    EXPECT_TRUE(statistic(OlosuhteidenMukaan, Weekday, Method).tyhja);
}

TEST_F(EngineTest, AnAttributeValueWithoutCatchesIsDrawnOnlyWhereEveryBinIsCounted)
{
    addLure("Lippa Y", {{"MalliID", idOf(Taulu::Mallit, "Pilkki")}});
    struct Case {
        int condition, attribute;
        const char* value;
        int year;
        bool empty;
    };
    // The same value can go either way: Jigaus by weekday is drawn as rows of zero catches over
    // all years, but is empty once the year 2000 is asked for. In neither case may a row show a
    // catch.
    const Case cases[] = {
        {TimeOfDay, Method, "Jigaus", 0, false},  {Weekday, Method, "Jigaus", 0, false},
        {Weather, Method, "Jigaus", 0, false},    {Weekday, Method, "Jigaus", 2000, true},
        {Moon, Method, "Jigaus", 0, true},        {AirTemperature, Method, "Jigaus", 0, true},
        {Companion, Method, "Jigaus", 0, true},   {Companion, Model, "Pilkki", 0, false},
        {Companion, Model, "Pilkki", 2000, true}, {Month, Model, "Pilkki", 0, false},
    };
    for (const auto& [condition, attribute, value, year, empty] : cases) {
        const Taulu table = Ominaisuudet[attribute - 1].taulu;
        choice.ominaisuudenArvo = Listarivi{value, idOf(table, value)};
        choice.vuosi = year;
        const Tilasto counted = statistic(OlosuhteidenMukaan, condition, attribute);
        EXPECT_EQ(counted.tyhja, empty) << condition << ' ' << value << ' ' << year;
        EXPECT_THAT(usedRowsOf(counted).filter(QRegularExpression(" [1-9][0-9]*$")), IsEmpty()) << condition;
    }
}

TEST_F(EngineTest, EventsCountTheCatchesOfEachAttributeValueUnderTheCondition)
{
    // In this kind the rows have 1.00 as their hours even without a catch, so usedRowsOf() would
    // keep them all and the filter goes by the catches. The word "empty" tells a statistic with
    // nothing to draw from one whose rows are merely zero.
    const auto counts = [this](int condition, const Listarivi& value, int attribute = Model) {
        choice.olosuhteenArvo = value;
        const Tilasto events = statistic(TapahtumienMukaan, condition, attribute);
        return events.tyhja ? QStringList{"empty"}
                            : rowsOf(events).filter(QRegularExpression(" [1-9][0-9]*$"));
    };
    EXPECT_THAT(rowsOf(statistic(TapahtumienMukaan, Weekday, Model)), IsEmpty());
    EXPECT_THAT(counts(Weekday, {"Maanantai", 1}), ElementsAre("Vaappu 1.00/0.00 3"));
    EXPECT_THAT(counts(Companion, {"Yksin", YksinID}), ElementsAre("Vaappu 1.00/0.00 3"));
    // A trip with two companions counts its catches once.
    EXPECT_THAT(counts(Companion, {"Pekka", idOf(Taulu::Kaverit, "Pekka")}),
                ElementsAre("Vaappu 1.00/0.00 4", "Lippa 1.00/0.00 1"));
    // Values of the time of day are two-hour slots counted from 1, so 12 is 22-24. The value 0
    // takes every hour but still needs a time, which leaves 7 of the 8 catches.
    EXPECT_THAT(counts(TimeOfDay, {"22-24", 12}), ElementsAre("Vaappu 1.00/0.00 2"));
    EXPECT_THAT(counts(TimeOfDay, {"Kaikki", 0}), ElementsAre("Vaappu 1.00/0.00 6", "Lippa 1.00/0.00 1"));
    EXPECT_THAT(counts(Humidity, {"55%", 55}), ElementsAre("Vaappu 1.00/0.00 6"));
    EXPECT_THAT(counts(AirTemperature, {"+15", 15}, Method), ElementsAre("Heittokalastus 1.00/0.00 2"));
    EXPECT_THAT(counts(Weekday, {"Tiistai", 2}), ElementsAre("empty"));
}

TEST_F(EngineTest, AFullMoonIsAlsoItsOwnDayAndTheLastMinutesOfACycle)
{
    // The first 11 characters are the date and the space after it, so each trip ends at 23:00 on
    // the day it starts. One catch per trip makes the count the number of starts that pass as a
    // full moon.
    for (const char* start : {"22.12.1999 12:00", "21.01.2000 00:00", "21.12.1999 12:00", "20.01.2000 00:00"})
        addCatch(addTrip(start, QString(start).left(11) + "23:00"));
    choice.olosuhteenArvo = Listarivi{"Täysikuu", 1};
    const Tilasto fullMoon = statistic(TapahtumienMukaan, Moon, Model);
    EXPECT_EQ(fullMoon.rivit.first().saaliit, 3) << "ages 0, 30 and 1 but not 28";
}

TEST_F(EngineTest, NoTripWithinTheCriteriaLeavesNoRowsAndNoHours)
{
    choice.vuosi = 2001;
    choice.vesisto = idOf(Taulu::Vesistot, "Kotijärvi");
    // The dates, the moon and the companions keep the chart's bars; the others have none of their own.
    for (const int condition : {Weekday, Month, Year, Moon, Weather, AirTemperature, Companion}) {
        const Tilasto nothing = statistic(Syonti, condition);
        EXPECT_TRUE(nothing.tyhja) << condition;
        EXPECT_THAT(nothing.rivit, IsEmpty()) << condition;
        const bool kept =
            condition == Weekday || condition == Month || condition == Moon || condition == Companion;
        EXPECT_EQ(nothing.edellisetPalkit, kept) << condition;
    }
    // The time of day keeps its rows; without catches that have a time there is nothing to draw.
    db.execute("UPDATE Tietueet SET Klo = NULL");
    // Without the year and the water the trips count again, so the statistic is empty for its
    // catches alone. An empty statistic can thus have rows, and callers must ask tyhja rather than
    // count them.
    choice = {};
    const Tilasto untimed = statistic(Syonti, TimeOfDay);
    EXPECT_TRUE(untimed.tyhja);
    EXPECT_EQ(untimed.rivit.size(), 24);
}

TEST_F(EngineTest, CountsGoBeyondSixteenBits)
{
    const int trip = addTrip("01.05.2003 10:00", "01.05.2003 20:00");
    // The recursive query yields the numbers 1 to 40000, beyond the 32767 of a signed 16-bit
    // integer, and each becomes one catch. All borrow the species and lure of a single record, so
    // they fall into one model's row, which the last check expects to be the first.
    db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
               "INSERT INTO Tietueet (Avain, Klo, KalaID, VieheID, Otettu) SELECT ?, '2003-05-01 12:00:00', "
               "KalaID, VieheID, 1 FROM n, (SELECT KalaID, VieheID FROM Tietueet LIMIT 1)",
               {trip});
    choice.vuosi = 2003;
    EXPECT_THAT(rowsOf(statistic(Syonti, Companion)), ElementsAre("Yksin 10.00/10.00 40000"));
    choice.olosuhteenArvo = Listarivi{"Kaikki", 0};
    EXPECT_EQ(statistic(TapahtumienMukaan, TimeOfDay, Model).rivit.first().saaliit, 40000);
}

} // namespace
