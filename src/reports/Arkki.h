#pragma once

#include <QPageLayout>

constexpr int TwipejaPisteessa = 20;

/// An A4 sheet, and how much of a report it takes in the chosen font.
struct Arkki {
    QPageLayout::Orientation suunta = QPageLayout::Portrait;
    double fontti = 8; ///< the size of Courier New in points, one of RaportinFontit

    /// The printable width in twips.
    int PaperWidth() const { return suunta == QPageLayout::Portrait ? 10800 : 16000; }

    int MerkkejaRivilla() const { return MerkkejaLeveydella(PaperWidth()); }
    int RivejaSivulla() const;

    /// These two are in points.
    QMarginsF Reunukset() const;
    double Rivivali() const;

    /// What a printable area of another size takes; at least 1.
    int MerkkejaLeveydella(int twipit) const;
    int RivejaKorkeudella(double pisteet) const;
};
