/*
 * Turns computed statistics into the numeric report and checks its columns, rows and header. Each
 * report is also written to the table TilastoTulostus in the logbook, where the next one takes its
 * place, so a test has to read that table before it asks for another report.
 */
#include "statistics/StatisticsTest.h"
#include "statistics/TilastotLukuina.h"

using testing::ElementsAre;
using enum Tilastolaji;

namespace {

class NumbersTest : public StatisticsTest {
protected:
    void SetUp() override { givenSmallLogbook(); }

    // The kind, condition and attribute are overwritten by each call, but the other criteria set
    // in choice carry over to the next.
    Raportti numbers(Tilastolaji kind, int condition, int attribute = 0)
    {
        choice.laji = kind;
        choice.olosuhde = condition;
        choice.ominaisuus = attribute;
        return TilastotLukuina(db, CTilastot(db, choice).TeeTilasto(), choice, "Viikonpäivä");
    }
};

TEST_F(NumbersTest, EachKindHasItsColumnsAndTheTableStaysInTheLogbook)
{
    Raportti hours = numbers(Kalastusajat, 2);
    EXPECT_EQ(hours.Tyyppi, Raporttityyppi::Tilasto);
    EXPECT_EQ(hours.ulottuvuus, "Viikonpäivä");
    EXPECT_THAT(hours.RS.columns(), ElementsAre("ID", "Ajankohta", "Kalastusaika"));
    EXPECT_EQ(rowsOf(hours.RS)[0], "1|Maanantai|3");

    const Raportti rates = numbers(Syonti, 13);
    EXPECT_THAT(rates.RS.columns(), ElementsAre("ID", "Olosuhde", "Kaloja", "Kalastusaika", "Syonti"));
    // The rate is per rod-hour although the column before it shows plain hours: 2 / 10.5 is 0.19
    // and 6 / 8.75 is 0.69.
    EXPECT_THAT(rows("SELECT * FROM TilastoTulostus"),
                ElementsAre("1|Isojärvi|2|3,5|0,19", "2|Kotijärvi|6|5,75|0,69"));

    choice.olosuhteenArvo = Listarivi{"Maanantai", 1};
    const Raportti events = numbers(TapahtumienMukaan, 2, 5);
    EXPECT_THAT(events.RS.columns(), ElementsAre("ID", "Ominaisuus", "Kaloja"));
    EXPECT_EQ(rowsOf(events.RS)[0], "1|Vaappu|3");
    // Models without a catch on a Monday have their rows too.
    EXPECT_EQ(count("TilastoTulostus"), count("Mallit"));
}

TEST_F(NumbersTest, TheHeaderHasTheWrappedTitleAndTheCriteria)
{
    choice.ominaisuudenArvo = Listarivi{"Heittokalastus", idOf(Taulu::Kalastustavat, "Heittokalastus")};
    choice.vesisto = idOf(Taulu::Vesistot, "Kotijärvi");
    const Raportti first = numbers(OlosuhteidenMukaan, 6, 1);
    const QStringList lines = first.Header.split("\r\n");
    EXPECT_THAT(lines, ElementsAre("Saalismäärät eri säätiloissa suhteutettuna ",
                                   "kalastusaikoihin, kun kalastustapana on ollut 'Heittokalastus'", "",
                                   "Vuosi    : Kaikki             ", "Vesistö  : Kotijärvi          ",
                                   "Kalalaji : Kaikki             ", ""));
    EXPECT_EQ(first.HH, 3);
    EXPECT_EQ(numbers(OlosuhteidenMukaan, 6, 1).HH, 3);
}

} // namespace
