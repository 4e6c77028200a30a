#pragma once

#include "browser/Luettelosivu.h"
#include "browser/Tapahtumakehys.h"

class QListWidget;

/// The tab that lists the trips of the chosen years, and below them what belongs to the selected trip.
class ReissutSivu : public Luettelosivu {
    Q_OBJECT

public:
    ReissutSivu(Yhteiset& yhteiset, QWidget* parent = nullptr);

    /// The selected trip's catches, with their commands.
    Tapahtumakehys& Tapahtumat() const { return *m_tapahtumat; }

    /// Lists the newest year and selects its last trip.
    void NaytaViimeisinReissu();

    /// Selects the trip, adding its year to the chosen ones. It must be in the logbook.
    void NaytaReissu(int avain);

    void Avaa() override;
    std::optional<Raportti> TeeRaportti() override;
    QSize minimumSizeHint() const override;

    void LisaaReissu();
    void MuokkaaReissua();
    void PoistaReissu();

signals:
    /// A trip was stored or deleted.
    void ReissutMuuttuivat();

    void TulostusPyydetty();

    /// The trips cannot be read before the logbook's sort order is repaired.
    void KorjausPyydetty(const Error& virhe);

protected:
    void resizeEvent(QResizeEvent* tapahtuma) override;

private:
    Result HaeRivit() override;
    void IlmoitaLukuvirhe(const Error& virhe) override;
    QLayout* TeeVuosilista();
    void AsetaReissujenKorkeus(int korkeus);

    /// Fills the year list and chooses `valittavat`, or without them the newest year.
    void TaytaVuodet(const QList<int>& valittavat = {});
    void ListVuodet_Click();
    void AvaaLomake(const CReissut& reissu);
    void ReissuTallennettu(int avain);
    void ValitseViimeinen();
    int ReissunVuosi(int avain) const;

    QListWidget* m_vuosilista;
    Tapahtumakehys* m_tapahtumat;
    QList<int> m_vuodet; ///< the years whose trips are listed
    bool m_lukuEpaonnistui = false;
};
