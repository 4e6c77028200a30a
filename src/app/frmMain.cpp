#include "app/frmMain.h"

#include "app/Tilarivi.h"
#include "app/Valikot.h"
#include "core/Sijoittelu.h"
#include "core/Tuote.h"

#include <QApplication>

frmMain::frmMain(Yhteiset& yhteiset)
    : m_yhteiset(yhteiset),
      m_kanta(yhteiset, this),
      m_tiivistys(yhteiset, m_kanta),
      m_toolBar(new CToolBar(yhteiset.asetukset)),
      m_valikot(new Valikot(yhteiset))
{
    setObjectName("frmMain");
    setWindowTitle(Tuote::Nimi);
    setMenuBar(m_valikot);
    addToolBar(m_toolBar);
    setStatusBar(new Tilarivi(yhteiset.paneeliTekstit));
    PalautaIkkunanPaikka(yhteiset.rekisteri, *this, Paikka::SijaintiJaKoko);
}

void frmMain::TuoEteen()
{
    if (!isVisible())
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    QWidget* dialogi = QApplication::activeModalWidget();
    (dialogi ? dialogi : this)->activateWindow();
}

void frmMain::closeEvent(QCloseEvent*)
{
    m_kanta.SuljeKaikki();
    TallennaAsetukset(m_yhteiset.rekisteri, m_yhteiset.asetukset);
    TallennaIkkunanPaikka(m_yhteiset.rekisteri, *this, Paikka::SijaintiJaKoko);
    emit Suljettu();
}
