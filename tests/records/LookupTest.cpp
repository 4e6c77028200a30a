/*
 * Checks the lookup tables at two levels: COheistiedot is called directly against the test
 * database, and frmOheistieto is worked by typed keys as a user would. Results are read back from
 * the table rows, from the texts that dialogs collected and from the saved signal. A refusal that
 * the user can mend comes back from COheistiedot as a text and std::nullopt means done, while a
 * database failure is thrown as Error. The dialog shows either kind as a message and stays open
 * with what was typed.
 */
#include "records/lookup/frmOheistieto.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QLineEdit>
#include <QSignalSpy>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

namespace {

struct LookupTest : LogbookTest {
    COheistiedot stored(Taulu table, const QString& name)
    {
        return COheistiedot::Lue(db, table, idOf(table, name));
    }

    void open(const COheistiedot& value)
    {
        form.Alku(value);
        showActive(form);
    }

    // The form must be declared before the spy, because members are built in this order and the
    // spy connects to a living form.
    frmOheistieto form{shared, nullptr};
    QSignalSpy saved{&form, &frmOheistieto::Tallennettu};
};

TEST_F(LookupTest, EveryTableCountsTheCatchesThatHaveEachValue)
{
    // Gives a column list that points the key column of each listed table at its row "Käytetty",
    // so the same row is counted in every round below.
    const auto used = [&](std::initializer_list<Taulu> tables) {
        Columns columns;
        for (const Taulu table : tables)
            columns.emplace_back(HaeTaulunKentat(table).id, idOf(table, "Käytetty"));
        return columns;
    };
    using enum Taulu;
    // This catch uses none of the "Käytetty" rows asked for below. A count that overlooked the
    // value would give 4 instead of 3.
    addCatch(addTrip("01.06.2001 06:00", "01.06.2001 14:00"));
    // The three trips get 2, 1 and 0 catches, so "Käytetty" must show 2 + 1 + 0 = 3. Counting
    // trips would also give 3 here, but the per-table joins must neither drop nor multiply
    // catches.
    for (const int catches : {2, 1, 0}) {
        const int trip =
            addTrip("02.06.2001 06:00", "02.06.2001 14:00", used({Vesistot, Saatilat, TSuunnat, TNopeudet}));
        addCompanion(trip, "Käytetty");
        // A second companion on the same trip shows up any join that would multiply the catches by
        // the number of companions.
        addCompanion(trip, "Toinen");
        Columns columns = used({Kalat, Kalastustavat, Ottisyvyydet, VedenSyvyydet, SiimanPituudet});
        columns.emplace_back("VieheID", addLure("Viehe", used({Mallit, Savyt, Varitykset, Valmistajat})));
        for (int i = 0; i < catches; ++i)
            addCatch(trip, columns);
    }

    // Stepping through the enum needs the lookup tables to have consecutive values from Kalat up
    // to, but not including, Vieheet.
    for (Taulu table = Kalat; table != Vieheet; table = Taulu(int(table) + 1)) {
        const TaulunKentat& names = HaeTaulunKentat(table);
        SCOPED_TRACE(names.taulu);
        // Called for the row it leaves in the table; the key is not needed. Nothing refers to the
        // row, so its count must be 0 and not a missing value.
        idOf(table, "Aivan uusi");
        const Result values = COheistiedot::HaeTiedot(db, table);
        EXPECT_EQ(values.rowCount(), count(names.taulu));
        EXPECT_EQ(values[values.find(names.nimi, "Käytetty")]["Tapahtumia"], Value(3));
        const int unused = values.find(names.nimi, "Aivan uusi");
        EXPECT_EQ(values[unused]["Tapahtumia"], Value(0));
        // The newest row has the highest key, so it comes last where the order is by ID. By name,
        // "Aivan uusi" sorts ahead of "Käytetty" and cannot be last.
        EXPECT_EQ(unused == values.rowCount() - 1, names.jarjestys == Jarjestys::ID);
    }
    EXPECT_THAT(COheistiedot::HaeTiedot(db, Vesistot).columns(),
                ElementsAre("VesistoID", "Vesisto", "Paikkakunta", "Muuta", "Tapahtumia"));
}

TEST_F(LookupTest, ANameIsTakenWhateverItsCaseAndBlanks)
{
    COheistiedot fish{Taulu::Kalat, 0, " SÄRKI "};
    EXPECT_THAT(fish.LisaaKantaan(db, settings), Optional(QString("Tietokannassa on jo samanniminen kala.")));

    COheistiedot wind = stored(Taulu::TSuunnat, "Itä");
    wind.curTieto = "länsi";
    EXPECT_THAT(wind.LisaaKantaan(db, settings), Optional(HasText("samanniminen tuulen suunta.")));
    // A row does not clash with itself: "ITÄ " differs from its stored name just in case and a
    // trailing blank, so it is written, trimmed to "ITÄ".
    wind.curTieto = "ITÄ ";
    EXPECT_EQ(wind.LisaaKantaan(db, settings), std::nullopt);
    EXPECT_EQ(HaeNimiIDlla(db, Taulu::TSuunnat, wind.curID), "ITÄ");
}

TEST_F(LookupTest, TheDefaultSpeciesIsForgottenWithItsName)
{
    // Each new name is paired with the default expected after it. "KUHA" still matches the default
    // "Kuha", which keeps its spelling; "Sander" does not, so the default is emptied.
    const std::pair<QString, QString> renames[] = {{"KUHA", "Kuha"}, {"Sander", ""}};
    settings.Oletuskala = "Kuha";
    COheistiedot fish = stored(Taulu::Kalat, "Kuha");
    for (const auto& [name, expected] : renames) {
        fish.curTieto = name;
        EXPECT_EQ(fish.LisaaKantaan(db, settings), std::nullopt);
        EXPECT_EQ(settings.Oletuskala, expected);
    }

    settings.Oletuskala = "Sander";
    EXPECT_EQ(fish.PoistaKannasta(db, settings), std::nullopt);
    EXPECT_EQ(settings.Oletuskala, "");
}

TEST_F(LookupTest, ADeleteThatFailsSaysWhy)
{
    addTrip("01.06.2001 06:00", "01.06.2001 14:00");
    EXPECT_THAT(stored(Taulu::Saatilat, "Pilvinen").PoistaKannasta(db, settings),
                Optional(HasText("'Pilvinen' -tiedon poistaminen ei onnistu")));

    // "Sade" is not used by the trip, so the delete gets past the check for use and meets the
    // database refusal, which is thrown rather than returned.
    refuseWrites("DELETE", "Saatilat");
    EXPECT_THROW((void)stored(Taulu::Saatilat, "Sade").PoistaKannasta(db, settings), Error);
}

TEST_F(LookupTest, EnterSavesANameButNotABlankOrTakenOne)
{
    // Takes key 1, so the name saved later must get key 2, in the row and in the signal.
    idOf(Taulu::Kaverit, "Eero");
    open({Taulu::Kaverit});
    EXPECT_EQ(child<QLabel>(form, "lbl").text(), "Syötä uusi kaveri");
    type(" \n");
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    // Quotes typed into the name box are dropped: e'e"ro becomes "eero", which is taken by "Eero"
    // when case is ignored.
    type("e'e\"ro\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Tietokannassa on jo samanniminen kaverin nimi."));
    ASSERT_TRUE(form.isVisible());

    // setText goes past the key handling, so the apostrophe reaches the database, along with
    // characters that mean something in markup, menus and QString::arg.
    child<QLineEdit>(form, "txtNimi").setText(" <b>O'Hara & 5%1 ");
    type("\n");
    EXPECT_FALSE(form.isVisible());
    EXPECT_THAT(rows("SELECT * FROM Kaverit"), Contains("2|<b>O'Hara & 5%1"));
    EXPECT_THAT(saved, ElementsAre(ElementsAre(2)));
}

TEST_F(LookupTest, AWaterNeedsANameAndIsSavedFromItsNotes)
{
    open({Taulu::Vesistot});
    type("\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Syötä ensin vesistölle nimi"));
    type("Inari\t L'appi \tSyvä");
    // In the notes Shift+Enter starts a new line, stored as \r\n, while plain Enter saves.
    press(Qt::Key_Return, Qt::ShiftModifier);
    type("ja kylmä\n");
    EXPECT_THAT(rows("SELECT * FROM Vesistot"), ElementsAre("1|Inari|L'appi|Syvä\r\nja kylmä"));
}

TEST_F(LookupTest, AnEditKeepsTextsThatAreLongerThanItsBoxesTake)
{
    const QString name(40, 'n');
    const QString notes(300, 'm');
    db.execute("INSERT INTO Vesistot VALUES (1, ?, 'Lappi', ?)", {name, notes});
    open(COheistiedot::Lue(db, Taulu::Vesistot, 1));
    // Tab selects the whole place, so "Inari" replaces "Lappi". The 40 and 300 character texts
    // must not be cut by merely being shown.
    type("\tInari\n");
    EXPECT_THAT(rows("SELECT * FROM Vesistot"), ElementsAre("1|" + name + "|Inari|" + notes));
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(LookupTest, AFailedWriteLeavesTheDialogOpen)
{
    open(stored(Taulu::Kalat, "Made"));
    EXPECT_EQ(child<QLabel>(form, "lbl").text(), "Muokkaa nimeä 'Made'");
    refuseWrites("UPDATE", "Kalat");
    type("Matikka\n");
    // The refusal covers UPDATE, so this DELETE goes through. The second Enter then finds no row
    // to change, which must give its own message.
    db.execute("DELETE FROM Kalat");
    type("\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Virhe:"), HasText("ei löydykään enää kannasta?")));
    EXPECT_EQ(child<QLineEdit>(form, "txtNimi").text(), "Matikka");
    EXPECT_TRUE(form.isVisible());
    EXPECT_THAT(saved, IsEmpty());
}

TEST_F(LookupTest, ATableWithNoKeyLeftRefusesANewValueClearly)
{
    db.execute("INSERT INTO Savyt VALUES (32767, 'Viimeinen')");
    open({Taulu::Savyt});
    type("Uusi\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(AllOf(HasText("Virhe:"), HasText("32767"))));
    // HaeIDNimella gives 0 for a name that is not in the table, so 0 here proves that nothing was
    // written.
    EXPECT_EQ(HaeIDNimella(db, Taulu::Savyt, "Uusi"), 0);
    EXPECT_TRUE(form.isVisible());
}

} // namespace
