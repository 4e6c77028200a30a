#pragma once

#include "app/Kantakomennot.h"
#include "app/Tiivistys.h"
#include "core/CToolBar.h"

#include <QMainWindow>

class Valikot;

/// The main window. It holds the browser while a logbook is open, and routes the menus and the toolbar to it.
/// Closing the window ends the run: the settings and the placement are saved and the logbook is closed.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(Yhteiset& yhteiset);

    Kantakomennot& Kanta() { return m_kanta; }

    void TuoEteen();

signals:
    void Suljettu();

    /// The program must end without closing this window, so that nothing of the run is saved.
    void LopetaHeti();

protected:
    void closeEvent(QCloseEvent* tapahtuma) override;

private:
    Yhteiset& m_yhteiset;
    Kantakomennot m_kanta;
    Tiivistys m_tiivistys;
    CToolBar* m_toolBar;
    Valikot* m_valikot;
};
