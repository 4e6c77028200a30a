#pragma once

#include "core/Lomake.h"
#include "records/trip/Aikakentat.h"
#include "records/trip/TauonTarkastus.h"

/// The dialog that adds a break to the working table of a trip, or changes one there.
class frmLisaaTauko : public Lomake {
    Q_OBJECT

public:
    frmLisaaTauko(Yhteiset& yhteiset, Tyotaulut& tyotaulut, QWidget* parent);

    /// Fills the dialog for changing `tauko`, or without one for a new break.
    void Alku(const TauonReissu& reissu, const TmpTauko& tauko = {});

private:
    void Asettele();
    void AsetaTarkastukset();
    void CmdLisaa_Click();

    Tyotaulut& m_tyotaulut;
    Aikakentat m_ajat;
    QWidget* m_kehys = nullptr;
    TauonReissu m_reissu;
    int m_taukoID = 0;
};
