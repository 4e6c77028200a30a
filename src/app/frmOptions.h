#pragma once

#include "core/Yhteiset.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class VieheenNimenValinta;

/// The options dialog. Its changes reach the settings when they are applied, but a colour does so at once.
class frmOptions : public QDialog {
    Q_OBJECT

public:
    frmOptions(Yhteiset& yhteiset, QWidget* parent);

signals:
    void Hyvaksytty();

private:
    QWidget* Yleiset();
    QWidget* Varit();
    QLayout* Napit();
    void LisaaSivu(QWidget* kehys, const QString& otsikko);

    void cmdVarit_Click(qint32& vari, QLabel& malli);
    void cmdOK_Click();
    void Muuttui();
    void KaytaAsetukset();

    Yhteiset& m_yhteiset;
    QTabWidget* m_sivut;
    QComboBox* m_oletuskala;
    QCheckBox* m_vapa;
    VieheenNimenValinta* m_vieheenNimi;
    QPushButton* m_hyvaksy;
};
