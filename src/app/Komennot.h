#pragma once

#include "app/Tiivistys.h"
#include "core/CToolBar.h"

class frmTab;
class Valikot;

/// What the main window's menus, toolbar buttons and status panels do. Most of it is handed on, to the file
/// commands or to a tab of the browser.
class Komennot : public QObject {
public:
    Komennot(Yhteiset& yhteiset, QWidget& ikkuna, Kantakomennot& kanta, Tiivistys& tiivistys);

    void TaytaValikot(Valikot& valikot, CToolBar& tyokalurivi);

    void ToolBar_ButtonClick(CToolBar::Nappi nappi);
    void StatusBar_PanelClick(int paneeli);

    /// Null while no logbook is open.
    void AsetaSelain(frmTab* selain) { m_selain = selain; }

private:
    void Tiedostovalikko(Valikot& valikot);
    void Reissuvalikko(Valikot& valikot);
    void MuutSelaimenValikot(Valikot& valikot);
    void TyokalutJaOhje(Valikot& valikot);

    void Tietuekomento(CToolBar::Nappi nappi);
    void TulostaValittu();
    void mnuLisaaReissu_Click();
    void mnuEtsiReissu_Click();
    void mnuLisaaViehe_Click();
    void mnuLisaaOheistieto_Click();
    void mnuAsetukset_Click();
    void mnuHelpContents_Click();

    Yhteiset& m_yhteiset;
    QWidget& m_ikkuna;
    Kantakomennot& m_kanta;
    Tiivistys& m_tiivistys;
    frmTab* m_selain = nullptr;
};
