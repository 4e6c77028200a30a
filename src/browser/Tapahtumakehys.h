#pragma once

#include "browser/CGrid.h"
#include "records/trip/CReissut.h"

#include <QGroupBox>

class NotesEdit;
class QPushButton;
class Sivuruudukko;
class frmTapahtumienSyotto;
struct CEditT;

/// The lower part of the trips tab: one trip's catches with their commands, and its breaks, companions, notes
/// and pictures. It also writes the trip's fishing time and catch rate into the status texts.
class Tapahtumakehys : public QGroupBox {
    Q_OBJECT

public:
    explicit Tapahtumakehys(Yhteiset& yhteiset);

    CGrid& Luettelo() const { return *m_tietueet; }

    /// Shows the trip, or with 0 none. After a failure it shows none.
    void NaytaReissu(int avain);

    /// Reads the number of the trip's pictures again.
    void KuvanapinTeksti();

    void LisaaTietue();
    void MuokkaaTietuetta();
    void PoistaTietue();

signals:
    /// A catch was stored or deleted, and the trip now has this many.
    void TietueetMuuttuivat(int kaloja);

    /// A lure or a lookup value was stored from the catch dialog.
    void MuutTiedotMuuttuivat();

    void TulostusPyydetty();

private:
    QLayout* TeeNapit();
    QLayout* TeeMuistio();
    void TeeLomake();
    void LueReissu(int avain);
    void Tyhjenna();
    Result HaeTietueet();
    void TietueTallennettu(qint64 tietueID);
    void KerroMuutoksesta();
    void AvaaLomake(const CEditT& tietue);
    void PaivitaNapit();
    void PaivitaTilarivi();
    void cmdKuvia_Click();
    int Avain() const { return m_reissu ? m_reissu->Avain : 0; }

    Yhteiset& m_yhteiset;
    std::optional<CReissut> m_reissu;

    CGrid* m_tietueet;
    Sivuruudukko* m_tauot;
    Sivuruudukko* m_kaverit;
    NotesEdit* m_muuta;
    QPushButton* m_kuvia;
    QAction* m_lisaa = nullptr;
    QAction* m_muokkaa = nullptr;
    QAction* m_poista = nullptr;

    /// Made on first use and kept, for it remembers the last catch that was entered.
    frmTapahtumienSyotto* m_lomake = nullptr;
};
