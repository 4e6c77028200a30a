#pragma once

#include "records/trip/Komentolista.h"
#include "records/trip/TauonTarkastus.h"

/// The trip dialog's list of breaks, with the commands that add, change and remove them.
class Taukolista : public Komentolista {
    Q_OBJECT

public:
    /// `lueAjat` gives the trip's span as it is typed at the moment.
    Taukolista(Yhteiset& yhteiset, Tyotaulut& tyotaulut, std::function<Aikasyote()> lueAjat);

    void Alku(int avain);

    /// Adds a break, once the trip's span is typed well enough.
    void CmdTauko_Click();

private:
    void PUPMuokkaaTaukoa_Click();
    void PUPPoistaTauko_Click();
    void AvaaTauko(const TmpTauko& tauko);
    void TaytaTaukoLista();

    Tyotaulut& m_tyotaulut;
    std::function<Aikasyote()> m_lueAjat;
    TauonReissu m_reissu; ///< with the span that was last found valid
};
