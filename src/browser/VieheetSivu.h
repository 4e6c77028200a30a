#pragma once

#include "browser/Luettelosivu.h"

struct CVieheet;

/// The tab that lists the lures with their catches.
class VieheetSivu : public Luettelosivu {
    Q_OBJECT

public:
    VieheetSivu(Yhteiset& yhteiset, QWidget* parent = nullptr);

    std::optional<Raportti> TeeRaportti() override;

    void LisaaViehe();
    void MuokkaaViehetta();
    void PoistaViehe();

signals:
    /// The user wants to see every catch of this lure.
    void NaytaVieheTapahtumat(int vieheID);

private:
    Result HaeRivit() override;
    void IlmoitaLukuvirhe(const Error& virhe) override;
    void AvaaVieheensyottoFormi(const CVieheet& viehe);
};
