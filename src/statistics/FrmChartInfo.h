#pragma once

#include "statistics/CTilastot.h"

#include <QDialog>

class Registry;

/// What the explanation dialog tells of a bar: the criteria, the bar's condition and attribute, and its
/// hours, catches and rate as the kind has them. Lines end in LF.
QString ChartInfonTiedot(const Database& kanta, const Tilasto& tilasto, const Tilastovalinta& valinta,
                         int rivi);

/// The explanation of a statistic and of one of its bars. It stays open beside the chart, which refills it
/// when another bar is clicked.
class FrmChartInfo : public QDialog {
    Q_OBJECT

public:
    FrmChartInfo(Registry& rekisteri, QWidget* parent);

    void Alku(const Database& kanta, const Tilasto& tilasto, const Tilastovalinta& valinta, int rivi);

    /// Closing only hides the dialog, and keeps its place.
    void reject() override;

private:
    Registry& m_rekisteri;
    QLabel* m_selitys;
    QLabel* m_tiedot;
};
