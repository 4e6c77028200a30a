#pragma once

#include "browser/Sivu.h"
#include "core/Kriteerilista.h"
#include "statistics/CChart.h"

#include <QButtonGroup>

class FrmChartInfo;
class QGroupBox;
class QLabel;
class QRadioButton;

/// The statistics tab: the kind of statistic, the condition and the attribute that form or filter its bars,
/// the criteria, and the chart. Each choice of the user computes the statistic once and draws it.
class TilastotSivu : public Sivu {
    Q_OBJECT

public:
    explicit TilastotSivu(Yhteiset& yhteiset, QWidget* parent = nullptr);

    /// Fills a criteria list that has no entries, with "Kaikki" chosen, and computes the statistic.
    void Avaa() override;
    void Paivita() override;

    /// Prints the chart; the statistic as a report comes from NaytaLukuina().
    std::optional<Raportti> TeeRaportti() override;
    void Kohdista() override;

    /// The statistic as a table of numbers, handed on as a report; refused for an empty statistic.
    void NaytaLukuina();

    /// Saves the chart as a picture; refused for an empty statistic.
    void TallennaKuva();

    const Tilastovalinta& Valinta() const { return m_valinta; }
    CChart& Kaavio() const { return *m_chart; }

signals:
    void RaporttiValmis(Raportti raportti);

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    QLayout* TeeLajit();
    QGroupBox* TeeKriteerit();
    QGroupBox* TeeRyhma(const QString& nimi, const QString& otsikko, QButtonGroup& ryhma,
                        const QString& valinnat, int sarakkeessa, ComboBox*& valitsin);

    void OptionT_Click(int indeksi);
    void OptionOl_MouseDown(int indeksi);
    void OptionTap_MouseDown(int indeksi);
    void cmbOl_Click(int indeksi);
    void cmbTap_Click(int indeksi);
    void cmbVuosi_Click();
    void CmbVesisto_Click();
    void Chart_PointSelected(int rivi);

    void ResetoiOptionOlit();
    void ResetoiOptionTapit();
    void PiilotaArvoValitsimet();
    void NaytaValitsin(ComboBox& valitsin, QAbstractButton& valinta, const Lista& arvot, bool ylempana);

    /// The condition of the option, with its value picker in kind 4; false when there are no trips or no
    /// waters, which leaves the condition as it was.
    bool VaihdaOlosuhde(int indeksi);
    void ValitseOlosuhde(int olosuhde);
    void ValitseOminaisuus(int ominaisuus);

    /// Takes the criteria from their lists, computes the statistic and draws it.
    void TeeTilasto();

    Tilastovalinta m_valinta;
    QButtonGroup m_lajit;
    QButtonGroup m_olosuhteet;
    QButtonGroup m_ominaisuudet;
    QGroupBox* m_frameOL;
    QGroupBox* m_frameTap;
    ComboBox* m_cmbOL;
    ComboBox* m_cmbTap;
    Kriteerilista* m_vuosi;
    Kriteerilista* m_vesisto;
    Kriteerilista* m_kala;
    QLabel* m_lblKala;
    CChart* m_chart;
    FrmChartInfo* m_info = nullptr;
};
