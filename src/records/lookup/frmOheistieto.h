#pragma once

#include "core/Lomake.h"
#include "records/lookup/COheistiedot.h"

class NotesEdit;
class QBoxLayout;
class QLineEdit;

/// The dialog that adds or renames a lookup value. For a water it also takes the locality and notes.
class frmOheistieto : public Lomake {
    Q_OBJECT

public:
    frmOheistieto(Yhteiset& yhteiset, QWidget* parent);

    /// Lays the dialog out for the value's table, and fills it.
    void Alku(const COheistiedot& tieto);

signals:
    void Tallennettu(int id);

private:
    QWidget* LuoVakiokehys();
    QWidget* LuoVesistokehys();
    void LisaaNapit(QBoxLayout& asettelu, QPushButton* tallenna, const QString& peruutaNimi);

    void CmdLisaa_Click();
    void cmdLisaaV_Click();
    void Tallenna(COheistiedot tieto);

    COheistiedot m_tieto;
    QLabel* m_lbl;
    QLineEdit* m_txtNimi;
    QLineEdit* m_txtVesisto;
    QLineEdit* m_txtPaikkakunta;
    NotesEdit* m_txtMuuta;
    QPushButton* m_cmdLisaa;
    QPushButton* m_cmdLisaaV;
    QWidget* m_FrameStandard;
    QWidget* m_frameVesistot;
};
