/*
 * Drives the upgrade dialog with clicks and keys on an old logbook and reads its status line, its
 * enabled buttons and the recorded messages. The cases cover success, a failure midway and
 * refusals after which the same dialog can be used again. The last one compares the wording for
 * two kinds of logbook.
 */
#include "support/AnotherCopy.h"
#include "support/Widgets.h"
#include "upgrade/FrmPaivitys.h"
#include "upgrade/UpgradeTest.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using testing::ElementsAre;

namespace {

class UpgradeDialogTest : public UpgradeTest {
protected:
    UpgradeDialogTest() { showActive(dialog); }

    /// The status, and the captions of the buttons that can be pressed.
    QString state() const
    {
        // Disabled buttons are left out, so a dialog before its start gives "Ei aloitettu|Päivitä
        // tietokanta|Poistu".
        QStringList parts = {child<QLabel>(dialog, "lblStatus").text()};
        for (const QPushButton* button : {&start, &leave}) {
            if (button->isEnabled())
                parts << button->text();
        }
        return parts.join('|');
    }

    // Declared before the two buttons, because they are references looked up inside it.
    FrmPaivitys dialog{shared, file, KannanLaji::Vanha};
    QPushButton& start = child<QPushButton>(dialog, "cmdPaivitys");
    QPushButton& leave = child<QPushButton>(dialog, "cmdPoistu");
};

TEST_F(UpgradeDialogTest, UpgradesOnCommandAndCannotBeLeftMeanwhile)
{
    EXPECT_EQ(dialog.windowTitle(), file);
    EXPECT_EQ(state(), "Ei aloitettu|Päivitä tietokanta|Poistu");

    int triesToClose = 0;
    QTimer meanwhile;
    // During the click the timer fires only if the running upgrade lets events through. It tries
    // to close the dialog while rows go into the new database and counts the refusals.
    meanwhile.callOnTimeout([&] {
        if (state().endsWith("tietokantaan...") && !dialog.close())
            ++triesToClose;
    });
    meanwhile.start();
    click(start);

    EXPECT_GT(triesToClose, 0);
    EXPECT_EQ(state(), "Päivitys suoritettu onnistuneesti.|Jatka");
    EXPECT_EQ(TunnistaKanta(file), KannanLaji::Nykyinen);
    type("\n");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.OnnistuikoPaivitys());
}

TEST_F(UpgradeDialogTest, AFailureLeavesOnlyTheWayOut)
{
    // No fish named Lohi is in the lookup table, so the upgrade stops at the catch, after earlier
    // steps have run.
    givenOld({"UPDATE Tietueet SET Kala = 'Lohi'"}, 1, 1);
    click(start);

    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Nyt otti ohraleipä!")));
    EXPECT_EQ(state(), "Siirretään saalistietoja uuteen tietokantaan...|Poistu");
    EXPECT_THAT(child(dialog, "lblStatus").toolTip(), HasText("Lohi"));
    EXPECT_FALSE(dialog.OnnistuikoPaivitys());
    // No wait cursor may outlast the failure.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(UpgradeDialogTest, ARefusalChangesNothingAndLetsTheUserTryAgain)
{
    // Points the program folder to the working folder, where the template is not found, so the
    // first try ends before any step.
    const QString programFolder = std::exchange(shared.ohjelmanHakemisto, shared.tyohakemisto);
    click(start);
    EXPECT_EQ(state(), "Ei aloitettu|Päivitä tietokanta|Poistu");
    shared.ohjelmanHakemisto = programFolder;

    QFile::rename(file, backup);
    click(start);
    // Leaves both files in place; the backup is then made read-only, so it cannot be overwritten.
    QFile::copy(backup, file);

    QFile::setPermissions(backup, QFile::ReadOwner);
    click(start);
    EXPECT_EQ(dialogs.messages.last().title, "Tietokannan päivitys");

    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Tyhja.adb' ei löydy!"),
                                                 "tiedostoa " + file + " ei löydy! Päivitys ei onnistu.",
                                                 HasText("Varakopiota ei voitu tehdä")));
    EXPECT_EQ(state(), "Kopioidaan tiedostoja...|Päivitä tietokanta|Poistu");
    EXPECT_THAT(filesBeside(), ElementsAre("loki.mdb", "loki.old"));
    EXPECT_EQ(TunnistaKanta(file), KannanLaji::Vanha);
}

#ifdef Q_OS_LINUX

TEST_F(UpgradeDialogTest, IsRefusedWhileAnotherCopyHasTheFileOpen)
{
    const QByteArray before = contentsOf(file);
    {
        // Holds the file until the end of the block; after that the same dialog succeeds.
        const AnotherCopy other(file, DatabaseLock::Kind::Shared);
        click(start);
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Virhe: 5, Tietokanta on toisen ohjelman käytössä."));
        EXPECT_EQ(state(), "Kopioidaan tiedostoja...|Päivitä tietokanta|Poistu");
        EXPECT_EQ(contentsOf(file), before);
        EXPECT_THAT(filesBeside(), ElementsAre("loki.mdb"));
    }
    click(start);
    EXPECT_EQ(state(), "Päivitys suoritettu onnistuneesti.|Jatka");
    EXPECT_TRUE(dialog.OnnistuikoPaivitys());
}

#endif

TEST_F(UpgradeDialogTest, OnlyTheOldTablesAreSaidToLackFields)
{
    // Both dialogs get the same file, so only the kind handed over can change the text.
    const FrmPaivitys forJet(shared, file, KannanLaji::NykyinenJet);
    EXPECT_THAT(child<QLabel>(dialog, "txtInfo").text(), HasText("uuteen tietokantaan. Uudet kentät"));
    EXPECT_THAT(child<QLabel>(forJet, "txtInfo").text(), HasText("uuteen tietokantaan. Päivitys luo"));
}

} // namespace
