/*
 * Checks the functions that validate typed dates and times, join and format them, wrap text and
 * guard limits before data is stored. The date, time and wrapping tests work on plain values,
 * mostly from tables of cases, while the guards need the logbook fixture for its messages and
 * stored catches. Typed texts keep the blanks of their input mask, so many cases turn on where a
 * blank stands.
 */
#include "core/ModDateTime.h"
#include "core/ModString.h"
#include "core/Syotevahdit.h"
#include "support/LogbookTest.h"

using testing::ElementsAre;

namespace {

TEST(DatesTest, TypedDatesAreCheckedByRangeAndByCalendar)
{
    // The range check takes each part by itself and lets day and month be 00; the calendar check
    // wants a real day. 29.02.1900 passes only the first, since 1900 was not a leap year, while
    // 2000 was. A blank beside the digits of a day or month is accepted, but one within the year
    // is not.
    const struct {
        const char* text;
        bool inRange;
        bool inCalendar;
    } cases[] = {
        {"29.02.2000", true, true},   {" 1.2 .1900", true, true},   {"29.02.1900", true, false},
        {"00.00.2000", true, false},  {"32.01.2000", false, false}, {"12.13.2000", false, false},
        {"  .  .    ", false, false}, {"+1.01.2000", false, false}, {"12.05.20  ", false, false},
        {"12.05.3001", false, false}, {"12.05.2 00", false, false},
    };
    for (const auto& [text, inRange, inCalendar] : cases) {
        EXPECT_EQ(OnkoPvmKelvollinen(text), inRange) << text;
        EXPECT_EQ(OnkoPvmKalenterissa(text), inCalendar) << text;
    }
    EXPECT_THAT(PvmViestit("12.05.1899", "Ei"), ElementsAre(HasText("noin vanhoja"), "Ei"));
    EXPECT_THAT(PvmViestit("12.05.3001", "Ei"), ElementsAre(HasText("vuosituhannella"), "Ei"));
    // The year is too old here as well, but the impossible day leaves only the caller's own text.
    EXPECT_THAT(PvmViestit("32.05.1899", "Ei"), ElementsAre("Ei"));
}

TEST(DatesTest, TypedTimesNeedBothParts)
{
    for (const char* text : {"00:00", "23:59", "0 :5 ", " 7: 7"})
        EXPECT_TRUE(OnkoKloKelvollinen(text)) << text;
    for (const char* text : {"24:00", "12:60", "  :30", "12:  ", "-1:00"})
        EXPECT_FALSE(OnkoKloKelvollinen(text)) << text;
}

TEST(DatesTest, JoiningRunsOnAsACalendarDoes)
{
    // Month 0 of 2000 is December 1999, and day 0 of that is the last day of November.
    EXPECT_EQ(YhdistaPvmJaKlo("00.00.2000", "  :  "), makeDateTime(1999, 11, 30));
    EXPECT_EQ(YhdistaPvmJaKlo("31.04.2000", " 7:5 "), makeDateTime(2000, 5, 1, 7, 5));
    // A time that lacks its minutes counts as no time at all, so the 12 is dropped too.
    EXPECT_EQ(YhdistaPvmJaKlo("01.06.2000", "12:  "), makeDateTime(2000, 6, 1));
    EXPECT_EQ(AikavaliTekstiksi(at("03.05.2000 06:30"), at("03.05.2000 11:15")),
              "03.05.2000   06:30 - 11:15");
    // The end shows no year, even when it falls in the next one.
    EXPECT_EQ(AikavaliTekstiksi(at("31.12.2000 23:00"), at("01.01.2001 01:00")),
              "31.12.2000 23:00 - 01.01. 01:00");
}

// The width is 10. In the third text the blank after "kak" lies nearer the limit than the one
// after the long word, so the line breaks early; in the last, the 30-letter word stays whole. The
// blank stays at the end of its line.
TEST(WrappingTest, BreaksAtTheNearerBlankAndNeverTwiceAtOne)
{
    const struct {
        const char* text;
        const char* wrapped;
    } cases[] = {
        {"yksi kaksi", "yksi kaksi"},
        {"yksi kaksi kolme neljä", "yksi kaksi |kolme neljä"},
        {"yksi kak kolmekymmentä x", "yksi kak |kolmekymmentä |x"},
        {"kaksikymmentäviisituhattasataa x y", "kaksikymmentäviisituhattasataa |x y"},
    };
    for (const auto& [text, wrapped] : cases) {
        int breaks = 0;
        EXPECT_EQ(RivitaTeksti(text, 10, breaks).replace(Rivinvaihto, "|"), wrapped);
        // None of the texts has a | of its own, so counting them gives the expected number of
        // breaks.
        EXPECT_EQ(breaks, QString(wrapped).count('|')) << text;
    }
}

using GuardsTest = LogbookTest;

TEST_F(GuardsTest, NotesAreCutOnlyBeyondTheirLimit)
{
    const auto kept = [&](int length, MuutaKentta column) {
        // The letter ä takes two bytes in UTF-8, so a limit counted in bytes would cut too early.
        return RajaaMuutaKentta(dialogs, QString(length, u'ä'), column).size();
    };
    EXPECT_EQ(kept(255, MuutaKentta::Teksti), 255);
    EXPECT_EQ(kept(32000, MuutaKentta::Muistio), 32000);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(kept(256, MuutaKentta::Teksti), 255);
    // A note that is too long is cut to 31980, somewhat below the limit of 32000 that it may fill.
    EXPECT_EQ(kept(32001, MuutaKentta::Muistio), 31980);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("255 merkkiä"), HasText("64 kiloa")));
}

TEST_F(GuardsTest, ACatchMayLieAtTheStartOfATripOrABreakButNotAtItsEnd)
{
    const int trip = addTrip("05.06.2000 08:00", "05.06.2000 16:00");
    addCatch(trip);
    addCatch(trip, {{"Klo", at("05.06.2000 12:00")}});
    // Only the span asked about varies; the trip's stored hours, 08:00 to 16:00, would hold the
    // 12:00 catch in each case.
    const auto fits = [&](const QString& start, const QString& end, Aikavali span) {
        return TarkistaTapahtumienAjat(db, at("05.06.2000 " + start), at("05.06.2000 " + end), trip, span);
    };
    EXPECT_TRUE(fits("12:00", "13:00", Aikavali::Reissu));
    EXPECT_FALSE(fits("11:00", "12:00", Aikavali::Reissu));
    EXPECT_TRUE(fits("12:00", "13:00", Aikavali::Tauko));
    EXPECT_FALSE(fits("11:00", "12:00", Aikavali::Tauko));
}

} // namespace
