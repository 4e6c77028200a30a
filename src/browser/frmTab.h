#pragma once

#include "browser/OheistiedotSivu.h"
#include "browser/ReissutSivu.h"
#include "browser/TilastotSivu.h"
#include "browser/VieheetSivu.h"
#include "core/CToolBar.h"
#include "reports/TulostusSivu.h"

class HakuSivu;
class QTabWidget;

/// The browser window: the frame around the six tabs, alive for as long as one logbook is open. It keeps the
/// toolbar and the status texts in step with the current tab, and carries news from one tab to another. The
/// commands of the frame and of its tabs may throw.
class frmTab : public QWidget {
    Q_OBJECT

public:
    /// Reads nothing of the logbook: connect the signals, then call Form_Load().
    frmTab(Yhteiset& yhteiset, CToolBar& tyokalurivi, QWidget* parent = nullptr);

    /// Shows the latest trip. It tells the user of its failures, and never throws.
    void Form_Load();

    ReissutSivu& Reissut() const { return *m_reissut; }
    VieheetSivu& Vieheet() const { return *m_vieheet; }
    OheistiedotSivu& Oheistiedot() const { return *m_oheistiedot; }
    TilastotSivu& Tilastot() const { return *m_tilastot; }
    TulostusSivu& Tulostus() const { return *m_tulostus; }

    Valilehti NykyinenValilehti() const;
    void ValitseValilehti(Valilehti valilehti);

    /// These act on the current tab.
    void Paivita();
    void TulostaValittu();
    void Kohdista();

    /// Goes to the printing tab with the current tab's report, unless the tab has none to give.
    void Tulosta();

    /// Takes the grids' text colours from the settings.
    void AsetaGridienVarit();

    /// Goes to a trip on the trips tab: the one with the key, or the first one that starts on the day.
    void NaytaValittuReissu(int avain);
    void NaytaValittuReissu(DateTime pvm);

signals:
    void ValilehtiVaihtui();

    /// A trip was stored or deleted, so the span of the trips may have changed.
    void ReissutMuuttuivat();

    // What answers these three destroys the browser, so it must wait for the handler to return.

    /// The user has confirmed quitting.
    void LopetusPyydetty();

    /// A column could not be sorted: the logbook is to be compacted without a question.
    void TiivistysPyydetty();

    /// The trips could not be read because of the logbook's sort order, which is to be repaired.
    void KorjausPyydetty(const Error& virhe);

protected:
    void showEvent(QShowEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void KytkeSivut();
    void KytkeHaku();
    void KytkeNappaimet();
    void Tab1_Click();
    void PaivitaTyokalurivi();
    void NaytaRaportti(Raportti raportti);
    void KysyLopetus();

    /// Null on a tab that is not a Sivu, such as the printing tab.
    Sivu* NykyinenSivu() const;

    Yhteiset& m_yhteiset;
    CToolBar& m_tyokalurivi;
    QTabWidget* m_valilehdet;
    ReissutSivu* m_reissut;
    VieheetSivu* m_vieheet;
    OheistiedotSivu* m_oheistiedot;
    TilastotSivu* m_tilastot;
    HakuSivu* m_haku;
    TulostusSivu* m_tulostus;
};
