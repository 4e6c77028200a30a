/*
 * Reads a tab's list through the subclass's HaeRivit() and shows it in the grid, either afresh or
 * in the user's order and place. LueLuettelo() does the reading for both, and empties the grid
 * before it reports an error.
 */
#include "browser/Luettelosivu.h"

#include "platform/Busy.h"

Luettelosivu::Luettelosivu(Yhteiset& yhteiset, CGrid::Laji laji, QWidget* parent)
    : Sivu(yhteiset, parent), m_luettelo(new CGrid(yhteiset, laji))
{
}

void Luettelosivu::Avaa()
{
    if (m_vanhentunut)
        VirkistaLuettelo();
}

void Luettelosivu::NaytaLuettelo(int avain)
{
    LueLuettelo(
        [&](const Result& rivit) { m_luettelo->Nayta(rivit, rivit.find(rivit.columns().first(), avain)); });
}

void Luettelosivu::VirkistaLuettelo()
{
    LueLuettelo([this](const Result& rivit) { m_luettelo->Virkista(rivit, rivit.columns().first()); });
}

int Luettelosivu::ValittuAvain() const
{
    const auto rivi = m_luettelo->Nykyinen();
    return rivi ? (*rivi)[0].toInt() : 0;
}

void Luettelosivu::YritaPoistaa(const std::function<std::optional<QString>()>& poisto)
{
    try {
        // A returned message means that the delete was refused, so the list is neither read again
        // nor reported as changed.
        if (const auto este = poisto())
            return m_yhteiset.dialogit.tell(*este);
    } catch (const Error& virhe) {
        return m_yhteiset.dialogit.tell("Error:" + virhe.text());
    }
    VirkistaLuettelo();
    emit TiedotMuuttuivat();
}

void Luettelosivu::LueLuettelo(const std::function<void(const Result&)>& nayta)
{
    try {
        const Hourglass tiimalasi;
        nayta(HaeRivit());
        // Cleared only after success, so a failed read is tried again when the tab is next
        // entered.
        m_vanhentunut = false;
    } catch (const Error& virhe) {
        m_luettelo->Nayta({});
        IlmoitaLukuvirhe(virhe);
    }
}
