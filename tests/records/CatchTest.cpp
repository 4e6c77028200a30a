/*
 * Tests the entry of catches on two levels. CatchTest puts typed values and records straight to
 * their checks and to the database, with no window. CatchDialogTest adds the form, which it opens
 * on a record and works by keys and clicks, then looks at the table, the signals and the messages
 * shown. The form is made once for each test and shown again for every record, so what an earlier
 * showing left behind can reach the next. Taking the messages empties their list, so each
 * expectation covers those since the last one.
 */
#include "platform/MaskedEdit.h"
#include "records/event/frmTapahtumienSyotto.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Every test starts with one lure and one trip within a single day, from 06:00 to 14:00.
struct CatchTest : LogbookTest {
    const int lure = addLure("Vakio");
    const int trip = addTrip("12.06.2001 06:00", "12.06.2001 14:00");
};

TEST_F(CatchTest, ChecksTheDateTheTimeTheSpeciesAndTheLureInTurn)
{
    using enum TapahtumanSyote::Kentta;
    addBreak(trip, "12.06.2001 09:00", "12.06.2001 10:00");
    const CEditT record = CEditT::Uusi(db, trip);
    const QString day = "12.06.2001";

    // Each row passes the checks that come before the one it names. The first has a wrong time as
    // well, yet only its date is reported: 31 June does not exist, and the date is checked first.
    // A blank date and time pass, so the empty entry gets as far as the species, and one with a
    // species as far as the lure.
    const std::tuple<TapahtumanSyote, QString, TapahtumanSyote::Kentta> refused[] = {
        {{"31.06.2001", "25:00"}, "päivämäärä 31.06.2001 ei ole kelvollinen", Pvm},
        {{"12.06.1899", "08:00"}, "noin vanhoja", Pvm},
        {{day, "08:  "}, "Kellonaika 08:   ei ole kelvollinen", Klo},
        {{day, "05:59"}, "reissun (12.06.2001   06:00 - 14:00) alku- ja loppuajan", Klo},
        {{day, "14:00"}, "alku- ja loppuajan", Klo},
        {{"13.06.2001", "08:00"}, "alku- ja loppuajan", Klo},
        {{day, "09:30"}, "tauon reissulle", Klo},
        {{}, "Valitse kalalaji", Kala},
        {{.kalaID = 1}, "Valitse viehe", Viehe},
    };
    for (const auto& [typed, message, field] : refused) {
        const auto refusal = typed.Tarkasta(db, record);
        ASSERT_TRUE(refusal) << message;
        // A refusal can hold several messages; the first is the one that tells the reason.
        EXPECT_THAT(refusal->viestit.first(), HasText(message));
        EXPECT_EQ(refusal->kentta, field) << message;
    }
    // The trip's first minute and both ends of the break are allowed, while 09:30 and 14:00 above
    // are not. The outer parentheses keep the macro from splitting its argument at the commas
    // within the braces.
    for (const char* time : {"", "06:00", "09:00", "10:00", "13:59"})
        EXPECT_FALSE((TapahtumanSyote{day, time, 1, 1, lure}.Tarkasta(db, record))) << time;
}

TEST_F(CatchTest, AThicknessThatIsZeroOrNoNumberIsLeftOut)
{
    // The blanks are unfilled places of the mask. At the edges they do no harm: " ,3 " is 0.3.
    // Between digits, as in "0, 5", they leave no number and call for a notice, while a plain zero
    // is dropped without one.
    const std::tuple<QString, std::optional<double>, bool> cases[] = {
        {"0,35", 0.35, false}, {" ,3 ", 0.3, false}, {"1,  ", 1, false},
        {"0,00", {}, false},   {"0, 5", {}, true},
    };
    for (const auto& [text, thickness, notice] : cases) {
        const TapahtumanSyote typed{.siimanPaksuus = text};
        EXPECT_EQ(typed.Tapahtumaksi({}, {}).SiimanPaksuus, thickness) << text;
        EXPECT_EQ(typed.TarkastaPaksuus().has_value(), notice) << text;
    }
}

TEST_F(CatchTest, AnEditAndADeleteTouchOnlyTheirOwnRowAmongLikeOnes)
{
    // Rows 2 and 3 are alike in every column, so an update or delete that looked for its row by
    // value would hit both.
    for (const double thickness : {0.2, 0.3, 0.3})
        addCatch(trip, {{"SiimanPaksuus", thickness}});
    CEditT second = CEditT::Lue(db, 2);
    second.Paino = 900;
    // A record read from the table is written back to its own row: two rows remain after the
    // delete, not three.
    EXPECT_TRUE(second.LisaaTietueKantaan(db));
    CEditT::Poista(db, 3);
    EXPECT_THAT(rows("SELECT rowid, Paino, SiimanPaksuus FROM Tietueet"),
                ElementsAre("1|~|0,2", "2|900|0,3"));
}

struct CatchDialogTest : CatchTest {
    // The record is loaded before the form is shown, and the form is made active so that typed
    // keys reach it.
    void open(const CEditT& record)
    {
        form.Alku(record);
        showActive(form);
    }

    void openNew() { open(CEditT::Uusi(db, trip)); }

    // Takes the number of rows for the new row's rowid, which holds only as long as no earlier row
    // has been deleted.
    void edit(const Columns& columns)
    {
        addCatch(trip, columns);
        open(CEditT::Lue(db, count("Tietueet")));
    }

    void save() { click(child(form, "CmdTallenna")); }
    MaskedEdit& box(const QString& name) const { return child<MaskedEdit>(form, name); }
    QComboBox& list(const QString& name) const { return child<QComboBox>(form, name); }
    // Every column of every row, for a comparison before and after.
    QStringList catches() const { return rows("SELECT * FROM Tietueet"); }

    frmTapahtumienSyotto form{shared, nullptr};
    // Must follow `form`, since members are initialised in the order of their declaration and the
    // spy connects to it.
    QSignalSpy saved{&form, &frmTapahtumienSyotto::Tallennettu};
};

TEST_F(CatchDialogTest, ARunOfCatchesIsTypedFromTheKeyboard)
{
    // The default species differs from the one typed for the first catch, so the rows show which
    // of the two was used.
    settings.Oletuskala = "Hauki";
    openNew();
    // Enter moves on from field to field and at the end saves. The minus before the weight and the
    // quotes around the note do not reach the row: -1250 is stored as 1250. The digits 2456789
    // become E24°56.789.
    type("0730\nk\nv\n-1250\n \n52\nv\np\n2\n5\n0,35\n2456789\n6012345\n\"Iso\"\n\n");
    // Only a time is typed, and 8:05 is completed to 08:05. The species comes from the default,
    // the lure and the line's thickness from the catch before, and the rest stays empty.
    type("8:05\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");

    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    // Joining '' to Klo turns it into plain text, so that the row shows the time as it is stored.
    EXPECT_THAT(
        rows("SELECT Klo || '', Kala, VieheID, Paino, Pituus, Otettu, KalastustapaID, OttisyvyysID, "
             "VedenSyvyysID, SiimanPituusID, SiimanPaksuus, Koordinaatit, Muuta "
             "FROM Tietueet JOIN Kalat USING (KalaID) ORDER BY Klo"),
        ElementsAre("2001-06-12 07:30:00|Kirjolohi|1|1250|52|1|2|1|3|2|0,35|E24°56.789 N60°12.345|Iso",
                    "2001-06-12 08:05:00|Hauki|1|~|~|0|~|~|~|~|0,35|~|"));
    // One signal for each catch, with the key of its row, and the focus is back on the time for
    // the next.
    EXPECT_THAT(saved, ElementsAre(ElementsAre(1), ElementsAre(2)));
    EXPECT_EQ(focusName(), "MaskKlo");
}

TEST_F(CatchDialogTest, ARefusedTimeIsTypedOverAndTheThirdLeavePasses)
{
    openNew();
    // The second time replaces the refused first one without any deleting. Both leaves are refused
    // with a message; the Enter after them passes in silence with 26:00 still in the box.
    type("2500\n2600\n");
    EXPECT_EQ(box("MaskKlo").value(), "26:00");
    type("\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Syötä kellonaika oikein", "Syötä kellonaika oikein"));
    EXPECT_EQ(focusName(), "cmbKala");
}

TEST_F(CatchDialogTest, ACountIsConfirmedAndWrittenWholeOrNotAtAll)
{
    // Lets two rows in and fails the third, so a save of three breaks off when most of it is done.
    // A temporary trigger belongs to the connection and leaves the logbook's own schema as it was.
    db.execute("CREATE TEMP TRIGGER full BEFORE INSERT ON Tietueet WHEN (SELECT count(*) FROM Tietueet) = 2 "
               "BEGIN SELECT RAISE(ABORT, 'full'); END");
    openNew();
    type("0730\na\nv");
    box("MaskKpl").setValue("3");
    // Cancel stops the first save at its question. The first Ok lets the second save begin, and
    // the other closes its error message.
    dialogs.answers = {Answer::Cancel, Answer::Ok, Answer::Ok};
    save();
    save();
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre(HasText("3 kertaa"), HasText("3 kertaa"), HasText("Virhe:")));
    // None of the two rows that went in before the failure may remain.
    EXPECT_EQ(count("Tietueet"), 0);
    EXPECT_THAT(saved, IsEmpty());

    // The form still holds the entry, so saving again is enough. All three rows must have the
    // time, not just the first.
    db.execute("DROP TRIGGER full");
    save();
    EXPECT_EQ(count("Tietueet WHERE Klo IS NOT NULL"), 3);
}

TEST_F(CatchDialogTest, OneCoordinateAloneIsRefused)
{
    edit({});
    box("MaskKoord2").setValue("60°12.345");
    save();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Miksi vain toiseen")));
    // The focus goes to the box that is missing, not to the one that was filled.
    EXPECT_EQ(focusName(), "MaskKoord1");
    EXPECT_THAT(saved, IsEmpty());
}

TEST_F(CatchDialogTest, TheDateShowsOnlyOnATripOverSeveralDates)
{
    const int night = addTrip("20.06.2001 22:00", "21.06.2001 03:00");
    // The catch is put on the night trip by its own Avain, although edit() passes the fixture's
    // trip.
    edit({{"Avain", night}, {"Klo", at("21.06.2001 01:30")}, {"SiimanPaksuus", 0.3}});
    EXPECT_EQ(form.windowTitle(), "Tapahtuman muokkaus (20.06.2001 22:00 - 21.06. 03:00)");
    EXPECT_TRUE(box("MaskPvm").isVisible());
    // Only the time is typed. The date box must keep the 21st, as 02:45 on the 20th would be
    // before the trip began.
    type("0245");
    save();
    EXPECT_EQ(CEditT::Lue(db, 1).Klo, at("21.06.2001 02:45"));

    openNew();
    EXPECT_FALSE(box("MaskPvm").isVisible());
    // The thickness of the catch just edited is offered for the new one, written with two
    // decimals.
    EXPECT_EQ(box("MaskSiimanPaksuus").value(), "0,30");
    type("0600\na\nv");
    save();
    // The hidden date box still has to supply the trip's date.
    EXPECT_EQ(CEditT::Lue(db, 2).Klo, at("12.06.2001 06:00"));
}

TEST_F(CatchDialogTest, ClearingLeavesOnlyTheDate)
{
    settings.Oletuskala = "Hauki";
    // A trip over two dates is needed here, for otherwise the date box would not be in use.
    open(CEditT::Uusi(db, addTrip("20.06.2001 22:00", "21.06.2001 03:00")));
    box("MaskPvm").setValue("21.06.2001");
    type("0130\n\nv\n800");
    box("MaskSiimanPaksuus").setValue("0,35");
    // Makes sure that a lure was chosen; without it the -1 below would prove nothing.
    ASSERT_EQ(list("cmbViehe").currentText(), "Vakio");

    click(child(form, "CmdUusi"));
    EXPECT_EQ(box("MaskPvm").value(), "21.06.2001");
    for (const char* name : {"MaskKlo", "MaskPaino", "MaskSiimanPaksuus"})
        EXPECT_TRUE(box(name).isBlank()) << name;
    // The species is emptied too, and not set back to the default.
    for (const char* name : {"cmbKala", "cmbViehe"})
        EXPECT_EQ(list(name).currentIndex(), -1) << name;
}

TEST_F(CatchDialogTest, AnEditKeepsWhatItsBoxesCannotShow)
{
    // Each row holds values that the boxes would cut, round or reject, such as 20 seconds, half a
    // centimetre or a place in words. The number is how many messages the save brings: 1 for the
    // row with 0.355, a negative weight and a three-digit degree, 0 for a long note.
    const std::pair<Columns, int> cases[] = {
        {{{"Klo", at("12.06.2001 07:30") + std::chrono::seconds(20)}, {"Paino", 123456}, {"Pituus", 52.5}},
         0},
        {{{"SiimanPaksuus", 12.5}, {"Muuta", QString(300, 'm') + "\n"}, {"Koordinaatit", "kivellä"}}, 0},
        {{{"SiimanPaksuus", 0.355}, {"Paino", -1}, {"Koordinaatit", "E124°56.789 N60°12.345"}}, 1},
        {{{"SiimanPaksuus", 0}, {"Koordinaatit", "N60 E24"}}, 1},
        {{{"Koordinaatit", "E 4°  .    N60°1 .345"}}, 0},
    };
    for (const auto& [columns, notices] : cases) {
        edit(columns);
        const QStringList before = catches();
        save();
        // Compares the rows of the earlier cases as well, so a save that strayed to another row
        // would show.
        EXPECT_EQ(catches(), before);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(dialogs.takeTexts().size(), notices) << before.last();
    }
}

TEST_F(CatchDialogTest, ClosingAsksOnlyAfterAChange)
{
    settings.Oletuskala = "Hauki";
    openNew();
    // Esc at once: the species filled in by default does not count as a change.
    type("\033");
    edit({{"Paino", 800}});
    // Three Enters lead to the weight, where the value already there is typed again. That is no
    // change either.
    type("\n\n\n800\033");
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    EXPECT_FALSE(form.isVisible());

    openNew();
    // No drops the half-typed time, and closes although 25 would not pass the check. Cancel keeps
    // the edit open after its first Esc, and Yes saves it at the second.
    dialogs.answers = {Answer::No, Answer::Cancel, Answer::Yes};
    type("25\033");
    EXPECT_FALSE(form.isVisible());

    open(CEditT::Lue(db, 1));
    click(child(form, "CheckOtettu"));
    type("\033\033");
    EXPECT_EQ(dialogs.takeTexts(), QStringList(3, "Haluatko tallentaa muutokset?"));
    EXPECT_THAT(rows("SELECT Otettu FROM Tietueet"), ElementsAre("0"));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(CatchDialogTest, AnEditOfARowThatIsGoneStaysOpen)
{
    edit({});
    // The row goes away behind the open form, so the save finds nothing to update.
    CEditT::Poista(db, 1);
    save();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("ei löydykään enää kannasta?")));
    // The form stays, and with it all that was typed.
    EXPECT_TRUE(form.isVisible());
    EXPECT_THAT(saved, IsEmpty());
}

// Alt+T clicks Tallenna only a moment after the key; Esc typed at once has closed the dialog by then.
TEST_F(CatchDialogTest, ASaveByItsKeyIsDroppedWhenTheDialogClosesBeforeItLands)
{
    const QPushButton& button = child<QPushButton>(form, "CmdTallenna");
    const auto saveAndClose = [&] {
        QTest::keyClick(&form, Qt::Key_T, Qt::AltModifier);
        // The test is about the moment between key and click, so the button must still be down
        // here.
        ASSERT_TRUE(button.isDown());
        type("\033");
        ASSERT_FALSE(form.isVisible());
    };
    const auto awaitTheClick = [&] { ASSERT_TRUE(QTest::qWaitFor([&] { return !button.isDown(); })); };

    edit({{"Paino", 800}});
    saveAndClose();
    // With the row gone, a click that still saved would bring the message about a missing row.
    // Silence shows that it was dropped.
    CEditT::Poista(db, 1);
    awaitTheClick();
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());

    openNew();
    // A complete entry, which would pass the checks. If the late click still saved, there would be
    // a row in spite of the answer No.
    type("0730\nk\nv\n");
    dialogs.answers = {Answer::No};
    saveAndClose();
    awaitTheClick();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Haluatko tallentaa muutokset?"));
    EXPECT_THAT(catches(), IsEmpty());
    EXPECT_THAT(saved, IsEmpty());
}

// The dialog is shown again rather than made anew, and every showing must arrange it as the first did.
TEST_F(CatchDialogTest, WithLargeFontsEveryOpeningScrollsTheSameWholeFields)
{
    // On the test screen, which is taller than most, a font twice the design's would still leave room.
    const LargeDesktopFont largeFont(2.5);
    // Made here because the fixture's form was built before the font was enlarged.
    frmTapahtumienSyotto large(shared, nullptr);
    addCatch(trip, {{"Klo", at("12.06.2001 07:30")}});

    std::optional<QSize> first;
    // Two new catches and then an edit, so both a repeated showing and a change of mode are
    // compared with the first.
    for (const CEditT& record : {CEditT::Uusi(db, trip), CEditT::Uusi(db, trip), CEditT::Lue(db, 1)}) {
        large.Alku(record);
        showActive(large);
        const auto* area = large.findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        // The first round compares the size with itself and so passes; the later ones compare with
        // the round before.
        EXPECT_EQ(large.size(), first.value_or(large.size()));
        first = large.size();
        EXPECT_LE(large.frameGeometry().height(),
                  QGuiApplication::primaryScreen()->availableGeometry().height());
        // The fields must fit the width, so that scrolling goes only up and down.
        EXPECT_LE(area->widget()->width(), area->viewport()->width());
        // It opens at its top, on its first field, however far down the last showing was left.
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        EXPECT_EQ(focusName(), "MaskKlo");

        // Tab goes through every field and button, each of which comes wholly into sight.
        QStringList seen;
        do {
            const QWidget* field = QApplication::focusWidget();
            seen << field->objectName();
            // Buttons outside the scroll area cannot be scrolled away, so their place is not
            // checked.
            if (area->isAncestorOf(field)) {
                const QRect place(field->mapTo(area->viewport(), QPoint()), field->size());
                EXPECT_TRUE(area->viewport()->rect().contains(place)) << seen.last().toStdString();
            }
            EXPECT_EQ(area->horizontalScrollBar()->value(), 0) << seen.last().toStdString();
            // The loop ends when Tab is back at the first field. The limit of 30 stops it if the
            // focus never returns there.
            type("\t");
        } while (focusName() != seen.first() && seen.size() < 30);
        // Guards against a round that comes back too early and so skips fields without notice.
        EXPECT_THAT(
            seen, testing::IsSupersetOf({"CheckOtettu", "cmdLisaaKala", "cmdLisaaSiimanPituus", "txtMuuta"}));
        // The count can be reached only for a new catch, as an edit concerns a single row.
        EXPECT_EQ(seen.contains("MaskKpl"), !record.Muokkaus());
        type("\033");
        ASSERT_FALSE(large.isVisible());
    }
}

TEST_F(CatchDialogTest, ValuesAndLuresAreAddedWithoutLeaving)
{
    QSignalSpy valueSaved(&form, &Syottolomake::OheistietoTallennettu);
    QSignalSpy lureSaved(&form, &frmTapahtumienSyotto::VieheTallennettu);
    // The click does not return until the dialog it opens has closed, so `use` has to run while
    // the click is still under way.
    const auto add = [&](const QString& button, const std::function<void(QDialog&)>& use) {
        inDialog([&] { click(child(form, button)); }, use);
    };
    openNew();

    add("cmdLisaaKala", [](QDialog&) { type("Kiiski\n"); });
    EXPECT_EQ(focusName(), "cmbKala");
    // A name left with Esc is not added, and the species chosen before it stays.
    add("cmdLisaaKala", [](QDialog&) { type("Salakka\033"); });
    EXPECT_EQ(list("cmbKala").currentText(), "Kiiski");

    add("CmdLisaaViehe", [](QDialog& dialog) {
        // A dialog within a dialog: the lure's form opens one for a new model, which must close
        // before the lure is filled in further.
        inDialog([&] { click(child(dialog, "CmdMalli")); }, [](QDialog&) { type("Popperi\n"); });
        child<QLineEdit>(dialog, "txtNimi").setText("Uusi");
        type("\nh\nk\ni\n\n\n\n\t\n\033");
    });
    EXPECT_EQ(list("cmbViehe").currentText(), "Uusi");
    EXPECT_EQ(focusName(), "cmbViehe");

    // The blank typed here sets this lure apart from the one before. It is saved, as the second
    // signal shows, but not offered in the list, and the choice is left empty rather than falling
    // back on another lure.
    add("CmdLisaaViehe", [](QDialog&) { type("Hukattu\nv\nh\nk\ni\n\n\n \n\t\n\033"); });
    EXPECT_THAT(entriesOf(list("cmbViehe")), ElementsAre("Uusi", "Vakio"));
    EXPECT_EQ(list("cmbViehe").currentIndex(), -1);
    // Kiiski and Popperi, the model added from within the lure's dialog; the abandoned Salakka
    // sends no signal.
    EXPECT_EQ(valueSaved.size(), 2);
    EXPECT_EQ(lureSaved.size(), 2);
}

} // namespace
