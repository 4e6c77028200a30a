#pragma once

#include "records/Syottolomake.h"
#include "records/lure/CVieheet.h"

#include <QMap>

class MaskedEdit;
class NotesEdit;
class QCheckBox;
class QLineEdit;

/// The dialog that edits a lure, or adds new ones until it is closed.
class frmVieheenSyotto : public Syottolomake {
    Q_OBJECT

public:
    frmVieheenSyotto(Yhteiset& yhteiset, QWidget* parent);

    void Alku(const CVieheet& viehe);

    void reject() override;

signals:
    void Tallennettu(int vieheID);

private:
    QWidget* LuoKehys();

    void Nayta(const CVieheet& viehe);

    /// The lure as the fields have it.
    CVieheet Syote() const;

    void CmdTallenna_Click();
    void CmdTyhjenna_Click();

    CVieheet m_viehe;
    CVieheet m_alussa; ///< Syote() when the dialog opened

    QLineEdit* m_txtNimi;
    QMap<Taulu, ComboBox*> m_listat;
    MaskedEdit* m_MaskPaino;
    MaskedEdit* m_maskPituus;
    QCheckBox* m_CheckKaytossa;
    NotesEdit* m_txtMuuta;
};
