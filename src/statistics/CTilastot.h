#pragma once

#include "statistics/Tilastovalinta.h"

#include <chrono>

/// Fishing time counted without rounding, so that the totals come out exact. Halving a bin's time may leave
/// half a second.
using TarkkaAika = std::chrono::duration<qint64, std::ratio<1, 2>>;

/// One bar of a statistic.
struct Tilastorivi {
    QString nimi;
    double aika = 0;     ///< fishing hours, breaks taken off
    double vapaAika = 0; ///< the same times the rods of each trip
    qint64 saaliit = 0;
    TarkkaAika tarkkaAika{}; ///< `aika` exactly, which the totals add up
};

/// A statistic computed. Its rows are the bars in their order.
struct Tilasto {
    QList<Tilastorivi> rivit;

    /// Nothing to draw: the bars have no values and no labels, and the statistic is not printed.
    bool tyhja = false;

    /// An empty statistic without rows stands on the chart with as many bars as the one before it; otherwise
    /// it has five.
    bool edellisetPalkit = false;

    TarkkaAika tyhjatAjat{};     ///< fishing time of the trips without a value of the condition
    qint64 tyhjatSaaliit = 0;    ///< catches without a value of the condition, in kind 1
    qint64 liittyvatSaaliit = 0; ///< in kind 3, the catches of the trips that a row could hold
    Tiedontyyppi tiedonTyyppi = Tiedontyyppi::Ajankohta;

    QString otsikko; ///< the chart's title
    QString selitys; ///< what the statistic means
};

/// The statistics engine. It only reads the logbook, and its failures are thrown.
class CTilastot {
public:
    CTilastot(const Database& kanta, const Tilastovalinta& valinta) : m_kanta(kanta), m_valinta(valinta) {}

    Tilasto TeeTilasto() const;

private:
    const Database& m_kanta;
    const Tilastovalinta& m_valinta;
};
