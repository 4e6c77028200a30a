#pragma once

#include "browser/search/Hakuehdot.h"

#include <QButtonGroup>
#include <QGroupBox>

/// The search tab's check boxes for the fields to show. The settings follow them at every change.
class Kenttavalinnat : public QGroupBox {
    Q_OBJECT

public:
    explicit Kenttavalinnat(Asetukset& asetukset);

    std::set<Hakukentta> Valitut() const;
    void Valitse(Hakukentta kentta, bool valittu);

    /// Enables the boxes that this kind of search lets the user choose.
    void AsetaHakutapa(Hakutapa tapa);

signals:
    /// The user ticked or cleared the field's box.
    void Vaihdettu(Hakukentta kentta);

private:
    void AsetaKenttaValinnat();
    void KeraaKenttaValinnat();

    Asetukset& m_asetukset;
    QButtonGroup m_ruudut; ///< a box's ID is its Hakukentta
};
