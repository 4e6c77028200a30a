/*
 * Fills the menus and carries out what they, the toolbar and the status panels ask for. File
 * commands go to m_kanta and the rest mostly to a page of the browser in m_selain, which is null
 * while no logbook is open. Menu entries carry a condition, and several of their handlers use
 * m_selain unchecked on the strength of it; the paths that toolbar buttons and panels take test
 * the pointer first. The lambdas capture this and read m_selain at the click, so the menus can be
 * filled before there is a browser and stay valid when it is replaced.
 */
#include "app/Komennot.h"

#include "app/PaneelinSelitys.h"
#include "app/Valikot.h"
#include "app/frmAbout.h"
#include "app/frmEtsiReissu.h"
#include "app/frmOptions.h"
#include "browser/frmTab.h"

namespace {

using Nappi = CToolBar::Nappi;

// Conditions for menu entries. Where neither fits, a tab from Valilehti is passed in the same
// place.
constexpr Valikot::Aina Aina;
constexpr Valikot::KantaAuki KantaAuki;

} // namespace

Komennot::Komennot(Yhteiset& yhteiset, QWidget& ikkuna, Kantakomennot& kanta, Tiivistys& tiivistys)
    : m_yhteiset(yhteiset), m_ikkuna(ikkuna), m_kanta(kanta), m_tiivistys(tiivistys)
{
}

void Komennot::TaytaValikot(Valikot& valikot, CToolBar& tyokalurivi)
{
    Tiedostovalikko(valikot);

    valikot.Valikko("mnuNayta", "&Näytä");
    QAction* tekstit =
        valikot.Kohta("mnuTekstit", "Työkalurivin nappien tekstit", {}, Aina, [this, &tyokalurivi] {
            // The new state is the opposite of the stored setting and is not read from the check
            // mark: with captions on, the call is ShowCaptions(false).
            tyokalurivi.ShowCaptions(!m_yhteiset.asetukset.NappienTekstit);
        });
    tekstit->setCheckable(true);
    tekstit->setChecked(m_yhteiset.asetukset.NappienTekstit);

    Reissuvalikko(valikot);
    MuutSelaimenValikot(valikot);
    TyokalutJaOhje(valikot);
}

void Komennot::ToolBar_ButtonClick(Nappi nappi)
{
    switch (nappi) {
    case Nappi::Uusi:
        return m_kanta.LuoUusiKanta();
    case Nappi::Avaa:
        return m_kanta.AvaaKanta();
    case Nappi::Tulosta:
        return TulostaValittu();
    case Nappi::Lisaa:
    case Nappi::Muokkaa:
    case Nappi::Poista:
        return Tietuekomento(nappi);
    case Nappi::Paivita:
        if (m_selain)
            m_selain->Paivita();
        return;
    case Nappi::Asetukset:
        return mnuAsetukset_Click();
    case Nappi::Ohje:
        return mnuHelpContents_Click();
    // Closes the window, and so differs from the menu's mnuSulje, which closes the logbook and
    // leaves the window open.
    case Nappi::Sulje:
        m_ikkuna.close();
    }
}

void Komennot::StatusBar_PanelClick(int paneeli)
{
    if (!m_selain)
        return;
    const Valilehti valilehti = m_selain->NykyinenValilehti();
    // Trimmed, since PaneelinSelitys tests for an empty text and for a star at the very end. The
    // same text becomes the title of the box.
    const QString teksti = m_yhteiset.paneeliTekstit.Teksti(valilehti, paneeli).trimmed();
    const bool tapahtumienMukaan = m_selain->Tilastot().Valinta().laji == Tilastolaji::TapahtumienMukaan;
    const QString selitys = PaneelinSelitys(valilehti, paneeli, teksti, tapahtumienMukaan);
    // An empty explanation means that the panel has none, and the click passes without a message.
    if (!selitys.isEmpty())
        m_yhteiset.dialogit.ask({.text = selitys, .title = teksti});
}

void Komennot::Tiedostovalikko(Valikot& valikot)
{
    valikot.Valikko("mnuFile", "&Tiedosto");
    valikot.Kohta("mnuFileNew", "&Uusi", "Ctrl+U", Aina, [this] { m_kanta.LuoUusiKanta(); });
    valikot.Kohta("mnuFileOpen", "&Avaa", "Ctrl+A", Aina, [this] { m_kanta.AvaaKanta(); });
    valikot.Kohta("mnuSulje", "&Sulje", "Ctrl+S", KantaAuki, [this] { m_kanta.SuljeKanta(); });
    valikot.Erotin();
    // Needs no open logbook, as TulostaValittu does nothing without a browser.
    valikot.Kohta("mnuTulosta", "&Tulosta", "Ctrl+P", Aina, [this] { TulostaValittu(); });
    valikot.Erotin();
    valikot.Kohta("mnuLopeta", "&Lopeta", {}, Aina, [this] { m_ikkuna.close(); });
}

void Komennot::Reissuvalikko(Valikot& valikot)
{
    using enum Valilehti;
    valikot.Valikko("mnuReissut", "&Reissut", KantaAuki);
    // Adding needs just an open logbook, because the handler turns to the trips tab first. Editing
    // and deleting act on the page as it stands, so they are tied to its tab.
    valikot.Kohta("mnuLisaaReissu", "Lisää uusi reissu ", "F6", KantaAuki,
                  [this] { mnuLisaaReissu_Click(); });
    valikot.Kohta("mnuMuokkaaReissua", "Muokkaa reissua", "F7", Reissut,
                  [this] { m_selain->Reissut().MuokkaaReissua(); });
    valikot.Kohta("mnuPoistaReissu", "Poista Reissu", "F8", Reissut,
                  [this] { m_selain->Reissut().PoistaReissu(); });
    valikot.Erotin();
    // Adding an event does not change the tab, unlike adding a trip, so it too is tied to Reissut.
    valikot.Kohta("mnuLisaaTapahtuma", "Lisää uusi tapahtuma", "Ctrl+F6", Reissut,
                  [this] { m_selain->Reissut().Tapahtumat().LisaaTietue(); });
    valikot.Kohta("mnuMuokkaaTapahtumaa", "Muokkaa tapahtumaa", "Ctrl+F7", Reissut,
                  [this] { m_selain->Reissut().Tapahtumat().MuokkaaTietuetta(); });
    valikot.Kohta("mnuPoistaTapahtuma", "Poista tapahtuma", "Ctrl+F8", Reissut,
                  [this] { m_selain->Reissut().Tapahtumat().PoistaTietue(); });
    valikot.Erotin();
    valikot.Kohta("mnuEtsiReissu", "Etsi reissu", "F3", KantaAuki, [this] { mnuEtsiReissu_Click(); });
}

void Komennot::MuutSelaimenValikot(Valikot& valikot)
{
    using enum Valilehti;
    valikot.Valikko("mnuVieheet", "&Vieheet", KantaAuki);
    valikot.Kohta("mnuLisaaViehe", "Lisää uusi viehe", "Shift+F6", KantaAuki,
                  [this] { mnuLisaaViehe_Click(); });
    valikot.Kohta("mnuMuokkaaViehetta", "Muokkaa viehettä", "Shift+F7", Vieheet,
                  [this] { m_selain->Vieheet().MuokkaaViehetta(); });
    valikot.Kohta("mnuPoistaViehe", "Poista viehe", "Shift+F8", Vieheet,
                  [this] { m_selain->Vieheet().PoistaViehe(); });

    valikot.Valikko("mnuOheistiedot", "O&heistiedot", KantaAuki);
    // Open on the other tabs as well, where the handler answers with instructions instead of
    // adding.
    valikot.Kohta("mnuLisaaOheistieto", "Lisää uusi oheistieto", "Ctrl+Shift+F6", KantaAuki,
                  [this] { mnuLisaaOheistieto_Click(); });
    valikot.Kohta("mnuMuokkaaOheistietoa", "Muokkaa oheistietoa", "Ctrl+Shift+F7", Oheistiedot,
                  [this] { m_selain->Oheistiedot().MuokkaaOheistietoa(); });
    valikot.Kohta("mnuPoistaOheistieto", "Poista oheistieto", "Ctrl+Shift+F8", Oheistiedot,
                  [this] { m_selain->Oheistiedot().PoistaOheistieto(); });

    valikot.Valikko("mnuTilastot", "T&ilastot", KantaAuki);
    valikot.Kohta("mnuNaytaLukuina", "Näytä tilasto lukuina", "Ctrl+F11", Tilastot,
                  [this] { m_selain->Tilastot().NaytaLukuina(); });
    valikot.Kohta("mnuTallennaKuva", "Tallenna kuva", "Ctrl+F12", Tilastot,
                  [this] { m_selain->Tilastot().TallennaKuva(); });
}

void Komennot::TyokalutJaOhje(Valikot& valikot)
{
    valikot.Valikko("mnuTyokalut", "T&yökalut");
    valikot.Kohta("mnuTiivistaTietokanta", "Tiivistä tietokanta", {}, KantaAuki,
                  [this] { m_tiivistys.TiivistaTietokanta(); });
    valikot.Erotin();
    valikot.Kohta("mnuAsetukset", "&Asetukset...", "F12", Aina, [this] { mnuAsetukset_Click(); });

    valikot.Valikko("mnuHelp", "&Ohje");
    valikot.Kohta("mnuHelpContents", "&Ohje", "F1", Aina, [this] { mnuHelpContents_Click(); });
    valikot.Erotin();
    valikot.Kohta("mnuHelpAbout", "Tietoja...", {}, Aina,
                  [this] { frmAbout(m_yhteiset.dialogit, &m_ikkuna).exec(); });
}

/// Adds, edits or deletes a record of the kind that the current tab lists.
void Komennot::Tietuekomento(Nappi nappi)
{
    if (!m_selain)
        return;
    // Picks one of three member functions and calls it on the page. Whatever is neither Lisaa nor
    // Muokkaa counts as a deletion, so no other button may be sent here. Muokkaa on the Vieheet
    // tab, for example, runs MuokkaaViehetta.
    const auto suorita = [nappi](auto& sivu, auto lisaa, auto muokkaa, auto poista) {
        std::invoke(nappi == Nappi::Lisaa ? lisaa : nappi == Nappi::Muokkaa ? muokkaa : poista, sivu);
    };
    switch (m_selain->NykyinenValilehti()) {
    case Valilehti::Reissut:
        return suorita(m_selain->Reissut(), &ReissutSivu::LisaaReissu, &ReissutSivu::MuokkaaReissua,
                       &ReissutSivu::PoistaReissu);
    case Valilehti::Vieheet:
        return suorita(m_selain->Vieheet(), &VieheetSivu::LisaaViehe, &VieheetSivu::MuokkaaViehetta,
                       &VieheetSivu::PoistaViehe);
    case Valilehti::Oheistiedot:
        return suorita(m_selain->Oheistiedot(), &OheistiedotSivu::LisaaOheistieto,
                       &OheistiedotSivu::MuokkaaOheistietoa, &OheistiedotSivu::PoistaOheistieto);
    // On the remaining tabs, such as Tilastot, the three buttons do nothing.
    default:
        return;
    }
}

void Komennot::TulostaValittu()
{
    if (m_selain)
        m_selain->TulostaValittu();
}

void Komennot::mnuLisaaReissu_Click()
{
    m_selain->ValitseValilehti(Valilehti::Reissut);
    m_selain->Reissut().LisaaReissu();
}

void Komennot::mnuEtsiReissu_Click()
{
    // The dialog is a temporary and is destroyed before the browser moves. Without a date the view
    // stays where it is.
    if (const auto pvm = frmEtsiReissu(m_yhteiset, &m_ikkuna).KysyPvm())
        m_selain->NaytaValittuReissu(*pvm);
}

void Komennot::mnuLisaaViehe_Click()
{
    m_selain->ValitseValilehti(Valilehti::Vieheet);
    m_selain->Vieheet().LisaaViehe();
}

void Komennot::mnuLisaaOheistieto_Click()
{
    // The new entry goes into the topic group chosen on the page, so the command does not change
    // tabs by itself; the user has to choose the group first.
    if (m_selain->NykyinenValilehti() == Valilehti::Oheistiedot)
        m_selain->Oheistiedot().LisaaOheistieto();
    else
        m_yhteiset.dialogit.tell("Valitse ensin Oheistiedot-välilehti, ja sen jälkeen \n"
                                 "aiheryhmä johon haluat lisätä uuden tiedon.");
}

void Komennot::mnuAsetukset_Click()
{
    frmOptions asetukset(m_yhteiset, &m_ikkuna);
    if (m_selain) {
        if (m_selain->NykyinenValilehti() != Valilehti::Oheistiedot)
            m_selain->Kohdista();
        // Must come before exec(), which does not return until the dialog is closed; a connection
        // made later would miss Hyvaksytty. Without a browser there is no receiver, and the dialog
        // runs unconnected.
        m_yhteiset.Kytke(&asetukset, &frmOptions::Hyvaksytty, m_selain, &frmTab::AsetaGridienVarit);
    }
    asetukset.exec();
}

void Komennot::mnuHelpContents_Click()
{
    m_yhteiset.dialogit.showHelp(Dialogs::HelpContents);
}
