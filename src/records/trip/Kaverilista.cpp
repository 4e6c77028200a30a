/*
 * Shows the companions on the trip as the working table holds them, and lets the user add or
 * remove them. Choosing in the picker adds one; the popup menu, Delete and a double click remove
 * the selected one. Both paths write to the working table first and then reload the list and the
 * picker from TaytaKaveritLista.
 */
#include "records/trip/Kaverilista.h"

#include "platform/Controls.h"

Kaverilista::Kaverilista(Yhteiset& yhteiset, Tyotaulut& tyotaulut)
    : Komentolista(yhteiset, "mnuKaverit", "KaveriLista"),
      m_tyotaulut(tyotaulut),
      m_valitsin(control<ComboBox>("cmbKaverit"))
{
    setObjectName("ListKaverit");
    setToolTip("Voit lisätä kaverin listalle \"Lisää Kaveri\"-napilla. Tuplaklikkauksella tai Delete-napilla "
               "voit poistaa kaverin listalta.");
    m_valitsin->hide();
    m_yhteiset.Kytke(m_valitsin, &ComboBox::activated, this, &Kaverilista::cmbKaverit_Click);

    const auto poista = [this] { PUPPoistaKaveri_Click(); };
    LisaaKomento("PUPLisaaKaveri", "Lisää kaveri reissulle", Kohde::Lista, [this] { CmdKaverit_Click(); });
    LisaaKomento("PUPPoistaKaveri", "Poista kaveri reissulta", Kohde::Rivi, poista);
    m_valikko->addSeparator();
    LisaaKomento("PUPLisaaKantaan", "Lisää kaveri tietokantaan", Kohde::Lista,
                 [this] { emit LisaaKantaan(); });
    AsetaNappain(Qt::Key_Delete, poista);
    m_yhteiset.Kytke(this, &Kaverilista::doubleClicked, this, poista);
}

void Kaverilista::CmdKaverit_Click()
{
    if (m_valitsin->count() == 0) {
        m_yhteiset.dialogit.tell("Tietokannasta ei löydy yhtään kaveria. Lisää uusi\n"
                                 "kaveri tietokantaan esim. Oheistieto-välilehdeltä.");
        return;
    }
    m_valitsin->show();
    m_valitsin->setFocus();
    m_valitsin->showPopup();
}

void Kaverilista::PiilotaValitsin()
{
    // The focus goes to the list before the picker is hidden, or Qt would hand it to some other
    // control. Taking the focus calls this method again through focusInEvent, but by then the
    // picker has lost it, so the nesting ends there.
    if (m_valitsin->hasFocus())
        setFocus();
    m_valitsin->hide();
}

bool Kaverilista::LisaaKaveri(int id)
{
    // A refusal leaves the list as it was and the picker open.
    if (!m_tyotaulut.LisaaTmpMKaverit(id)) {
        m_yhteiset.dialogit.tell(HaeNimiIDlla(m_yhteiset.Tietokanta, Taulu::Kaverit, id) +
                                 " on jo reissulla mukana.");
        return false;
    }
    TaytaKaveritLista();
    setFocus();
    // Needed when the list had the focus already, since setFocus() then brings no focusInEvent to
    // hide the picker.
    PiilotaValitsin();
    return true;
}

void Kaverilista::TaytaKaveritLista()
{
    Nayta(m_tyotaulut.HaeKaverit());
    TaytaLista(*m_valitsin, HaeLista(m_yhteiset.Tietokanta, Taulu::Kaverit));
}

void Kaverilista::focusInEvent(QFocusEvent* tapahtuma)
{
    Komentolista::focusInEvent(tapahtuma);
    PiilotaValitsin();
}

void Kaverilista::cmbKaverit_Click()
{
    // ID 0 is no choice. After a refused companion the picker drops down again for another try.
    if (m_valitsin->currentId() != 0 && !LisaaKaveri(m_valitsin->currentId()))
        m_valitsin->showPopup();
}

void Kaverilista::PUPPoistaKaveri_Click()
{
    if (const int id = VaadiValinta("Valitse listalta poistettava kaveri")) {
        m_tyotaulut.PoistaTmpMKaverit(id);
        TaytaKaveritLista();
    }
}
