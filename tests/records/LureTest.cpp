/*
 * Checks lures through the list, count and delete calls of CVieheet and through the dialog
 * frmVieheenSyotto, worked by keys and clicks. A test opens the form with a lure, an empty one
 * meaning a new lure, and compares the stored rows with what was typed. Messages pile up in
 * dialogs until takeTexts empties it, so an empty result also vouches for the steps before it.
 */
#include "platform/MaskedEdit.h"
#include "records/lure/frmVieheenSyotto.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct LureTest : LogbookTest {
    void open(const CVieheet& lure)
    {
        form.Alku(lure);
        showActive(form);
    }

    void save() { click(child(form, "CmdTallenna")); }
    QStringList lures() const { return rowsOf(CVieheet::HaeVieheet(db)); }

    frmVieheenSyotto form{shared, nullptr};
    QSignalSpy saved{&form, &frmVieheenSyotto::Tallennettu};
};

TEST_F(LureTest, ListsEveryLureWithItsCatchesAndDeletesOnlyUnusedOnes)
{
    const int used = addLure("Ärjy", {{"Pituus", 7}, {"VPaino", 12}, {"Muuta", "paras"}});
    const int lost = addLure("zulu", {{"Kaytossa", false}});
    const int trip = addTrip("01.06.2001 06:00", "01.06.2001 14:00");
    // Weights of 500, 1200 and none must list as the heaviest, 1200, and a count of 3: a catch
    // without a weight still counts.
    for (const Value& weight : Values{500, 1200, {}})
        addCatch(trip, {{"VieheID", used}, {"Paino", weight}, {"Pituus", 50}});

    // Sorted by name, not by key: "zulu" has key 2 but comes before "Ärjy".
    EXPECT_THAT(lures(), ElementsAre("2|zulu|Vaappu|Kirkas|Hopea|Itse tehty|~|~|Ei|~|0|",
                                     "1|Ärjy|Vaappu|Kirkas|Hopea|Itse tehty|7|12|Kyllä|1200|3|paras"));
    EXPECT_EQ(CVieheet::MontakoKaytossa(db), 1);

    EXPECT_THAT([&] { CVieheet::Poista(db, used); },
                testing::Throws<Error>(testing::Property(&Error::number, Error::StillReferenced)));
    CVieheet::Poista(db, lost);
    EXPECT_EQ(count("Vieheet"), 1);
}

TEST_F(LureTest, AsksForWhatIsMissingInItsOrder)
{
    // Holds the word in the message, the box that must get the focus and the keys that fill it.
    // Since typing goes to the focused box, a wrong focus would also spoil the following steps.
    // One letter picks a list entry, as "j" does Jerkki.
    const std::array<QString, 3> steps[] = {
        {"nimi", "txtNimi", "Uusi"},    {"malli", "cmbMalli", "j"},           {"sävy", "cmbSavy", "t"},
        {"väritys", "cmbVaritys", "m"}, {"valmistaja", "cmbValmistaja", "t"},
    };
    open({});
    // Blanks alone count as no name, and they are trimmed away once "Uusi" follows them.
    type("  ");
    for (const auto& [missing, field, keys] : steps) {
        save();
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("joku " + missing + ".")));
        EXPECT_EQ(focusName(), field);
        type(keys);
    }
    save();
    EXPECT_THAT(lures(), ElementsAre("1|Uusi|Jerkki|Tumma|Musta|Tuntematon|~|~|Kyllä|~|0|"));
}

TEST_F(LureTest, AddsOneLureAfterAnotherFromTheKeyboard)
{
    open({});
    // Enter moves from box to box, with colouring (h) before shade (k) and weight (15) before
    // length (12), unlike the order in the list. In the notes Enter breaks the line instead, so
    // Tab leads on to the save button; the typed quotes are dropped.
    type("Eka\nv\nh\nk\ni\n15\n12\n\nrivi\n'toinen'\t\n");
    EXPECT_EQ(focusName(), "txtNimi");
    QTest::qWait(QApplication::keyboardInputInterval() + 50); // or the lists take both letters as one word
    // A weight of 000 is stored as no value. After saving, the form is ready for another lure, so
    // Esc closes it without a question.
    type("Toka\np\no\nt\nt\n000\n\n\n\t\n\033");

    EXPECT_THAT(lures(), ElementsAre("1|Eka|Vaappu|Kirkas|Hopea|Itse tehty|12|15|Kyllä|~|0|rivi\r\ntoinen",
                                     "2|Toka|Perho|Tumma|Oranssi|Tuntematon|~|~|Ei|~|0|"));
    EXPECT_THAT(saved, ElementsAre(ElementsAre(1), ElementsAre(2)));
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LureTest, AnEditChangesOnlyWhatTheUserChanged)
{
    const int id =
        addLure(QString(40, 'n'), {{"Pituus", 7.5}, {"VPaino", 1200}, {"Muuta", QString(300, 'm')}});
    CVieheet expected = CVieheet::Lue(db, id);
    open(expected);
    // Nothing was changed, so Esc must close at once.
    type("\033");
    EXPECT_FALSE(form.isVisible());

    open(expected);
    click(child(form, "CheckKaytossa"));
    save();
    expected.Kaytossa = false;
    EXPECT_EQ(CVieheet::Lue(db, id), expected);
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());

    open(expected);
    child<MaskedEdit>(form, "maskPituus").clear();
    // The first Esc asks and Cancel keeps the dialog open; the second asks again and Yes saves the
    // emptied length.
    dialogs.answers = {Answer::Cancel, Answer::Yes};
    type("\033\033");
    expected.Pituus.reset();
    EXPECT_EQ(CVieheet::Lue(db, id), expected);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LureTest, AFailedWriteLeavesTheDialogOpen)
{
    open(CVieheet::Lue(db, addLure("Vanha")));
    // The name is not selected on opening, so the letters land in front of it and give "IkiVanha".
    type("Iki");
    refuseWrites("UPDATE", "Vieheet");
    save();
    db.execute("DELETE FROM Vieheet");
    save();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Virhe:"), HasText("viehettä ei löydykään")));
    EXPECT_EQ(child<QLineEdit>(form, "txtNimi").text(), "IkiVanha");
    EXPECT_TRUE(form.isVisible());
    EXPECT_THAT(saved, IsEmpty());
}

} // namespace
