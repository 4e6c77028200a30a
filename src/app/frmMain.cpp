#include "app/frmMain.h"

#include "app/Tilarivi.h"
#include "app/Valikot.h"
#include "browser/frmTab.h"
#include "core/ModDateTime.h"
#include "core/Sijoittelu.h"
#include "core/Tuote.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

/// Empty when there are no trips, or when they cannot be read, which the browser tells of.
QString ReissujenAikavali(const Database& kanta)
{
    try {
        const Value eka = kanta.scalar("SELECT min(ReissunAlku) FROM Reissut");
        const Value vika = kanta.scalar("SELECT max(ReissunLoppu) FROM Reissut");
        if (eka.isNull() || vika.isNull())
            return {};
        return " - Reissut ajalta " + PvmTekstiksi(eka.toDateTime()) + " - " +
               PvmTekstiksi(vika.toDateTime());
    } catch (const Error&) {
        return {};
    }
}

} // namespace

frmMain::frmMain(Yhteiset& yhteiset)
    : m_yhteiset(yhteiset),
      m_kanta(yhteiset, this),
      m_tiivistys(yhteiset, m_kanta),
      m_komennot(yhteiset, *this, m_kanta, m_tiivistys),
      m_tyokalurivi(new CToolBar(yhteiset.asetukset)),
      m_valikot(new Valikot(yhteiset))
{
    setObjectName("frmMain");
    setWindowTitle(Tuote::Nimi);
    m_komennot.TaytaValikot(*m_valikot, *m_tyokalurivi);
    setMenuBar(m_valikot);
    addToolBar(m_tyokalurivi);
    auto* tilarivi = new Tilarivi(yhteiset.paneeliTekstit);
    if (yhteiset.PienetFontit)
        tilarivi->setFont(designFont(8, QFont::Bold));
    setStatusBar(tilarivi);

    yhteiset.Kytke(m_tyokalurivi, &CToolBar::ButtonClick, &m_komennot, &Komennot::ToolBar_ButtonClick);
    yhteiset.Kytke(tilarivi, &Tilarivi::PanelClick, &m_komennot, &Komennot::StatusBar_PanelClick);
    yhteiset.Kytke(&m_kanta, &Kantakomennot::Avattu, this, &frmMain::LataaSelain);
    yhteiset.Kytke(&m_kanta, &Kantakomennot::Sulkeutuu, this, &frmMain::PoistaSelain);
    connect(&m_tiivistys, &Tiivistys::LopetaHeti, this, &frmMain::LopetaHeti);

    PaivitaMenu();
    PalautaIkkunanPaikka(yhteiset.rekisteri, *this, Paikka::SijaintiJaKoko);
}

void frmMain::TuoEteen()
{
    // Before the start-up has shown the main window, a dialog over it, such as the upgrade, may be the only
    // window of the program, and perhaps minimised.
    QWidget* dialogi = QApplication::activeModalWidget();
    if (isVisible()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
    }
    if (dialogi) {
        dialogi->setWindowState(dialogi->windowState() & ~Qt::WindowMinimized);
        dialogi->raise();
        dialogi->activateWindow();
    } else if (isVisible()) {
        activateWindow();
    }
}

/// The window is placed before the window manager has given it its frame, whose size is known only once the
/// window is shown. By its first activation it is, and the frame too is kept on the screen once the
/// activation is over, as a size asked for before the showing can overtake one set sooner.
bool frmMain::event(QEvent* tapahtuma)
{
    if (tapahtuma->type() == QEvent::WindowActivate && !std::exchange(m_kehystetty, true))
        QTimer::singleShot(0, this, [this] { PidaRuudulla(*this); });
    return QMainWindow::event(tapahtuma);
}

void frmMain::closeEvent(QCloseEvent*)
{
    m_kanta.SuljeKaikki(); // first, as the browser leaves its choices in the settings
    TallennaAsetukset(m_yhteiset.rekisteri, m_yhteiset.asetukset);
    TallennaIkkunanPaikka(m_yhteiset.rekisteri, *this, Paikka::SijaintiJaKoko);
    emit Suljettu();
}

void frmMain::LataaSelain()
{
    const QRect ennen = geometry();
    m_selain = new frmTab(m_yhteiset, *m_tyokalurivi);
    m_komennot.AsetaSelain(m_selain);
    setCentralWidget(m_selain);

    connect(m_selain, &frmTab::ValilehtiVaihtui, this, &frmMain::PaivitaMenu);
    connect(m_selain, &frmTab::ReissutMuuttuivat, this, &frmMain::PaivitaOtsikko);
    connect(m_selain, &frmTab::LopetusPyydetty, this, [this] { SelaimenJalkeen([this] { close(); }); });
    connect(m_selain, &frmTab::TiivistysPyydetty, this,
            [this] { SelaimenJalkeen([this] { m_tiivistys.TiivistaTietokanta(1); }); });
    connect(m_selain, &frmTab::KorjausPyydetty, this, [this](const Error& virhe) {
        SelaimenJalkeen([this, virhe] { m_tiivistys.KorjaaLajittelujarjestys(virhe); });
    });

    PaivitaMenu();
    PaivitaOtsikko();
    m_selain->Form_Load();
    // The browser needs more room than the empty window had, once its layout has been worked out.
    QTimer::singleShot(0, this, [this, ennen] { PidaRuudulla(*this, ennen); });
}

void frmMain::PoistaSelain()
{
    m_komennot.AsetaSelain(nullptr);
    delete std::exchange(m_selain, nullptr);
    m_yhteiset.paneeliTekstit.TyhjennaStatusBar();
    setWindowTitle(Tuote::Nimi);
    PaivitaMenu();
}

/// Runs work that destroys the browser once the handler now running has returned, unless that browser is gone
/// by then. A queued call alone would also run inside a message box that the handler shows; a deferred
/// deletion waits for the handler's own event loop.
void frmMain::SelaimenJalkeen(std::function<void()> tyo)
{
    auto* merkki = new QObject;
    const auto suorita = [pyytaja = QPointer(m_selain), tyo] {
        if (pyytaja)
            tyo();
    };
    m_yhteiset.Kytke(merkki, &QObject::destroyed, this, suorita, Qt::QueuedConnection);
    merkki->deleteLater();
}

void frmMain::PaivitaMenu()
{
    m_valikot->PaivitaMenu(m_selain ? std::optional(m_selain->NykyinenValilehti()) : std::nullopt);
}

void frmMain::PaivitaOtsikko()
{
    QString otsikko =
        QString(Tuote::Nimi) + " - " + m_yhteiset.KannanNimi + ReissujenAikavali(m_yhteiset.Tietokanta);
    setWindowTitle(otsikko.replace("[*]", "[*][*]")); // Qt takes a single one for its mark of unsaved changes
}
