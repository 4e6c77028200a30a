#pragma once

#include "browser/CGrid.h"
#include "browser/Sivu.h"

/// A tab that lists records which can be added, edited and deleted. It reads its list when it is first
/// entered, and again on entering if the logbook has been changed elsewhere.
class Luettelosivu : public Sivu {
    Q_OBJECT

public:
    CGrid& Luettelo() const { return *m_luettelo; }

    void Avaa() override;
    void Paivita() override { NaytaLuettelo(); }
    void Kohdista() override { m_luettelo->setFocus(); }

    /// The names or counts of the list may no longer be true.
    void Vanhenna() { m_vanhentunut = true; }

signals:
    /// A command of this tab has written to the logbook.
    void TiedotMuuttuivat();

protected:
    Luettelosivu(Yhteiset& yhteiset, CGrid::Laji laji, QWidget* parent);

    /// The rows of the list, each with its key in the first column.
    virtual Result HaeRivit() = 0;

    /// HaeRivit() has failed, and the list has been emptied.
    virtual void IlmoitaLukuvirhe(const Error& virhe) = 0;

    /// Reads the list, and selects the record with that key or else the first.
    void NaytaLuettelo(int avain = 0);

    /// Reads the list, and keeps the user's order and place in it.
    void VirkistaLuettelo();

    /// The key of the selected record; 0 when the list is empty.
    int ValittuAvain() const;

    /// Runs a delete, which gives the message for the user if it is refused.
    void YritaPoistaa(const std::function<std::optional<QString>()>& poisto);

    CGrid* m_luettelo;

private:
    void LueLuettelo(const std::function<void(const Result&)>& nayta);

    bool m_vanhentunut = true;
};
