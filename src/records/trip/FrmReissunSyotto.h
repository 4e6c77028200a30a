#pragma once

#include "records/Syottolomake.h"
#include "records/picture/Valokuvat.h"
#include "records/trip/ReissunKentat.h"
#include "records/trip/Tyotaulut.h"

class Kaverilista;
class Kuvanauha;
class QGridLayout;
class QGroupBox;
class Taukolista;

/// The dialog that adds a trip or edits one, with its breaks, companions and pictures.
class FrmReissunSyotto : public Syottolomake {
    Q_OBJECT

public:
    FrmReissunSyotto(Yhteiset& yhteiset, QWidget* parent);

    /// Fills the dialog and the working tables; the caller then runs exec().
    void Alku(const CReissut& reissu);

    /// Whether the user saved the trip in order to go on to its catches.
    bool JatketaanTapahtumiin() const { return m_jatketaan; }

    /// Asks first when something has changed.
    void reject() override;
    void done(int tulos) override;

signals:
    void Tallennettu(int avain);

protected:
    void mousePressEvent(QMouseEvent* hiiri) override;

private:
    QGroupBox* TeePakolliset();
    QGroupBox* TeeVapaaehtoiset();
    QGridLayout* TeeNapit();
    void AsetaTarkastukset();

    Valokuvat Kuvat() const;
    void AvaaKuva(qint64 id);
    void PaivitaKuvat();
    void PaivitaKuvanappi();

    void PUPLisaaKantaan_Click();
    void CmdTallenna_Click();
    void CmdLisaaTap_Click();

    /// The way on to the trip's catches: ask whether to save, then save and go on.
    void Kysy();
    void Jatka();

    bool OnkoMuokattu() const;
    /// Whether a field of a stored trip differs from what it showed at opening.
    bool TarkistaMuutokset() const;
    bool TarkastaJaTallenna();
    bool Lapaisee(const std::optional<ReissunHuomautus>& huomautus);
    bool TallennaReissu(const CReissut& reissu);

    CReissut m_reissu;
    ReissunSyote m_avattaessa;
    Tyotaulut m_tyotaulut;
    bool m_jatketaan = false;

    ReissunKentat m_kentat;
    Taukolista* m_tauot;
    Kaverilista* m_kaverit;
    Kuvanauha* m_kuvat;
    QPushButton* m_kuvanappi = nullptr;
};
