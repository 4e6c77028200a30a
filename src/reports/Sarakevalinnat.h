#pragma once

#include "reports/CTulostus.h"

#include <QGroupBox>
#include <array>

class QCheckBox;
class QSpinBox;

/// The printing tab's frame with a width and a check box for each column of the report.
class Sarakevalinnat : public QGroupBox {
    Q_OBJECT

public:
    Sarakevalinnat();

    void Aseta(const QList<CTulostus::Valinta>& valinnat);
    const QList<CTulostus::Valinta>& Valinnat() const { return m_valinnat; }

signals:
    /// The user changed a choice.
    void Muuttui();

private:
    struct Rivi {
        QSpinBox* VSSize;
        QCheckBox* chkFld;
    };

    void NaytaRivi(int sarake);
    void chkFld_Click(int sarake, bool mukana);
    void VSSize_Change(int sarake, int leveys);

    QList<CTulostus::Valinta> m_valinnat;
    std::array<Rivi, RaportinSarakeraja> m_rivit;
    std::array<QWidgetList, 2> m_otsikot; ///< of the left and the right half
};
