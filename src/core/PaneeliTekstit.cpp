/*
 * Keeps a row of four texts for each tab and signals when the visible row may have changed;
 * listeners then read it with Nakyvat().
 */
#include "core/PaneeliTekstit.h"

QString PaneeliTekstit::Teksti(Valilehti valilehti, int paneeli) const
{
    // at() throws for a panel outside 1 to 4.
    return Rivi(valilehti).at(paneeli - 1);
}

void PaneeliTekstit::Aseta(Valilehti valilehti, int paneeli, const QString& teksti)
{
    Tekstit tekstit = Rivi(valilehti);
    tekstit.at(paneeli - 1) = teksti;
    Aseta(valilehti, tekstit);
}

void PaneeliTekstit::Aseta(Valilehti valilehti, const Tekstit& tekstit)
{
    m_rivit[valilehti] = tekstit;
    if (valilehti == m_nakyva)
        emit NakyvatMuuttuivat();
}

void PaneeliTekstit::PalautaStatusBar(Valilehti valilehti)
{
    m_nakyva = valilehti;
    emit NakyvatMuuttuivat();
}

void PaneeliTekstit::TyhjennaStatusBar()
{
    m_rivit.clear();
    emit NakyvatMuuttuivat();
}

PaneeliTekstit::Tekstit PaneeliTekstit::Rivi(Valilehti valilehti) const
{
    const auto rivi = m_rivit.find(valilehti);
    // A tab without a row reads as four empty texts, and reading adds none.
    return rivi == m_rivit.end() ? Tekstit() : rivi->second;
}
