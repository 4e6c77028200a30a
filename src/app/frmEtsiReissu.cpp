/*
 * Runs a small modal dialog with one masked date field and gives the date typed there, or nothing
 * after a cancel or a refused date.
 */
#include "app/frmEtsiReissu.h"

#include "core/ModDateTime.h"
#include "platform/MaskedEdit.h"

#include <QCloseEvent>
#include <QGridLayout>

frmEtsiReissu::frmEtsiReissu(Yhteiset& yhteiset, QWidget* parent)
    : Lomake(yhteiset, "frmEtsiReissu", parent), m_pvm(control<MaskedEdit>("MaskPvm", {}, PvmMaski))
{
    setWindowTitle("Etsi reissu");

    QPushButton* etsi = bold(Nappi(this, "CmdEtsi", "&Etsi", {}, &QDialog::accept));
    auto* asettelu = new QGridLayout(this);
    asettelu->addWidget(plainLabel("Anna etsittävän reissun päivämäärä"), 0, 0, 1, 2, Qt::AlignHCenter);
    asettelu->addWidget(m_pvm, 1, 0, 1, 2, Qt::AlignHCenter);
    asettelu->addWidget(etsi, 2, 0);
    asettelu->addWidget(bold(Nappi(this, "CmdPeruuta", "&Peruuta", {}, &QDialog::reject)), 2, 1);
    etsi->setDefault(true);
}

std::optional<DateTime> frmEtsiReissu::KysyPvm()
{
    if (exec() != Accepted)
        return std::nullopt;

    // The date is checked only once the dialog has closed, so a refused one ends the search after
    // its messages instead of returning the user to the field.
    const QString pvm = m_pvm->value();
    if (OnkoPvmKelvollinen(pvm))
        return YhdistaPvmJaKlo(pvm);
    for (const QString& viesti : PvmViestit(pvm, "Päivämäärä ei ole kelvollinen"))
        m_yhteiset.dialogit.tell(viesti);
    return std::nullopt;
}

void frmEtsiReissu::closeEvent(QCloseEvent* sulku)
{
    // The qualified call avoids the virtual done, which QDialog's own closeEvent would reach
    // through reject. It still ends exec with Rejected, so KysyPvm gives nothing.
    QDialog::done(Rejected); // past Lomake::done, which stores the position
    sulku->accept();
}
