#pragma once

#include "browser/Luettelosivu.h"

class Ponnahdusvalikko;
struct COheistiedot;

/// The tab that lists the values of one lookup table at a time, each with its number of catches.
class OheistiedotSivu : public Luettelosivu {
    Q_OBJECT

public:
    OheistiedotSivu(Yhteiset& yhteiset, QWidget* parent = nullptr);

    std::optional<Raportti> TeeRaportti() override;

    void LisaaOheistieto();
    void MuokkaaOheistietoa();
    void PoistaOheistieto();

signals:
    /// The user wants to see every catch that has this value.
    void EtsiOheistietotiedot(Taulu taulu, int id);

private:
    Result HaeRivit() override;
    void IlmoitaLukuvirhe(const Error& virhe) override;
    QWidget* TeeTaulujenNapit();
    void OptionO_Click(Taulu taulu);
    void ValmisteleValikko(Ponnahdusvalikko& valikko) const;
    void AvaaLomake(const COheistiedot& tieto);
    QString ValittuNimi() const;

    Taulu m_curTaulu = Taulu::Vesistot;
};
