#include "app/frmOptions.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QLabel>
#include <QTabWidget>

namespace {

class OptionsTest : public LogbookTest {
protected:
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
    EXPECT_EQ(settings.Oletuskala, "");

    push("cmdHyvaksy");
    push("cmdOK");
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(settings.Oletuskala, "Kuha");
    EXPECT_FALSE(settings.VapojenMukaan);
    EXPECT_THAT(settings.VieheenNimeen, testing::ElementsAre("Savy", "", "VieheenNimi"));
    EXPECT_EQ(settings.Valimerkki, ", ");

    open();
    EXPECT_EQ(child<QComboBox>(*dialog, "cmbOletuskala").currentText(), "Kuha");
    EXPECT_EQ(preview(), "Sävy, vieheen nimi");
}

TEST_F(OptionsTest, CancelKeepsOnlyTheColourAndTheFirstSeparator)
{
    Asetukset expected = settings;
    expected.Valimerkki = " - ";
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

TEST_F(OptionsTest, NoFieldIsInTheLureNameTwice)
{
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
    settings.Valimerkki = "/";
    open();
    push("chkVapa");
    type("\n");
    EXPECT_EQ(settings.Oletuskala, "");
    EXPECT_EQ(settings.Valimerkki, " ");
    EXPECT_THAT(dialogs.takeTexts(), testing::IsEmpty());
}

TEST_F(OptionsTest, CtrlTabGoesRoundThePagesAlsoFromTheButtons)
{
    open();
    for (const int page : {1, 2, 0}) {
        child(*dialog, "cmdOK").setFocus();
        press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(child<QTabWidget>(*dialog, "TabOptions").currentIndex(), page);
    }
}

} // namespace
