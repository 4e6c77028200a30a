/*
 * Checks the rules for a trip's and a break's dates, times and readings by calling the checking
 * functions directly, with texts laid out as the input masks give them. Most cases stand in tables
 * whose rows hold the input and a piece of the expected message. The checks stop at the first
 * fault, so the order of the rows and the values left wrong on purpose pin the order of checking
 * too. Break checks also need catches from the database, so they use LogbookTest.
 */
#include "records/trip/ReissunTarkastus.h"
#include "records/trip/TauonTarkastus.h"
#include "support/LogbookTest.h"

using namespace testing;

namespace {

using enum ReissunKentta;

/// Two texts such as "05.06.2000 18:00" as they would be typed.
Aikasyote typed(const QString& start, const QString& end)
{
    // The date is the first 10 characters and the time starts at 11, after the blank. Unfilled
    // parts must keep their blanks, or the pieces shift.
    return {start.left(10), start.mid(11), end.left(10), end.mid(11)};
}

void expectRefusal(const std::optional<ReissunHuomautus>& refusal, const char* message, ReissunKentta field)
{
    // The lines below read through the optional, so an absent refusal has to end the helper here.
    // ASSERT leaves just this function; the calling test goes on.
    ASSERT_TRUE(refusal) << message;
    // Joining with a bar lets one pattern reach over the end of one message into the next, as
    // "kellään!|Päivämäärä" does.
    EXPECT_THAT(refusal->viestit.join('|'), HasText(message));
    EXPECT_EQ(refusal->kentta, field) << message;
}

TEST(TripChecksTest, CompletesShortYears)
{
    // The year is filled in from a reference date in 2011. For a trip, 5 becomes 2005, 29 becomes
    // 2029 and 30 becomes 1930. For a break, a single digit gives way to 2011 and two digits stay
    // as typed. Three digits stay in both, and with no day or month just the break gets a year.
    const struct {
        const char *text, *ofTrip, *ofBreak;
    } cases[] = {
        {"12.05.    ", "12.05.2011", "12.05.2011"}, {"12.05.5   ", "12.05.2005", "12.05.2011"},
        {"12.05.29  ", "12.05.2029", "12.05.29  "}, {"12.05.30  ", "12.05.1930", "12.05.30  "},
        {"12.05.199 ", "12.05.199 ", "12.05.199 "}, {"  .  .    ", "  .  .    ", "  .  .2011"},
    };
    for (const auto& [text, ofTrip, ofBreak] : cases) {
        EXPECT_EQ(TaydennaReissunVuosi(text, at("01.02.2011 12:00")), ofTrip);
        EXPECT_EQ(TaydennaTauonVuosi(text, at("01.02.2011 12:00")), ofBreak);
    }
}

TEST(TripChecksTest, RefusesTheFirstBadDateOrTime)
{
    // A row is sound up to the fault it names, and several leave later fields blank or wrong to
    // show that the earlier fault is reported. A trip from 2000 into 2001 gets the new year
    // message, while an end in 1999 gets the one about years that do not match.
    const struct {
        const char *start, *end, *message;
        ReissunKentta field;
    } cases[] = {
        {"31.04.2000   :  ", "  .  .       :  ", "Päivämäärä 31.04.2000 ei", AloitusPvm},
        {"05.06.1899 10:00", "05.06.1899 11:00", "kellään!|Päivämäärä", AloitusPvm},
        {"05.06.2000   :  ", "00.00.2000   :  ", "Lopetuspäivämäärä 00.00.2000 ei", LopetusPvm},
        {"31.12.2000   :  ", "01.01.2001 01:00", "vuodenvaihteen", LopetusPvm},
        {"05.06.2000 10:00", "05.06.1999 11:00", "Ei nuo vuodet täsmää", LopetusPvm},
        {"05.06.2000 24:00", "05.06.2000   :  ", "Kellonaika 24:00 ei", AloitusAika},
        {"05.06.2000 10:00", "05.06.2000 11:60", "Kellonaika 11:60 ei", LopetusAika},
        {"05.06.2000 10:00", "05.06.2000 10:00", "ihan sama", LopetusAika},
        {"06.06.2000 10:00", "05.06.2000 11:00", "Alkuaika on suurempi", LopetusAika},
    };
    for (const auto& [start, end, message, field] : cases)
        expectRefusal(TarkastaReissunAjat(typed(start, end)), message, field);
    // 29.02.2000 exists, as 2000 was a leap year, and a trip may run past midnight into another
    // month.
    EXPECT_FALSE(TarkastaReissunAjat(typed("29.02.2000 22:00", "01.03.2000 03:00")));
}

TEST(TripChecksTest, RefusesMissingChoicesAndImpossibleReadingsInOrder)
{
    // All four readings are out of range from the start, so the refusals that follow show the
    // order: water, weather, then the readings.
    ReissunSyote trip = {.IlmanLT = 100, .VedenLT = 100, .IPaine = 799, .IKosteus = 101};
    expectRefusal(TarkastaReissunTiedot(trip), "Valitse vesistö", Vesisto);
    trip.VesistoID = 1;
    expectRefusal(TarkastaReissunTiedot(trip), "Valitse reissulle säätila", Saatila);
    trip.SaatilaID = 1;

    // The values lie at the limits: air at 100 is refused and 99 taken, humidity at 101 refused
    // and 100 taken. Pressure has two rows, because 799 is mended to 1201, which is still refused,
    // and then to 800.
    const struct {
        ReissunKentta field;
        const char *atSaving, *atLeaving;
        std::optional<double>& reading;
        double mended;
    } cases[] = {
        {IlmanLT, "Saunassako", "Tuota ei usko", trip.IlmanLT, 99},
        {VedenLT, "Ei veden lämpötila", "Eihän vesi", trip.VedenLT, -99},
        {IPaine, "Syötä ilmanpaine", "tuommonen ilmanpaine", trip.IPaine, 1201},
        {IPaine, "Syötä ilmanpaine", "tuommonen ilmanpaine", trip.IPaine, 800},
        {IKosteus, "Syötä ilman kosteus", "100% on se maksimi", trip.IKosteus, 100},
    };
    for (const auto& [field, atSaving, atLeaving, reading, mended] : cases) {
        expectRefusal(TarkastaReissunTiedot(trip), atSaving, field);
        EXPECT_THAT(TarkastaLukema(trip, field), ElementsAre(HasText(atLeaving)));
        // The reference leads into trip, so this mends the trip itself and lets the next row's
        // fault come up. It can be assigned through the const row because a reference member does
        // not become const with it.
        reading = mended;
    }
    EXPECT_FALSE(TarkastaReissunTiedot(trip));
}

TEST(TripChecksTest, ABreakNeedsTheTripsDatesAndThenItsTimes)
{
    // Each row fills in one more part, so the message moves from the start date to the end date,
    // the start time and the end time. A date that does not exist, such as 31.04., counts as not
    // given.
    const struct {
        const char *start, *end, *message;
    } cases[] = {
        {"31.04.2000   :  ", "  .  .       :  ", "ensin aloituspäivämäärä"},
        {"05.06.2000   :  ", "  .  .       :  ", "ensin lopetuspäivämäärä"},
        {"05.06.2000   :  ", "05.06.2000   :  ", "ensin reissun aloitusaika"},
        {"05.06.2000 10:00", "05.06.2000   :  ", "ensin reissun lopetusaika"},
    };
    for (const auto& [start, end, message] : cases)
        EXPECT_THAT(TarkastaReissunAikaTauolle(typed(start, end)), ElementsAre(HasText(message)));
}

using BreakChecksTest = LogbookTest;

// GoogleTest wants one fixture class per suite, so these tests need a suite name apart from the
// plain TEST cases above.
TEST_F(BreakChecksTest, ABreakLiesInsideItsTripAndClearOfCatchesAndOtherBreaks)
{
    const int key = addTrip("01.05.2000 18:00", "01.05.2000 23:00");
    addCatch(key);
    // The catch at 22:00 decides two cases: a break from 21:30 to 22:00 is refused, while one from
    // 22:00 to 22:59 passes. A catch may fall on a break's start but not on its end.
    addCatch(key, {{"Klo", at("01.05.2000 22:00")}});
    const TauonReissu trip = {key, {at("01.05.2000 18:00"), at("01.05.2000 23:00")}};
    const TmpTauko other = {1, {at("01.05.2000 19:00"), at("01.05.2000 20:00")}};
    const auto refusal = [&](const Aikasyote& times) { return TarkastaTauko(db, times, trip, {other}); };
    const auto onTheDay = [](const QString& start, const QString& end) {
        return typed("01.05.2000 " + start, "01.05.2000 " + end);
    };

    // The trip lasts from 18:00 to 23:00 and the other break from 19:00 to 20:00. Sharing an end
    // point is refused as well as overlapping: 18:00 to 18:30 starts with the trip, and 20:00 to
    // 20:30 starts as the other break ends. Sharing 20:00 as the end, as 18:30 to 20:00 does,
    // counts as a partial overlap.
    const std::pair<Aikasyote, const char*> cases[] = {
        {typed("31.04.2000 18:10", "01.05.2000 18:20"), "tauon alkupvm"},
        {typed("01.05.2000 18:10", "31.04.2000 18:20"), "tauon loppupvm"},
        {onTheDay("  :  ", "  :  "), "tauon alkuaika"},
        {onTheDay("18:10", "18:60"), "tauon loppuaika"},
        {onTheDay("18:10", "18:10"), "tuollainen tauko"},
        {onTheDay("18:20", "18:10"), "suurempi kuin loppuaika"},
        {onTheDay("18:00", "18:30"), "Miksi tauko alkaa"},
        {onTheDay("22:30", "23:00"), "Miksi tauko loppuu"},
        {onTheDay("17:30", "18:30"), "Reissun aika oli 01.05.2000 18:00 - 01.05.2000 23:00"},
        {onTheDay("22:30", "23:01"), "Reissun aika oli"},
        {onTheDay("21:30", "22:00"), "samalle ajalle tapahtumia"},
        {onTheDay("19:30", "20:30"), "osittain samalle ajalle"},
        {onTheDay("18:30", "20:00"), "osittain samalle ajalle"},
        {onTheDay("18:30", "20:30"), "tauon samalle ajalle"},
        {onTheDay("20:00", "20:30"), "mikä loppuu samaan aikaan"},
        {onTheDay("18:30", "19:00"), "mikä alkaa samaan aikaan"},
    };
    for (const auto& [times, message] : cases)
        EXPECT_THAT(refusal(times), ElementsAre(HasText(message))) << times.aloitusAika;
    // Fills the gap between the trip's start and the other break, one minute clear at both ends,
    // which is the closest fit allowed.
    EXPECT_THAT(refusal(onTheDay("18:01", "18:59")), IsEmpty());
    EXPECT_THAT(refusal(onTheDay("22:00", "22:59")), IsEmpty());
}

} // namespace
