/*
 * Operates the options dialog through its widgets and checks what reaches `settings`, and when.
 * open() builds a new dialog each time, pick() and push() change it, and `applied` counts its
 * Hyvaksytty signals. Changes stay in the dialog until they are applied, apart from the two that
 * survive a cancel.
 */
#include "app/frmOptions.h"
#include "platform/Controls.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

class OptionsTest : public LogbookTest {
protected:
    // A second call destroys the earlier dialog and builds a new one, which has to read its
    // contents from `settings`. `applied` goes on counting unless a test resets it.
    void open()
    {
        dialog.emplace(shared, nullptr);
        QObject::connect(&*dialog, &frmOptions::Hyvaksytty, [this] { ++applied; });
        showActive(*dialog);
    }

    void pick(const QString& list, const QString& entry) { choose(child<QComboBox>(*dialog, list), entry); }
    void push(const QString& button) { click(child(*dialog, button)); }
    QString preview() const { return child<QLabel>(*dialog, "lblTulos").text(); }

    std::optional<frmOptions> dialog;
    int applied = 0;
};

TEST_F(OptionsTest, AppliesChangesOnceAndShowsThemNextTime)
{
    open();
    EXPECT_FALSE(child(*dialog, "cmdHyvaksy").isEnabled());
    pick("cmbOletuskala", "Kuha");
    push("chkVapa");
    pick("cmbNimi0", "Sävy");
    pick("cmbNimi2", "Vieheen nimi");
    pick("cmbValiMerkki", "*, *");
    // Nothing is stored yet, although five controls have been changed.
    EXPECT_EQ(settings.Oletuskala, "");

    push("cmdHyvaksy");
    // All changes were applied by the button before, so OK only closes the dialog and the count
    // stays at 1.
    push("cmdOK");
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(settings.Oletuskala, "Kuha");
    EXPECT_FALSE(settings.VapojenMukaan);
    // The lists show words, but the settings hold names: "Sävy" is stored as "Savy" and "Vieheen
    // nimi" as "VieheenNimi". The untouched middle list stays empty.
    EXPECT_THAT(settings.VieheenNimeen, testing::ElementsAre("Savy", "", "VieheenNimi"));
    // The stars in the list only make the spaces visible; the separator is what stands between
    // them.
    EXPECT_EQ(settings.Valimerkki, ", ");

    open();
    EXPECT_EQ(child<QComboBox>(*dialog, "cmbOletuskala").currentText(), "Kuha");
    EXPECT_EQ(preview(), "Sävy, vieheen nimi");
}

TEST_F(OptionsTest, ShowsWhereTheKeyboardIsFromTheFirstShowing)
{
    showFocusFromTheStart(); // as the program does
    open();
    EXPECT_TRUE(showsItsFocus(*QApplication::focusWidget())) << focusName().toStdString();
}

TEST_F(OptionsTest, CancelKeepsOnlyTheColourAndTheFirstSeparator)
{
    Asetukset expected = settings;
    expected.Valimerkki = " - ";
    // Red is in the lowest byte: colour (1, 2, 3) gives 0x00030201.
    expected.TekstiVarit[Asetukset::Vieheet] = 0x00030201;

    open();
    push("cmdVarit0");
    EXPECT_FALSE(child(*dialog, "cmdHyvaksy").isEnabled()) << "the colour dialog was cancelled";
    dialogs.color = QColor(1, 2, 3);
    push("cmdVarit2");
    push("chkVapa");
    pick("cmbNimi1", "Pituus");
    type("\033");
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(applied, 0);
}

// A button's key clicks it only a moment later; a key typed at once can close the dialog first. Then what the
// closing key did stands: Esc applies nothing, and Enter applies and accepts.
TEST_F(OptionsTest, AClickByAButtonsKeyIsDroppedWhenTheDialogClosesBeforeItLands)
{
    const struct {
        const char* button;
        Qt::Key key;
        QString closing;
        QDialog::DialogCode result;
        QString secondField;
    } cases[] = {
        {"cmdOK", Qt::Key_O, "\033", QDialog::Rejected, ""},
        {"cmdHyvaksy", Qt::Key_H, "\033", QDialog::Rejected, ""},
        {"cmdPeruuta", Qt::Key_P, "\n", QDialog::Accepted, "Pituus"},
    };
    for (const auto& [name, key, closing, result, secondField] : cases) {
        settings.VieheenNimeen[1].clear();
        applied = 0;
        open();
        // The page is changed before the key is pressed, since the same Alt+H would otherwise be
        // ambiguous.
        child<QTabWidget>(*dialog, "TabOptions").setCurrentIndex(2); // away from the check box's Alt+H
        pick("cmbNimi1", "Pituus");
        const QPushButton& button = child<QPushButton>(*dialog, name);
        QTest::keyClick(&*dialog, key, Qt::AltModifier);
        // The button is pressed but its click has not come yet, which is the moment the closing
        // key has to hit.
        ASSERT_TRUE(button.isDown()) << name;
        type(closing);
        ASSERT_FALSE(dialog->isVisible()) << name;
        // Waits until the button is up again, so that a late click would have shown its effect
        // before the checks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !button.isDown(); })) << name;

        EXPECT_EQ(dialog->result(), result) << name;
        EXPECT_EQ(applied, result == QDialog::Accepted ? 1 : 0) << name;
        EXPECT_EQ(settings.VieheenNimeen[1], secondField) << name;
    }
}

TEST_F(OptionsTest, NoFieldIsInTheLureNameTwice)
{
    // A later field gives way to an earlier one: picking "Pituus" in the second list removes it
    // from the third, and in the first list from the second. Picking the first field's word in the
    // second list leaves the name unchanged.
    const std::array<QString, 3> steps[] = {
        {"cmbNimi1", "Väritys", "Vieheen nimi - väritys"},
        {"cmbNimi2", "Pituus", "Vieheen nimi - väritys - pituus"},
        {"cmbNimi1", "Pituus", "Vieheen nimi - pituus"},
        {"cmbNimi1", "Vieheen nimi", "Vieheen nimi - pituus"},
        {"cmbNimi0", "Pituus", "Pituus"},
    };
    open();
    for (const auto& [list, word, name] : steps) {
        pick(list, word);
        EXPECT_EQ(preview(), name) << list << ' ' << word;
    }
}

TEST_F(OptionsTest, WorksWithoutALogbookAndWithAnUnknownSeparator)
{
    db.close();
    settings.Oletuskala = "Kuha";
    // Not one of the separators in the list, so accepting stores a single space instead.
    settings.Valimerkki = "/";
    open();
    push("chkVapa");
    type("\n");
    // Without a logbook there are no species to choose from, so the old default is not kept.
    EXPECT_EQ(settings.Oletuskala, "");
    EXPECT_EQ(settings.Valimerkki, " ");
    EXPECT_THAT(dialogs.takeTexts(), testing::IsEmpty());
}

TEST_F(OptionsTest, CtrlTabGoesRoundThePagesAlsoFromTheButtons)
{
    open();
    // The dialog opens on page 0, so three steps lead through 1 and 2 and back to 0.
    for (const int page : {1, 2, 0}) {
        // The focus goes back to a button outside the pages each time, where the tab widget itself
        // would not get the key.
        child(*dialog, "cmdOK").setFocus();
        press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(child<QTabWidget>(*dialog, "TabOptions").currentIndex(), page);
    }
}

} // namespace
