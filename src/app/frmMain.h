#pragma once

#include "app/Kantakomennot.h"
#include "app/Komennot.h"
#include "app/Tiivistys.h"

#include <QMainWindow>

/// The main window, which holds the browser while a logbook is open. Closing it ends the run: the logbook is
/// closed, and the settings and the window's placement are saved.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    /// The window begins without a logbook.
    explicit frmMain(Yhteiset& yhteiset);

    Kantakomennot& Kanta() { return m_kanta; }

    /// Null while no logbook is open.
    frmTab* Selain() const { return m_selain; }

    /// Brings the program to the front, as a second copy asks: the main window and the dialog open over it.
    void TuoEteen();

signals:
    void Suljettu();

    /// The program must end without closing this window, so that the settings of the run are not saved.
    void LopetaHeti();

protected:
    bool event(QEvent* tapahtuma) override;
    void closeEvent(QCloseEvent*) override;

private:
    void LataaSelain();
    void PoistaSelain();
    void SelaimenJalkeen(std::function<void()> tyo);
    void PaivitaMenu();
    void PaivitaOtsikko();

    Yhteiset& m_yhteiset;
    Kantakomennot m_kanta;
    Tiivistys m_tiivistys;
    Komennot m_komennot;
    CToolBar* m_tyokalurivi;
    Valikot* m_valikot;
    frmTab* m_selain = nullptr;
    bool m_kehystetty = false; ///< whether the window has been active, and so in its frame
};
