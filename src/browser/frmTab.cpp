/*
 * Holds the six tabs and passes the commands of the window, the toolbar and the shortcuts to the
 * open one. Pages that are a Sivu are reached through NykyinenSivu(); the printing tab is not one
 * and is handled by itself. A report goes from the page's TeeRaportti() or a signal through
 * NaytaRaportti() to the printing tab. Changes on one list page make the other list pages
 * outdated, and a change of tab runs Tab1_Click(), which refreshes the surroundings before the
 * page's Avaa().
 */
#include "browser/frmTab.h"

#include "browser/Apurit.h"
#include "browser/search/HakuSivu.h"
#include "core/ModDateTime.h"
#include "platform/Controls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

frmTab::frmTab(Yhteiset& yhteiset, CToolBar& tyokalurivi, QWidget* parent)
    : QWidget(parent),
      m_yhteiset(yhteiset),
      m_tyokalurivi(tyokalurivi),
      m_valilehdet(control<QTabWidget>("Tab1")),
      m_reissut(new ReissutSivu(yhteiset)),
      m_vieheet(new VieheetSivu(yhteiset)),
      m_oheistiedot(new OheistiedotSivu(yhteiset)),
      m_tilastot(new TilastotSivu(yhteiset)),
      m_haku(new HakuSivu(yhteiset)),
      m_tulostus(new TulostusSivu(yhteiset))
{
    setObjectName("frmTab");
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, toPixels(30), 0, 0);
    asettelu->addWidget(m_valilehdet);

    m_valilehdet->tabBar()->setFont(designFont(yhteiset.PienetFontit ? 9 : 8, QFont::Bold));
    // The order must follow Valilehti, as NykyinenValilehti() takes the index + 1: the first tab
    // is 1 and the printing tab, the sixth, is 6. addTab() also takes over the pages, which were
    // made without a parent.
    m_valilehdet->addTab(m_reissut, "&Reissut");
    m_valilehdet->addTab(m_vieheet, "&Vieheet");
    m_valilehdet->addTab(m_oheistiedot, "&Oheistiedot ");
    m_valilehdet->addTab(m_tilastot, "&Tilastot");
    m_valilehdet->addTab(m_haku, "&Haku");
    m_valilehdet->addTab(m_tulostus, "T&ulostus");

    // Connected after the tabs are added, for the first addTab() changes the current index and
    // would run Tab1_Click() during construction.
    yhteiset.Kytke(m_valilehdet, &QTabWidget::currentChanged, this, &frmTab::Tab1_Click);
    KytkeSivut();
    KytkeHaku();
    KytkeNappaimet();
    AsetaGridienVarit();
}

void frmTab::Form_Load()
{
    if (!m_yhteiset.Tietokanta.isOpen())
        return;
    m_yhteiset.paneeliTekstit.PalautaStatusBar(NykyinenValilehti());
    guarded(m_yhteiset.dialogit, [this] { m_reissut->NaytaViimeisinReissu(); });
    // Comes after the trip is shown, since the edit buttons depend on whether the list has rows.
    PaivitaTyokalurivi();
    Kohdista();
}

Valilehti frmTab::NykyinenValilehti() const
{
    return Valilehti(m_valilehdet->currentIndex() + 1);
}

void frmTab::ValitseValilehti(Valilehti valilehti)
{
    m_valilehdet->setCurrentIndex(int(valilehti) - 1);
}

void frmTab::Paivita()
{
    if (Sivu* sivu = NykyinenSivu())
        sivu->Paivita();
    else if (NykyinenValilehti() == Valilehti::Tulostus)
        m_tulostus->PaivitaRaportti();
}

void frmTab::TulostaValittu()
{
    if (NykyinenValilehti() == Valilehti::Tulostus)
        m_tulostus->TulostaValittu();
    else
        Tulosta();
}

void frmTab::Kohdista()
{
    if (Sivu* sivu = NykyinenSivu())
        sivu->Kohdista();
    else if (NykyinenValilehti() == Valilehti::Tulostus)
        m_tulostus->setFocus();
}

void frmTab::AsetaGridienVarit()
{
    const auto& varit = m_yhteiset.asetukset.TekstiVarit;
    m_reissut->Luettelo().AsetaTekstinVari(varit[Asetukset::Reissut]);
    m_reissut->Tapahtumat().Luettelo().AsetaTekstinVari(varit[Asetukset::Tietueet]);
    m_vieheet->Luettelo().AsetaTekstinVari(varit[Asetukset::Vieheet]);
    m_oheistiedot->Luettelo().AsetaTekstinVari(varit[Asetukset::Oheistiedot]);
    m_haku->AsetaTekstinVari();
}

void frmTab::NaytaValittuReissu(int avain)
{
    // The tab is changed first, because arriving on it runs its Avaa(); the trip asked for is
    // chosen after that.
    ValitseValilehti(Valilehti::Reissut);
    m_reissut->NaytaReissu(avain);
}

void frmTab::NaytaValittuReissu(DateTime pvm)
{
    const int avain = CReissut::PaivanEnsimmainen(m_yhteiset.Tietokanta, pvm);
    if (!avain)
        return m_yhteiset.dialogit.tell("Annetulla päivämäärällä ei löydy reissuja.");
    NaytaValittuReissu(avain);
    // The trip exists, but its row may be absent from the list, and then find() gives a negative
    // index.
    if (m_reissut->Luettelo().Rivit().find("Avain", avain) < 0)
        m_yhteiset.dialogit.tell("Tietokannasta ei löydy reissua päivälle " + PvmTekstiksi(pvm));
}

/// A tab gives up an access key that a menu has, for Qt would otherwise hand it to each in turn.
void frmTab::showEvent(QShowEvent* tapahtuma)
{
    QWidget::showEvent(tapahtuma);
    // Looked up on show and not in the constructor, when this widget may not yet lie in the window
    // that has the menu bar.
    const auto* valikot = window()->findChild<QMenuBar*>();
    if (!valikot)
        return;
    for (const QAction* valikko : valikot->actions()) {
        for (int i = 0; i < m_valilehdet->count(); ++i) {
            // With a menu on Alt+T, "&Tilastot" becomes "Tilastot". A second show changes nothing
            // more, for the '&' is gone.
            if (QKeySequence::mnemonic(m_valilehdet->tabText(i)) == QKeySequence::mnemonic(valikko->text()))
                m_valilehdet->setTabText(i, m_valilehdet->tabText(i).remove('&'));
        }
    }
}

void frmTab::KytkeSivut()
{
    const std::array<Luettelosivu*, 3> luettelot = {m_reissut, m_vieheet, m_oheistiedot};
    for (Luettelosivu* sivu : luettelot) {
        connect(&sivu->Luettelo(), &CGrid::RiviVaihtui, this, &frmTab::PaivitaTyokalurivi);
        for (Luettelosivu* toinen : luettelot) {
            if (toinen != sivu)
                connect(sivu, &Luettelosivu::TiedotMuuttuivat, toinen, &Luettelosivu::Vanhenna);
        }
    }
    // Searches the whole tree below, so it finds the grids inside the pages too, but just those
    // that exist when this runs.
    for (const CGrid* ruudukko : findChildren<CGrid*>())
        connect(ruudukko, &CGrid::LajittelujarjestysViallinen, this, &frmTab::TiivistysPyydetty);

    connect(m_reissut, &ReissutSivu::ReissutMuuttuivat, this, &frmTab::ReissutMuuttuivat);
    connect(m_reissut, &ReissutSivu::KorjausPyydetty, this, &frmTab::KorjausPyydetty);
    m_yhteiset.Kytke(m_reissut, &ReissutSivu::TulostusPyydetty, this, &frmTab::Tulosta);
    connect(m_tilastot, &TilastotSivu::RaporttiValmis, this,
            [this](Raportti raportti) { NaytaRaportti(std::move(raportti)); });
}

void frmTab::KytkeHaku()
{
    const auto naytaTapahtumat = [this](Taulu taulu, int id) {
        // The search is set before the tab opens, so that the tab's Avaa() already finds it.
        m_haku->HakucomboonTieto(taulu, id);
        ValitseValilehti(Valilehti::Haku);
    };
    m_yhteiset.Kytke(m_vieheet, &VieheetSivu::NaytaVieheTapahtumat, this,
                     [naytaTapahtumat](int id) { naytaTapahtumat(Taulu::Vieheet, id); });
    m_yhteiset.Kytke(m_oheistiedot, &OheistiedotSivu::EtsiOheistietotiedot, this, naytaTapahtumat);
    m_yhteiset.Kytke(m_haku, &HakuSivu::ReissuValittu, this,
                     [this](int avain) { NaytaValittuReissu(avain); });
}

void frmTab::KytkeNappaimet()
{
    const auto nappain = [this](QKeyCombination yhdistelma, auto komento) {
        m_yhteiset.Kytke(new QShortcut(yhdistelma, this), &QShortcut::activated, this, komento);
    };
    const auto siirry = [this](int askel) {
        const int maara = m_valilehdet->count();
        // Adding the count keeps the remainder from going negative: with six tabs, one step back
        // from 0 is (0 - 1 + 6) % 6 = 5, and one step on from 5 is 0.
        m_valilehdet->setCurrentIndex((m_valilehdet->currentIndex() + askel + maara) % maara);
    };
    nappain(Qt::Key_Escape, &frmTab::KysyLopetus);
    // An open list or menu sits in a window of its own, which the shortcuts above do not see.
    qApp->installEventFilter(this);
    nappain(Qt::Key_F5, &frmTab::Paivita);
    nappain(Qt::CTRL | Qt::Key_Tab, [siirry] { siirry(1); });
    nappain(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, [siirry] { siirry(-1); });
}

bool frmTab::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Esc on an open list or menu closes only that. A list closes while Esc is still being matched against
    // the shortcuts, after which nothing would keep it from asking about quitting, so an open popup claims
    // the key before it closes.
    if (tapahtuma->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() &&
        static_cast<QKeyEvent*>(tapahtuma)->matches(QKeySequence::Cancel))
        tapahtuma->accept();
    // Accepting the override makes Qt deliver Esc as a plain key press instead of a shortcut. The
    // event is not swallowed, so the popup still gets the key and closes.
    return QWidget::eventFilter(kohde, tapahtuma);
}

void frmTab::Tab1_Click()
{
    m_yhteiset.paneeliTekstit.PalautaStatusBar(NykyinenValilehti());
    PaivitaTyokalurivi();
    emit ValilehtiVaihtui();

    // The arrow keys go on stepping through the tabs while the tab strip has the focus.
    if (!m_valilehdet->tabBar()->hasFocus())
        Kohdista();
    // Comes last, so that the status bar, the toolbar and the focus already fit the new tab if
    // Avaa() takes long or throws.
    if (Sivu* sivu = NykyinenSivu())
        sivu->Avaa();
}

void frmTab::PaivitaTyokalurivi()
{
    m_tyokalurivi.AsetaCurTab(NykyinenValilehti());
    // The edit buttons are set for list pages alone. The cast gives null for other pages, and also
    // for the null that stands for the printing tab.
    if (const auto* sivu = qobject_cast<Luettelosivu*>(NykyinenSivu()))
        m_tyokalurivi.EnabloiMuokkausButtonit(!sivu->Luettelo().Rivit().isEmpty());
}

void frmTab::Tulosta()
{
    Sivu* sivu = NykyinenSivu();
    // An empty result leaves the open tab as it is: the page has printed by itself, as the
    // statistics do, or has refused.
    if (auto raportti = sivu ? sivu->TeeRaportti() : std::nullopt)
        NaytaRaportti(std::move(*raportti));
}

/// The printing tab is shown first, so that the status bar shows the progress of a long report.
void frmTab::NaytaRaportti(Raportti raportti)
{
    ValitseValilehti(Valilehti::Tulostus);
    m_tulostus->Alku(std::move(raportti));
}

void frmTab::KysyLopetus()
{
    if (Vahvista(m_yhteiset.dialogit, "Haluatko poistua ohjelmasta?", "Sulje"))
        emit LopetusPyydetty();
}

Sivu* frmTab::NykyinenSivu() const
{
    return qobject_cast<Sivu*>(m_valilehdet->currentWidget());
}
