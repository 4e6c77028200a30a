#pragma once

#include "core/Valilehti.h"

#include <QObject>
#include <array>
#include <map>

/// The texts of the status bar's four panels, kept for each tab. A tab writes its own at any time, and they
/// show while it is the current one.
class PaneeliTekstit : public QObject {
    Q_OBJECT

public:
    using Tekstit = std::array<QString, 4>;

    /// Panels count from 1.
    QString Teksti(Valilehti valilehti, int paneeli) const;
    void Aseta(Valilehti valilehti, int paneeli, const QString& teksti);
    void Aseta(Valilehti valilehti, const Tekstit& tekstit);

    /// Shows the tab's texts from now on.
    void PalautaStatusBar(Valilehti valilehti);

    /// Forgets the texts of every tab, as when their logbook closes.
    void TyhjennaStatusBar();

    Tekstit Nakyvat() const { return Rivi(m_nakyva); }

signals:
    void NakyvatMuuttuivat();

private:
    Tekstit Rivi(Valilehti valilehti) const;

    std::map<Valilehti, Tekstit> m_rivit;
    Valilehti m_nakyva = Valilehti::Reissut;
};
