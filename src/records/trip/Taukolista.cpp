/*
 * Lists the breaks of the trip being edited and opens the break dialog to add or change one. The
 * breaks live in the working table; the list is only a view that is filled again after each dialog
 * or removal. The trip's own times are still being typed in the form, so they are fetched through
 * a callback when a command needs them. The last usable period is kept in m_reissu, for the break
 * dialog and for the wording of the rows.
 */
#include "records/trip/Taukolista.h"

#include "core/ModDateTime.h"
#include "records/trip/frmLisaaTauko.h"

namespace {

/// On a trip that runs over midnight, the times come with their days.
QString TaukoTekstiksi(const Aikajakso& tauko, const Aikajakso& reissu)
{
    // On one day a break reads as two times of day; otherwise each end gets its day and month in
    // front.
    if (dayOf(reissu.alku) == dayOf(reissu.loppu))
        return KloTekstiksi(tauko.alku) + " - " + KloTekstiksi(tauko.loppu);
    return formatDateTime(tauko.alku, u"d.M. hh:mm ") + formatDateTime(tauko.loppu, u"d.M. hh:mm");
}

} // namespace

Taukolista::Taukolista(Yhteiset& yhteiset, Tyotaulut& tyotaulut, std::function<Aikasyote()> lueAjat)
    : Komentolista(yhteiset, "PUPTauot", "TaukoLista"), m_tyotaulut(tyotaulut), m_lueAjat(std::move(lueAjat))
{
    setObjectName("ListTauot");
    setToolTip("Hiiren oikealla napilla voit muokata, poistaa tai lisätä taukoja.");

    const auto muokkaa = [this] { PUPMuokkaaTaukoa_Click(); };
    const auto poista = [this] { PUPPoistaTauko_Click(); };
    LisaaKomento("PUPLisaaTauko", "Lisää uusi tauko", Kohde::Lista, [this] { CmdTauko_Click(); });
    LisaaKomento("PUPMuokkaaTaukoa", "Muokkaa taukoa", Kohde::Rivi, muokkaa);
    LisaaKomento("PUPPoistaTauko", "Poista tauko", Kohde::Rivi, poista);
    // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both
    // are bound.
    AsetaNappain(Qt::Key_Return, muokkaa);
    AsetaNappain(Qt::Key_Enter, muokkaa);
    AsetaNappain(Qt::Key_Delete, poista);
    m_yhteiset.Kytke(this, &Taukolista::doubleClicked, this, muokkaa);
}

void Taukolista::Alku(int avain)
{
    // The period is taken from the form without a check here, so the form must have been filled
    // before this call.
    m_reissu = {avain, m_lueAjat().Jakso()};
    TaytaTaukoLista();
}

void Taukolista::CmdTauko_Click()
{
    const Aikasyote ajat = m_lueAjat();
    const QStringList viestit = TarkastaReissunAikaTauolle(ajat);
    for (const QString& viesti : viestit)
        m_yhteiset.dialogit.tell(viesti);
    // A new break needs trip times that pass the check. If they fail, the messages are shown and
    // the earlier period stays in use.
    if (viestit.isEmpty()) {
        m_reissu.aika = ajat.Jakso();
        AvaaTauko({});
    }
}

void Taukolista::PUPMuokkaaTaukoa_Click()
{
    // Without a selection this is 0 and the user has been told. The search below then finds
    // nothing, provided that no break has the ID 0.
    const int id = VaadiValinta("Valitse listalta muokattava tauko");
    const Aikasyote ajat = m_lueAjat();
    // Unlike adding, editing goes on when the typed times are unusable, with the last good period.
    if (TarkastaReissunAikaTauolle(ajat).isEmpty() && ajat.Jakso().alku < ajat.Jakso().loppu)
        m_reissu.aika = ajat.Jakso();

    // Held in a local variable because the break passed on below refers into it while the dialog
    // is open.
    const QList<TmpTauko> tauot = m_tyotaulut.HaeTauot();
    if (const auto tauko = std::ranges::find(tauot, id, &TmpTauko::id); tauko != tauot.end())
        AvaaTauko(*tauko);
}

void Taukolista::PUPPoistaTauko_Click()
{
    if (const int id = VaadiValinta("Valitse listalta poistettava tauko")) {
        m_tyotaulut.PoistaTmpTauko(id);
        TaytaTaukoLista();
    }
}

void Taukolista::AvaaTauko(const TmpTauko& tauko)
{
    frmLisaaTauko lomake(m_yhteiset, m_tyotaulut, window());
    lomake.Alku(m_reissu, tauko);
    lomake.exec();
    // Done whatever the dialog's result, which also rewrites the rows for a changed trip period:
    // once the trip runs over midnight, they gain their days.
    TaytaTaukoLista();
}

void Taukolista::TaytaTaukoLista()
{
    Lista rivit;
    for (const TmpTauko& tauko : m_tyotaulut.HaeTauot())
        rivit.append({TaukoTekstiksi(tauko.aika, m_reissu.aika), tauko.id});
    Nayta(rivit);
}
