/*
 * Checks how trips are listed, read, deleted and given keys, and how fishing time and catch rate
 * are calculated, without any dialog. Tests fill the logbook through the fixture's helpers, call
 * the record code and compare whole rows as text, with ~ for an empty field. Many add a second
 * trip or further years, so that a query that takes too much shows up.
 */
#include "platform/Error.h"
#include "records/trip/CReissut.h"
#include "records/trip/CTietueet.h"
#include "records/trip/Kalastusaika.h"
#include "support/LogbookTest.h"

using namespace testing;

namespace {

class TripRecordTest : public LogbookTest {
protected:
    // Puts one row in each table that counts looks at, so that Each(1) means exactly one whole
    // trip. The trip lasts 270 minutes and its break 45.
    int addFullTrip()
    {
        const int trip = addTrip("05.06.2000 10:00", "05.06.2000 14:30");
        addBreak(trip, "05.06.2000 11:00", "05.06.2000 11:45");
        addCompanion(trip, "Åke");
        addCatch(trip);
        db.execute("INSERT INTO Kuvat (Avain, Tiedostonimi) VALUES (?, 'a.jpg')", {trip});
        return trip;
    }

    QList<int> counts() const
    {
        return {count("Reissut"), count("Tauot"), count("MKaverit"), count("Tietueet"), count("Kuvat")};
    }
};

// The list is ordered by start time, not by key, and ends with the number of catches. The trip at
// midnight on 01.01.2001 just misses the year 2000.
TEST_F(TripRecordTest, ListsTheTripsAndDaysOfTheChosenYears)
{
    const int last = addTrip("31.12.2000 23:00", "31.12.2000 23:59",
                             {{"IKosteus", 0.55}, {"TSuuntaID", 3}, {"Vapamaara", 2}});
    addTrip("01.01.2001 00:00", "01.01.2001 01:00");
    addTrip("05.06.1999 10:00", "05.06.1999 11:00");
    addTrip("01.01.1998 22:00", "02.01.1998 03:00");
    addTrip("01.01.1998 00:00", "01.01.1998 01:00");
    addCatch(last);
    addCatch(last);

    EXPECT_THAT(rowsOf(CReissut::HaeReissut(db, {2000, 1998})),
                ElementsAre("5|01.01.1998 00:00|01.01.1998 01:00|Kotijärvi|Pilvinen|~|~|~|~|~|~|~|0",
                            "4|01.01.1998 22:00|02.01.1998 03:00|Kotijärvi|Pilvinen|~|~|~|~|~|~|~|0",
                            "1|31.12.2000 23:00|31.12.2000 23:59|Kotijärvi|Pilvinen|~|~|~|0,55|Itä|~|2|2"));
    // Two trips started on 01.01.1998 and make one day, and the night until 02.01. adds none, so
    // with 31.12.2000 there are two.
    EXPECT_EQ(CReissut::GetKalastuspaivat(db, {2000, 1998}), 2);
    // No chosen years does not mean all years: just the 1999 trip is listed.
    EXPECT_THAT(rowsOf(CReissut::HaeReissut(db, {})), ElementsAre(HasText("05.06.1999")));
}

TEST_F(TripRecordTest, TheTripListRefusesAnUnknownSortOrder)
{
    db.execute("PRAGMA user_version = 1");
    // The changed user_version is stored in the file, and the logbook is opened again to take it
    // into use.
    db.open(shared.KannanNimi);
    EXPECT_THAT([&] { CReissut::HaeReissut(db, {2000}); },
                Throws<Error>(Property(&Error::number, Error::UnknownSortOrder)));
}

TEST_F(TripRecordTest, ReadsWhatBelongsToOneTripInOrder)
{
    // This trip is there only to be left out, as the results below must hold rows of the second
    // one.
    addFullTrip();
    const int trip = addFullTrip();
    const int lure = addLure("Lippa", {{"Pituus", 7}, {"Muuta", "vieheestä"}});
    addCatch(trip, {{"Klo", at("05.06.2000 13:15")}, {"Otettu", false}});
    addCatch(trip, {{"Klo", at("05.06.2000 10:05")},
                    {"VieheID", lure},
                    {"Pituus", 52},
                    {"OttisyvyysID", 1},
                    {"Muuta", "kalasta"}});
    addBreak(trip, "05.06.2000 10:10", "05.06.2000 10:20");
    addCompanion(trip, "ville");
    settings.VieheenNimeen = {"VieheenNimi", "Pituus"};
    settings.Valimerkki = "/";

    const CTietueet records{db, trip};
    // The catch without a time comes first and the others by time. The lure's name is joined from
    // the chosen fields, as in Lippa/7, and keeps the separator when the length is missing. The
    // notes are those of the catch, not of the lure.
    EXPECT_THAT(rowsOf(records.GetTietueet(settings)),
                ElementsAre("2|1|~|Hauki|Vakio/|~|~|~|~|~|~|~|Kyllä|~||2",
                            "2|2|05.06.2000 10:05|Hauki|Lippa/7|~|52|~|Pinta|~|~|~|Kyllä|~|kalasta|4",
                            "2|1|05.06.2000 13:15|Hauki|Vakio/|~|~|~|~|~|~|~|Ei|~||3"));
    EXPECT_THAT(rowsOf(records.GetTauot()), ElementsAre(HasText("10:10"), HasText("11:00")));
    // Sorted without regard to case and with Å after v, as in Finnish.
    EXPECT_THAT(rowsOf(records.GetMKaverit()), ElementsAre("2|ville", "2|Åke"));
    EXPECT_EQ(records.GetTietueidenMaara(), 3);
    EXPECT_EQ(records.GetPicCount(), 1);
}

TEST_F(TripRecordTest, DeletesAWholeTripOrNothing)
{
    const int first = addFullTrip();
    const int second = addFullTrip();
    CReissut::Poista(db, first);
    EXPECT_THAT(counts(), Each(1));

    // The refused delete must also bring back the rows of the other tables, so every count stays
    // at 1.
    refuseWrites("DELETE", "Reissut");
    EXPECT_THROW(CReissut::Poista(db, second), Error);
    EXPECT_THAT(counts(), Each(1));
}

// The new key is one above the highest, not the first free one, and 32767 is the last. Once that
// is taken, Uusi throws.
TEST_F(TripRecordTest, ANewTripTakesTheNextKeyWhileThereIsOne)
{
    EXPECT_EQ(CReissut::Uusi(db).Avain, 1);
    addTrip("05.06.2000 10:00", "05.06.2000 11:00", {{"Avain", 32766}});
    EXPECT_EQ(CReissut::Uusi(db).Avain, 32767);
    addTrip("06.06.2000 10:00", "06.06.2000 11:00");
    EXPECT_THROW(CReissut::Uusi(db), Error);
}

TEST_F(TripRecordTest, FishingTimeLeavesOutBreaksAndTheRateCountsRods)
{
    const Result breaks = CTietueet{db, addFullTrip()}.GetTauot();
    EXPECT_EQ(LaskeKalastusaika(at("05.06.2000 10:00"), at("05.06.2000 14:30"), breaks), 225);
    // The breaks are taken off as a sum, even those outside the span: 45 minutes less 45 gives 0,
    // and 44 less 45 gives no result.
    EXPECT_EQ(LaskeKalastusaika(at("05.06.2000 10:00"), at("05.06.2000 10:45"), breaks), 0);
    EXPECT_EQ(LaskeKalastusaika(at("05.06.2000 10:00"), at("05.06.2000 10:44"), breaks), std::nullopt);

    // 225 minutes are 3.75 hours, so 3 catches make 0.80 an hour, or 0.40 for each of two rods. A
    // rod count of 0 does not divide, and a time of 0 gives an empty text.
    EXPECT_EQ(LaskeKalojaTunnissa(3, 225, 2, true), "0,40");
    EXPECT_EQ(LaskeKalojaTunnissa(3, 225, 2, false), "0,80");
    EXPECT_EQ(LaskeKalojaTunnissa(3, 225, 0, true), "0,80");
    EXPECT_EQ(LaskeKalojaTunnissa(0, 225, std::nullopt, true), "0,00");
    EXPECT_EQ(LaskeKalojaTunnissa(3, 0, 1, true), "");
}

} // namespace
