#pragma once

#include "statistics/CTilastot.h"

#include <QChartView>
#include <array>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QValueAxis;

/// The value that a bar shows: above 20 a whole number, otherwise two decimals.
double PyoristaArvo(double arvo);

/// Catches per hour, or per rod-hour when the rates are per rod; in kind 4 the count itself. 0 without
/// either.
double LaskeSyonti(const Tilastorivi& rivi, const Tilastovalinta& valinta);

/// The bar of the row, or none when it has no value to show.
std::optional<double> PalkinArvo(const Tilastorivi& rivi, const Tilastovalinta& valinta);

/// The gap between bars in widths of a bar.
double PalkkienVali(int riveja);

/// The labels of the bars, each cut to the room that a bar has on a chart `leveys` twips wide.
QStringList RiviNimet(const Tilasto& tilasto, const Tilastovalinta& valinta, int leveys, int merkkiLeveys);

/// The texts of the status bar's first two panels.
std::array<QString, 2> TilaTekstit(const Tilasto& tilasto, const Tilastovalinta& valinta);

/// The bar chart of a statistic. It keeps the statistic that it shows. A bar is chosen by a click, or by the
/// arrow keys and Enter.
class CChart : public QChartView {
    Q_OBJECT

public:
    explicit CChart(QWidget* parent = nullptr);

    void Piirra(Tilasto tilasto, const Tilastovalinta& valinta);

    const Tilasto& NykyinenTilasto() const { return m_tilasto; }
    const Tilastovalinta& Valinta() const { return m_valinta; }

    /// The labels as they stand under the bars, and the values of the bars, 0 for a bar without one.
    QStringList Nimiot() const;
    QList<double> Arvot() const;

    /// The values above the bars as they are written, and whether they stand on end.
    QStringList ArvoTekstit() const;
    bool ArvotPystyssa() const;

    /// The chart as it is on screen.
    QImage Kuva();

signals:
    /// The user clicked the bar of a row, counted from 0.
    void Klikattu(int rivi);

protected:
    void resizeEvent(QResizeEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* tapahtuma) override;

private:
    void AsetaOtsikko();
    void PiirraRiviNimet();
    void SovitaArvot();
    void AsetaAsteikko(double alin, double ylin, double korkeus);

    /// The ticks of the value axis where the chart has room for them.
    static constexpr int Jakoviivoja = 5;

    Tilasto m_tilasto;
    Tilastovalinta m_valinta;
    int m_riveja = 0;
    int m_valittu = -1; ///< the bar that the arrow keys stand on
    double m_pienin = 0, m_suurin = 0;
    double m_asteikonKorkeus = -1; ///< the plot's height that the value axis was fitted to
    QBarCategoryAxis* m_luokat;
    QValueAxis* m_arvot;
    QBarSeries* m_sarja = nullptr;
    QBarSet* m_palkit = nullptr;
};
