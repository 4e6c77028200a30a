/*
 * Fills a test logbook with a few rows, reads lookup lists back through the query functions and
 * compares the names in order. The lists are queried again at each call, so a test changes rows or
 * settings and then simply asks once more. The last test does the same through a Kriteerilista,
 * which is handed a query function instead of ready values.
 */
#include "core/Kriteerilista.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

using testing::ElementsAre;

namespace {

QStringList namesOf(const Lista& list)
{
    QStringList names;
    for (const Listarivi& entry : list)
        names << entry.nimi;
    return names;
}

using ListsTest = LogbookTest;

TEST_F(ListsTest, ANewLogbookHasEveryLookupValueButWatersAndCompanions)
{
    // The loop ends before Vieheet, so it relies on the lookup tables being numbered from 0 up to
    // it.
    for (int table = 0; table < int(Taulu::Vieheet); ++table) {
        const bool isTheUsersOwn = Taulu(table) == Taulu::Vesistot || Taulu(table) == Taulu::Kaverit;
        EXPECT_EQ(HaeLista(db, Taulu(table)).isEmpty(), isTheUsersOwn) << table;
    }
    EXPECT_THAT(namesOf(HaeLista(db, Taulu::TSuunnat)).first(3),
                ElementsAre("Pohjoinen", "Koillinen", "Itä"));
}

TEST_F(ListsTest, YearsAndWeatherValuesComeFromTheTrips)
{
    addTrip("01.01.2001 00:00", "01.01.2001 01:00", {{"IKosteus", 0.55}, {"IlmanLT", 0}});
    // 0.550000011920929 is 0.55 after a trip through single precision; both must merge into one
    // "55%".
    addTrip("31.12.1999 22:00", "31.12.1999 23:00", {{"IKosteus", 0.550000011920929}, {"IlmanLT", -3}});
    addTrip("05.06.1999 22:00", "05.06.1999 23:00", {{"IKosteus", 0.07}, {"IPaine", 1013}});

    EXPECT_THAT(namesOf(HaeVuodet(db)), ElementsAre("2001", "1999"));
    // The order is numeric: sorted as text, "55%" would come before "7%".
    EXPECT_THAT(namesOf(HaeSaaArvot(db, "IKosteus")), ElementsAre("7%", "55%"));
    EXPECT_THAT(namesOf(HaeSaaArvot(db, "IlmanLT")), ElementsAre("-3", "+0"));
    EXPECT_THAT(namesOf(HaeSaaArvot(db, "IPaine")), ElementsAre("1013 mbar"));
}

TEST_F(ListsTest, ALuresNameIsMadeOfTheChosenParts)
{
    addLure("Välke", {{"Pituus", 7.0}});
    addLure("Aava", {{"Kaytossa", false}});
    const auto names = [&] { return namesOf(HaeViehelista(db, settings, Viehevalinta::Kaikki)); };

    settings.VieheenNimeen = {"VieheenNimi", "Varitys", "Pituus"};
    settings.Valimerkki = "'\"?";
    // The separator follows a part even when the next one is empty, so Aava, which has no length,
    // ends in it. Its quote mark must come through as plain text.
    EXPECT_THAT(names(), ElementsAre("Aava'\"?Hopea'\"?", "Välke'\"?Hopea'\"?7"));

    // A part that names no known column is left out, as an empty one is, and never reaches the
    // SQL.
    settings.VieheenNimeen = {"1; DROP TABLE Kalat", "", "Savy"};
    settings.Valimerkki = "";
    EXPECT_THAT(names(), ElementsAre("AavaKirkas", "VälkeKirkas"));
    EXPECT_EQ(HaeViehelista(db, settings, Viehevalinta::Kaytossa).size(), 1);
}

TEST_F(ListsTest, KeysRunOutWithAnOverflow)
{
    EXPECT_EQ(SeuraavaID(db, Taulu::Vieheet), 1);
    addLure("Toiseksi viimeinen", {{"VieheID", 32766}});
    EXPECT_EQ(SeuraavaID(db, Taulu::Vieheet), 32767);
    addLure("Viimeinen");
    // The key after 32767 would not fit a signed 16-bit integer, so the call fails, and guarded
    // turns the failure into a message.
    guarded(dialogs, [&] { SeuraavaID(db, Taulu::Vieheet); });
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Virhe:6 Ylivuoto")));
}

TEST_F(ListsTest, ACriteriaListShowsNewValuesAndKeepsTheOneInForce)
{
    idOf(Taulu::Kaverit, "Pekka");
    Kriteerilista list(shared, [&] { return HaeKaveritJaYksin(db); });
    int changes = 0;
    QObject::connect(&list, &Kriteerilista::Valittu, [&] { ++changes; });
    const auto openAndClose = [&] {
        list.showPopup();
        list.hidePopup();
    };

    choose(list, "Pekka");
    idOf(Taulu::Kaverit, "Aino");
    openAndClose();
    EXPECT_THAT(entriesOf(list), ElementsAre("Kaikki", "Yksin", "Aino", "Pekka"));
    EXPECT_EQ(list.currentText(), "Pekka");
    EXPECT_TRUE(list.font().bold());
    // Taking up Aino leaves Pekka in force, so Valittu is not emitted again.
    EXPECT_EQ(changes, 1);

    // Once the chosen row is gone the list falls back to "Kaikki". That changes the criterion, so
    // this time Valittu is emitted.
    db.execute("DELETE FROM Kaverit WHERE KaverinNimi = 'Pekka'");
    openAndClose();
    EXPECT_EQ(list.currentText(), "Kaikki");
    EXPECT_FALSE(list.font().bold());
    EXPECT_EQ(changes, 2);
}

} // namespace
