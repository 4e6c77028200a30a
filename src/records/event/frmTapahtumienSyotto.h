#pragma once

#include "records/Syottolomake.h"
#include "records/event/TapahtumanSyote.h"

#include <QMap>

class MaskedEdit;
class NotesEdit;
class QCheckBox;

/// The dialog that edits a catch, or adds a run of new ones to a trip. One dialog serves again and again: a
/// new catch starts with the line thickness that it last showed.
class frmTapahtumienSyotto : public Syottolomake {
    Q_OBJECT

public:
    frmTapahtumienSyotto(Yhteiset& yhteiset, QWidget* parent);

    void Alku(const CEditT& tapahtuma);

    void reject() override;

signals:
    void Tallennettu(qint64 rowid);
    void VieheTallennettu();

private:
    QGridLayout* LuoPerustiedot();
    QGridLayout* LuoLisatiedot();
    void AsetaNappaimet();

    void TaytaListat();
    void TaytaViehelista(int valittava);

    /// Fills every field but the date.
    void Nayta(const TapahtumanSyote& syote);
    TapahtumanSyote Syote() const;

    /// Empties the fields but for the date; the lure and the thickness only with `Kaikki`.
    void TyhjennaKentat(bool Kaikki = false);

    /// Empty fields but for the date, the lure and the thickness, and the default species, for the next
    /// catch.
    void AloitaUusi();

    void CmdLisaaViehe_Click();
    void CmdUusi_Click();
    void CmdTallenna_Click();
    bool Kelpaako(const std::optional<TapahtumanSyote::Huomautus>& huomautus);
    bool VarmistaKpl(const TapahtumanSyote& syote);
    void LisaaKantaan(TapahtumanSyote syote);

    CEditT m_tapahtuma;
    TapahtumanSyote m_alussa; ///< what the fields showed of the stored catch; empty for a new one

    QWidget* m_Frame2;
    MaskedEdit* m_MaskKlo;
    MaskedEdit* m_MaskPvm; ///< hidden, and holding the trip's date, unless the trip has several
    MaskedEdit* m_MaskKpl;
    ComboBox* m_cmbKala;
    ComboBox* m_cmbViehe;
    MaskedEdit* m_MaskPaino;
    QCheckBox* m_CheckOtettu;
    MaskedEdit* m_MaskPituus;
    QMap<Taulu, ComboBox*> m_valinnaiset;
    MaskedEdit* m_MaskSiimanPaksuus;
    MaskedEdit* m_MaskKoord1;
    MaskedEdit* m_MaskKoord2;
    NotesEdit* m_txtMuuta;
};
