/*
 * Shows one width box and one check box for each column of a report, in two halves side by side,
 * and keeps the choices made in them. All the controls are made once, in the constructor; Aseta
 * then shows as many as the report has columns and hides the rest. A change by the user is stored
 * in m_valinnat first and announced with Muuttui after that, so a listener that calls Valinnat
 * finds it there.
 */
#include "reports/Sarakevalinnat.h"

#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSpinBox>

namespace {

constexpr int RivejaPuoliskossa = RaportinSarakeraja / 2;

/// Adds a control that keeps its room while hidden, so that the tab is laid out alike for every report.
template <class Control>
Control* Sijoita(QGridLayout& ruudukko, Control* kontrolli, int rivi, int sarake, int sarakkeita = 1)
{
    QSizePolicy koko = kontrolli->sizePolicy();
    koko.setRetainSizeWhenHidden(true);
    kontrolli->setSizePolicy(koko);
    ruudukko.addWidget(kontrolli, rivi, sarake, 1, sarakkeita);
    return kontrolli;
}

} // namespace

Sarakevalinnat::Sarakevalinnat() : QGroupBox(" Näytettävät tiedot ")
{
    setObjectName("fraKentat");
    auto* ruudukko = new QGridLayout(this);
    ruudukko->setVerticalSpacing(1);
    ruudukko->setContentsMargins(6, 3, 6, 3);

    for (int puoli = 0; puoli < 2; ++puoli) {
        const QString paate = puoli == 0 ? "" : "2";
        auto* viiva = control<QFrame>("lineRaportit" + paate);
        viiva->setFrameStyle(int(QFrame::HLine) | QFrame::Sunken);
        m_otsikot[puoli] = {
            Sijoita(*ruudukko, control<QLabel>("lblKoko" + paate, {}, "Koko"), 0, 2 * puoli),
            Sijoita(*ruudukko, control<QLabel>("lblKentanNimi" + paate, {}, "Kentän nimi"), 0, 2 * puoli + 1),
            Sijoita(*ruudukko, viiva, 1, 2 * puoli, 2)};
        ruudukko->setColumnStretch(2 * puoli + 1, 1);
        ruudukko->setColumnMinimumWidth(2 * puoli + 1, toPixels(1800));
    }

    for (int i = 0; i < RaportinSarakeraja; ++i) {
        // Rows 0 and 1 hold the headings and the rule. With seven to a half, i = 9 lands in row 2
        // + 2 = 4 and grid column 2, under the number 10.
        const int rivi = 2 + i % RivejaPuoliskossa;
        const int sarake = 2 * (i / RivejaPuoliskossa);
        const QString numero = QString::number(i + 1);
        auto* leveys = Sijoita(*ruudukko, control<QSpinBox>("VSSize" + numero), rivi, sarake);
        auto* mukana = Sijoita(*ruudukko, control<QCheckBox>("chkFld" + numero), rivi, sarake + 1);
        // A typed width is reported when the typing is finished, not at each digit, since each
        // report of a change goes on to the listeners of Muuttui.
        leveys->setKeyboardTracking(false);
        connect(leveys, &QSpinBox::valueChanged, this, [this, i](int arvo) { VSSize_Change(i, arvo); });
        connect(mukana, &QCheckBox::toggled, this, [this, i](bool arvo) { chkFld_Click(i, arvo); });
        m_rivit[i] = {leveys, mukana};
    }
}

void Sarakevalinnat::Aseta(const QList<CTulostus::Valinta>& valinnat)
{
    // Filling the controls emits no Muuttui, so the caller has to refresh whatever depends on the
    // choices.
    m_valinnat = valinnat;
    for (int puoli = 0; puoli < 2; ++puoli) {
        for (QWidget* otsikko : m_otsikot[puoli])
            otsikko->setVisible(!valinnat.isEmpty() && valinnat.size() >= puoli * RivejaPuoliskossa);
    }
    for (int i = 0; i < RaportinSarakeraja; ++i) {
        const bool kaytossa = i < valinnat.size();
        m_rivit[i].VSSize->setVisible(kaytossa);
        m_rivit[i].chkFld->setVisible(kaytossa);
        if (kaytossa)
            NaytaRivi(i);
        else
            m_rivit[i].chkFld->setText({});
    }
}

void Sarakevalinnat::NaytaRivi(int sarake)
{
    const auto [leveys, mukana] = m_rivit[sarake];
    const CTulostus::Valinta& valinta = m_valinnat[sarake];
    // Without the blockers, showing 0 for a column left out would run VSSize_Change and overwrite
    // its stored width, which is to come back when the column is checked again.
    const QSignalBlocker leveysHiljaa(leveys);
    const QSignalBlocker mukanaHiljaa(mukana);
    mukana->setText(plainCaption(valinta.nimi));
    mukana->setChecked(valinta.mukana);
    leveys->setEnabled(valinta.mukana);
    // The limit goes first, because setValue cuts its value to the maximum in force, which may be
    // that of the report before.
    leveys->setMaximum(valinta.ylaraja);
    leveys->setValue(valinta.mukana ? valinta.leveys : 0);
}

void Sarakevalinnat::chkFld_Click(int sarake, bool mukana)
{
    m_valinnat[sarake].mukana = mukana;
    NaytaRivi(sarake);
    emit Muuttui();
}

void Sarakevalinnat::VSSize_Change(int sarake, int leveys)
{
    m_valinnat[sarake].leveys = leveys;
    emit Muuttui();
}
