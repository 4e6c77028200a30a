/*
 * Crosses five cases with four ways of pressing a button, twenty rounds in one test. Each round
 * opens a new dialog, presses the button, waits until it is up again, runs the case's expectations
 * and deletes the dialog. The logbook and the work tables last through all the rounds, so a case
 * must expect the same after its fourth round as after its first. The messages are taken out by
 * the expectations, which leaves none for the next round.
 */
#include "core/ModDateTime.h"
#include "platform/MaskedEdit.h"
#include "records/event/frmTapahtumienSyotto.h"
#include "records/trip/FrmReissunSyotto.h"
#include "records/trip/frmLisaaTauko.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <memory>

using namespace testing;

namespace {

/// Each way of pressing a button runs the check of the field being left first, as a move of the focus to
/// the button does: the field's completion is what the button's command reads, and a refusal keeps the
/// focus in the field and the command from running.
class ButtonPressTest : public LogbookTest {
protected:
    /// `open` makes a dialog anew, with the focus in the field whose check must run first; `expect` tells
    /// whether it did, and what the button's command then did.
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* button;
        // Pressed together with Alt; the other ways make no use of it.
        Qt::Key letter;
        std::function<void()> expect;
    };

    // The call gets both the button and its letter, and each way uses the one it needs.
    struct Way {
        const char* name;
        std::function<void(QAbstractButton&, Qt::Key)> press;
    };

    // Hands the dialog to the fixture and lets `start` fill it before it is shown. The returned
    // reference is good until `dialog` is reset.
    template <class Dialog, class Start>
    Dialog& show(std::unique_ptr<Dialog> made, Start start)
    {
        // Taken before the move, which leaves `made` empty.
        Dialog& shown = *made;
        dialog = std::move(made);
        start(shown);
        showActive(shown);
        return shown;
    }

    void fill(const QString& box, const QString& text) { child<MaskedEdit>(*dialog, box).setValue(text); }
    QString textOf(const QString& box) const { return child<MaskedEdit>(*dialog, box).value(); }
    void focus(const QString& box) { child(*dialog, box).setFocus(); }

    /// Tabs on until the button has the focus; false when a field keeps it.
    static bool tabTo(const QWidget& button)
    {
        // The limit of 40 ends the search in a ring of fields that does not contain the button.
        for (int step = 0; step < 40 && QApplication::focusWidget() != &button; ++step) {
            const QWidget* before = QApplication::focusWidget();
            type("\t");
            // Focus that stays put means that the field refused to be left.
            if (QApplication::focusWidget() == before)
                return false;
        }
        return QApplication::focusWidget() == &button;
    }

    // One trip serves all the rounds: saving it again writes the same start to the same row.
    const int trip = addTrip("05.06.2000 18:00", "05.06.2000 23:00");
    Tyotaulut workTables{db};
    QList<int> savedTrips;
    // Declared last, so it is destroyed first, while the work tables that a break's dialog was
    // given still exist.
    std::unique_ptr<QDialog> dialog;
};

TEST_F(ButtonPressTest, EveryWayOfPressingAButtonChecksTheFieldBeingLeftFirst)
{
    const QString today = PvmTekstiksi(now());
    const QString year = today.right(4);

    const auto openTrip = [&](const CReissut& record) {
        auto& form = show(std::make_unique<FrmReissunSyotto>(shared, nullptr),
                          [&](FrmReissunSyotto& form) { form.Alku(record); });
        QObject::connect(&form, &FrmReissunSyotto::Tallennettu, [&](int key) { savedTrips << key; });
    };
    // Types 25:00, which is no time, and stops there without Enter, so the check has not run
    // before the button is pressed.
    const auto openCatch = [&] {
        show(std::make_unique<frmTapahtumienSyotto>(shared, nullptr),
             [&](frmTapahtumienSyotto& form) { form.Alku(CEditT::Uusi(db, trip)); });
        type("2500");
    };
    const auto timeRefused = [&] {
        // Exactly one message is expected, so a check that ran twice for one press would fail too.
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Syötä kellonaika oikein"));
        EXPECT_EQ(focusName(), "MaskKlo");
        EXPECT_EQ(count("Tietueet"), 0);
    };

    const Case cases[] = {
        {"a trip's start date completed to its year, and saved",
         [&] {
             openTrip(CReissut::Lue(db, trip));
             fill("MaskAloitusAika", "18:30");
             // The year has two digits and the focus is set last, so this box is the one being
             // left. The row can read 05.06.2000 only if the completion came before the save.
             fill("MaskAloitusPvm", "05.06.00");
             focus("MaskAloitusPvm");
         },
         "CmdTallenna", Qt::Key_T,
         [&] {
             EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
             EXPECT_THAT(rows("SELECT ReissunAlku FROM Reissut"), ElementsAre("05.06.2000 18:30"));
             EXPECT_THAT(savedTrips, ElementsAre(trip));
         }},
        {"a new trip's blank start date filled in before catches are added",
         [&] { openTrip(CReissut::Uusi(db)); }, "CmdLisaaTap", Qt::Key_L,
         [&] {
             EXPECT_EQ(textOf("MaskAloitusPvm"), today);
             // The question comes from the button's command, so it shows that the command ran
             // after the date was filled in.
             EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Haluatko tallentaa reissuun tehdyt muutokset?"));
         }},
        {"a break's start date completed to this year, and the break added",
         [&] {
             // The work tables outlive the dialog; without this the second round would find two
             // breaks.
             workTables.TyhjennaTempit();
             // The trip lies in the current year and spans 08:00 to 16:00, so the break from 10:00
             // to 11:00 fits only once its year has been completed.
             const TauonReissu tripOfBreak = {
                 0, {at("12.05." + year + " 08:00"), at("12.05." + year + " 16:00")}};
             show(std::make_unique<frmLisaaTauko>(shared, workTables, nullptr),
                  [&](frmLisaaTauko& form) { form.Alku(tripOfBreak, {}); });
             fill("MaskAloitusAika", "10:00");
             fill("MaskLopetusAika", "11:00");
             fill("MaskAloitusPvm", "12.05.6");
             focus("MaskAloitusPvm");
         },
         "CmdLisaa", Qt::Key_L,
         [&] {
             EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
             const QList<TmpTauko> breaks = workTables.HaeTauot();
             ASSERT_EQ(breaks.size(), 1);
             EXPECT_EQ(breaks[0].aika.alku, at("12.05." + year + " 10:00"));
             EXPECT_FALSE(dialog->isVisible());
         }},
        {"a catch's refused time keeps its save from running", openCatch, "CmdTallenna", Qt::Key_T,
         timeRefused},
        {"a catch's refused time keeps the kept box as it was", openCatch, "CheckOtettu", Qt::Key_U,
         [&] {
             timeRefused();
             // The press must not tick the box either, although that is a change within the form
             // and not a save.
             EXPECT_FALSE(child<QCheckBox>(*dialog, "CheckOtettu").isChecked());
         }},
    };

    const Way ways[] = {
        {"click", [](QAbstractButton& button, Qt::Key) { click(button); }},
        {"Alt letter", [](QAbstractButton&, Qt::Key letter) { press(letter, Qt::AltModifier); }},
        {"Enter on it",
         [](QAbstractButton& button, Qt::Key) {
             // When the field keeps the focus no key is sent, for it would go to the field. The
             // refusal was then raised by the Tab itself.
             if (tabTo(button))
                 press(Qt::Key_Return);
         }},
        {"Space on it",
         [](QAbstractButton& button, Qt::Key) {
             if (tabTo(button))
                 press(Qt::Key_Space);
         }},
    };

    for (const auto& [name, open, buttonName, letter, expect] : cases) {
        for (const auto& [way, pressButton] : ways) {
            SCOPED_TRACE(std::string(name) + ", by " + way);
            savedTrips.clear();
            open();
            // Looked up in every round, because each dialog has buttons of its own.
            auto& button = child<QAbstractButton>(*dialog, buttonName);
            pressButton(button, letter);
            // An Alt letter clicks a moment after the key.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !button.isDown(); }));
            expect();
            // Comes after expect(), which still reads the dialog's boxes and visibility.
            dialog.reset();
        }
    }
}

} // namespace
