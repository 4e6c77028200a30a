#pragma once

#include "core/Yhteiset.h"
#include "upgrade/KannanLaji.h"

#include <QDialog>
#include <QElapsedTimer>

class Paivitys;
class QLabel;
class QPushButton;

/// The dialog that explains why a logbook must be upgraded, runs the upgrade on the user's command and shows
/// its status. The file is closed when the dialog opens, and still closed when it ends.
class FrmPaivitys : public QDialog {
    Q_OBJECT

public:
    /// `laji` is KannanLaji::Vanha or KannanLaji::NykyinenJet.
    FrmPaivitys(Yhteiset& yhteiset, QString polku, KannanLaji laji, QWidget* parent = nullptr);

    bool OnnistuikoPaivitys() const { return m_onnistui; }

    /// The dialog cannot be left while the upgrade runs.
    void reject() override;

private:
    void Asettele();
    void cmdPaivitys_Click();
    bool TarkistaTiedostot();
    bool TeeVarakopio(const Paivitys& paivitys);
    void Paivita(const Paivitys& paivitys);
    void PaivitysVirhe(const QString& syy);
    void NaytaTila(const QString& tila);

    Yhteiset& m_yhteiset;
    QString m_polku;
    KannanLaji m_laji;
    bool m_onnistui = false;
    bool m_kaynnissa = false; ///< the upgrade runs, and input is dropped
    QElapsedTimer m_piirretty;

    QLabel* m_lblStatus;
    QPushButton* m_cmdPaivitys;
    QPushButton* m_cmdPoistu;
};
