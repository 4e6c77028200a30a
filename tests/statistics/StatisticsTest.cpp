/*
 * Fills the logbook with three trips whose figures can be checked by hand, and turns statistics
 * into lines of text that tests compare. Expected values in several test files rest on these
 * trips, so a change to a time, a rod count or a catch here alters them all.
 */
#include "statistics/StatisticsTest.h"

void StatisticsTest::givenSmallLogbook()
{
    const int spoon = addLure("Lippa X", {{"MalliID", idOf(Taulu::Mallit, "Lippa")}});
    const int casting = idOf(Taulu::Kalastustavat, "Heittokalastus");
    const int perch = idOf(Taulu::Kalat, "Ahven");

    const int first = addTrip("05.06.2000 18:00", "05.06.2000 21:30",
                              {{"Vapamaara", 2}, {"IlmanLT", 15}, {"IKosteus", 0.55}});
    addBreak(first, "05.06.2000 19:00", "05.06.2000 19:30");
    addCompanion(first, "Pekka");
    for (int fish = 0; fish < 2; ++fish)
        addCatch(first, {{"Klo", at("05.06.2000 19:40")}, {"KalastustapaID", casting}});
    addCatch(first, {{"Klo", at("05.06.2000 20:10")}, {"KalaID", perch}});

    const int second = addTrip("11.06.2000 22:30", "12.06.2000 01:15",
                               {{"SaatilaID", idOf(Taulu::Saatilat, "Aurinkoinen")},
                                {"IKosteus", 0.554},
                                {"TSuuntaID", idOf(Taulu::TSuunnat, "Etelä")}});
    for (int fish = 0; fish < 2; ++fish)
        addCatch(second, {{"Klo", at("11.06.2000 23:30")}, {"KalastustapaID", casting}});
    // Without a time this catch counts for its trip but for no hour of the day.
    addCatch(second);

    const int third =
        addTrip("07.07.2001 06:00", "07.07.2001 10:00",
                {{"Vapamaara", 3}, {"IlmanLT", -2}, {"VesistoID", idOf(Taulu::Vesistot, "Isojärvi")}});
    addBreak(third, "07.07.2001 08:00", "07.07.2001 08:30");
    addCompanion(third, "Pekka");
    addCompanion(third, "Aino");
    addCatch(third, {{"Klo", at("07.07.2001 07:15")}, {"KalaID", perch}, {"VieheID", spoon}});
    addCatch(third, {{"Klo", at("07.07.2001 09:00")}});
}

Tilasto StatisticsTest::statistic(Tilastolaji kind, int condition, int attribute) const
{
    // The request is a copy, so the kind and condition asked for here leave the test's choice as
    // it was.
    Tilastovalinta asked = choice;
    asked.laji = kind;
    asked.olosuhde = condition;
    asked.ominaisuus = attribute;
    return CTilastot(db, asked).TeeTilasto();
}

QStringList rowsOf(const Tilasto& statistic)
{
    QStringList rows;
    for (const Tilastorivi& row : statistic.rivit)
        rows << QString("%1 %2/%3 %4")
                    .arg(row.nimi, QString::number(row.aika, 'f', 2), QString::number(row.vapaAika, 'f', 2))
                    .arg(row.saaliit);
    return rows;
}

QStringList usedRowsOf(const Tilasto& statistic)
{
    QStringList rows;
    for (int i = 0; i < statistic.rivit.size(); ++i) {
        // Either figure is enough to keep a row. In statistics of events the hours are 1 in each
        // row, so nothing is left out there.
        if (statistic.rivit[i].aika != 0 || statistic.rivit[i].saaliit != 0)
            rows << rowsOf(statistic)[i];
    }
    return rows;
}
