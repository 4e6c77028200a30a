#pragma once

#include <QGroupBox>
#include <array>

class QComboBox;
class QLabel;
struct Asetukset;

/// The page of the options dialog on which a lure's display name is put together, with a preview.
class VieheenNimenValinta : public QGroupBox {
    Q_OBJECT

public:
    explicit VieheenNimenValinta(const Asetukset& asetukset);

    void KaytaAsetukset(Asetukset& asetukset);

signals:
    void Muuttui();

private:
    void Asettele();
    void cmbNimi_Click(QComboBox* valittu);
    void PaivitaEsikatselu();

    QLabel* m_tulos;
    std::array<QComboBox*, 3> m_osat;
    QComboBox* m_valimerkki;
};
