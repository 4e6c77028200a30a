#pragma once

#include "statistics/Tilastovalinta.h"

/// One bar of a statistic.
struct Tilastorivi {
    QString nimi;
    double aika = 0;     ///< fishing hours, breaks taken off
    double vapaAika = 0; ///< the same times the rods of each trip
    qint64 saaliit = 0;
};

/// A statistic computed. Its rows are the bars in their order.
struct Tilasto {
    QList<Tilastorivi> rivit;

    /// Nothing to draw: the bars have no values and no labels, and the statistic is not printed.
    bool tyhja = false;

    double tyhjatAjat = 0;       ///< fishing hours of the trips without a value of the condition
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
    struct Ehdot;

    /// The rows of the condition with their hours. Empty when no trip meets the criteria.
    QList<Tilastorivi> LaskeAjat(Tilasto& tilasto, std::map<double, int>& rivinAvain) const;
    void LaskeKellonaikaAjat(QList<Tilastorivi>& rivit) const;

    /// Writes the counts of the catches that the filter keeps into the rows; false when no catch was counted.
    bool LaskeSaaliit(Tilasto& tilasto, const std::map<double, int>& rivinAvain, const Ehdot& saaliit) const;
    void LaskeTapahtumaTilasto(Tilasto& tilasto) const;
    qint64 LaskeLiittyvatSaaliit() const;

    Ehdot Reissuehdot() const;

    const Database& m_kanta;
    const Tilastovalinta& m_valinta;
};
