/*
 * Checks, word for word, the Finnish texts that TeeSelitykset and TeeInfot build from a
 * Tilastovalinta. The first test covers titles and explanations, the second the lines shown for a
 * single bar. Both start from asked() and then fill in the chosen value that the kind needs, so a
 * change of wording, case or spacing in those functions shows up here.
 */
#include "statistics/Tilastotekstit.h"

#include "support/Printers.h"

using enum Tilastolaji;

namespace {

// Leaves ominaisuudenArvo and olosuhteenArvo at their defaults; a test whose text names a chosen
// value must set it afterwards.
Tilastovalinta asked(Tilastolaji kind, int condition, int attribute = 0)
{
    return {.laji = kind, .olosuhde = condition, .ominaisuus = attribute};
}

TEST(TextsTest, TitlesNameTheKindTheConditionAndTheChosenValues)
{
    // OlosuhteidenMukaan fixes a value of the attribute, while TapahtumienMukaan fixes a value of
    // the condition, so the two kinds fill different fields.
    Tilastovalinta byMethod = asked(OlosuhteidenMukaan, 6, 1);
    byMethod.ominaisuudenArvo = Listarivi{"Vetouistelu", 2};
    Tilastovalinta onMonday = asked(TapahtumienMukaan, 2, 6);
    onMonday.olosuhteenArvo = Listarivi{"Maanantai", 1};
    Tilastovalinta underPressure = asked(TapahtumienMukaan, 11, 5);
    underPressure.olosuhteenArvo = Listarivi{"1013 mbar", 1013};
    Tilastovalinta atFullMoon = asked(TapahtumienMukaan, 5, 8);
    atFullMoon.olosuhteenArvo = Listarivi{"Täysikuu", 1};
    Tilastovalinta whenWarm = asked(TapahtumienMukaan, 7, 1);
    whenWarm.olosuhteenArvo = Listarivi{"+15", 15};

    // The row's text is adapted to its sentence: "Maanantai" loses its capital, "+15" gains
    // "astetta", "1013 mbar" stays whole and 'Vetouistelu' is quoted unchanged. Condition 15 adds
    // no ending, so only the start remains, with its trailing space.
    const std::pair<Tilastovalinta, QString> cases[] = {
        {asked(Syonti, 1), "Syönti-innokkuus eri kellonaikoina"},
        {asked(Kalastusajat, 14), "Kalastusajat eri kaverien kanssa"},
        {byMethod, "Saalismäärät eri säätiloissa suhteutettuna kalastusaikoihin, kun kalastustapana on ollut "
                   "'Vetouistelu'"},
        {onMonday, "Saalismäärät vieheen eri värityksillä kun viikonpäivä on ollut maanantai"},
        {underPressure, "Saalismäärät vieheen eri malleille kun ilmanpaine on ollut 1013 mbar"},
        {atFullMoon, "Saalismäärät vieheen eri valmistajilla kun on ollut täysikuu"},
        {whenWarm, "Saalismäärät eri kalastustavoilla kun ilman lämpötila on ollut +15 astetta"},
        {asked(Syonti, 15), "Syönti-innokkuus "},
    };
    for (const auto& [choice, title] : cases)
        EXPECT_EQ(TeeSelitykset(choice).otsikko, title);
    EXPECT_TRUE(TeeSelitykset(asked(Kalastusajat, 1)).selitys.contains("mukaan.Ajat on laskettu kaavalla"));
    EXPECT_TRUE(TeeSelitykset(asked(TapahtumienMukaan, 1, 1)).selitys.contains("Siinä ei ole  otettu"));
}

TEST(TextsTest, InfoLinesTellWhatABarStandsFor)
{
    struct Case {
        int condition;
        QString row, line;
    };
    // Rows hold the text under a bar, which the line converts where needed: hour "23" wraps to
    // 23-00, "0,55" becomes 55%, and "0" degrees gets a plus sign.
    const Case cases[] = {
        {1, "0", "Ajankohta: Klo 00-01"},           {1, "23", "Ajankohta: Klo 23-00"},
        {3, "Tammi", "Ajankohta: Tammikuu"},        {5, "7", "Ajankohta: 7 pv täysikuusta"},
        {12, "0,55", "Ilman kosteus: 55%"},         {11, "1013", "Ilmanpaine: 1013 mbar"},
        {7, "-2", "Ilman lämpötila: -2 C"},         {8, "0", "Veden lämpötila: +0 C"},
        {2, "Maanantai", "Viikonpäivä: Maanantai"}, {14, "Yksin", "Kaveri: Yksin"},
    };
    for (const auto& [condition, row, line] : cases) {
        EXPECT_EQ(TeeInfot(asked(Syonti, condition), row).olosuhde, line);
        // With true as the third argument the label is dropped; section() keeps what follows the
        // first ": ", so "Ajankohta: Klo 23-00" leaves "Klo 23-00".
        EXPECT_EQ(TeeInfot(asked(Syonti, condition), row, true).olosuhde, line.section(": ", 1)) << line;
    }

    Tilastovalinta byMethod = asked(OlosuhteidenMukaan, 6, 1);
    byMethod.ominaisuudenArvo = Listarivi{"Vetouistelu", 2};
    // Here the bar is a condition and the chosen value belongs to the attribute, the reverse of
    // the case below.
    EXPECT_EQ(TeeInfot(byMethod, "Pilvinen", true).olosuhde, "Pilvinen");
    EXPECT_EQ(TeeInfot(byMethod, "Pilvinen").ominaisuus, "Kalastustapa: Vetouistelu");

    // Kind 4 tells the chosen condition, and the bar is a value of the attribute.
    Tilastovalinta inMay = asked(TapahtumienMukaan, 3, 5);
    inMay.olosuhteenArvo = Listarivi{"Toukokuu", 5};
    const Infot infot = TeeInfot(inMay, "Lippa");
    EXPECT_EQ(infot.olosuhde, "Kuukausi: Toukokuu");
    EXPECT_EQ(infot.ominaisuus, "Malli: Lippa");
    EXPECT_EQ(TeeInfot(asked(Kalastusajat, 2), "Maanantai").ominaisuus, "");
}

} // namespace
