#pragma once

#include "core/PaneeliTekstit.h"

#include <QStatusBar>

class QLabel;

/// The main window's status bar, whose four panels show the current tab's texts.
class Tilarivi : public QStatusBar {
    Q_OBJECT

public:
    explicit Tilarivi(const PaneeliTekstit& tekstit);

signals:
    /// Panels count from 1.
    void PanelClick(int paneeli);

protected:
    void mouseReleaseEvent(QMouseEvent* hiiri) override;

private:
    void Nayta(const PaneeliTekstit::Tekstit& tekstit);

    std::array<QLabel*, 4> m_paneelit;
};
