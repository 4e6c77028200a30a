#pragma once

#include "platform/ComboBox.h"
#include "records/trip/Komentolista.h"
#include "records/trip/Tyotaulut.h"

/// The trip dialog's list of companions, with the picker that adds one and the command that removes one.
class Kaverilista : public Komentolista {
    Q_OBJECT

public:
    Kaverilista(Yhteiset& yhteiset, Tyotaulut& tyotaulut);

    /// The picker is a control of its own, which the dialog lays over the list.
    ComboBox* Valitsin() const { return m_valitsin; }

    /// Opens the picker, which offers every companion of the logbook.
    void CmdKaverit_Click();
    void PiilotaValitsin();

    /// Adds the companion to the trip; if they are on it already, says so and gives false.
    bool LisaaKaveri(int id);

    /// Reads the list and the picker again.
    void TaytaKaveritLista();

signals:
    /// The user wants to add a companion to the logbook.
    void LisaaKantaan();

protected:
    void focusInEvent(QFocusEvent* tapahtuma) override;

private:
    void cmbKaverit_Click();
    void PUPPoistaKaveri_Click();

    Tyotaulut& m_tyotaulut;
    ComboBox* m_valitsin;
};
