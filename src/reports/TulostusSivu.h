#pragma once

#include "core/Yhteiset.h"
#include "reports/Arkki.h"
#include "reports/CTulostus.h"

#include <QElapsedTimer>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QStackedLayout;
class QTextEdit;
class Sarakevalinnat;

/// The printing tab: a report's preview, which can be edited by hand, and the options that shape it.
class TulostusSivu : public QWidget {
    Q_OBJECT

public:
    explicit TulostusSivu(Yhteiset& yhteiset, QWidget* parent = nullptr);

    /// Shows a new report with the columns that it starts with.
    void Alku(Raportti raportti);

    /// Makes the preview again from the same rows, in place of any edits.
    void PaivitaRaportti();

    /// Prints the preview or saves it as text, as the chosen destination says.
    void TulostaValittu();

protected:
    /// The page itself is no stop of Tab, so that Tab goes from the tab strip through the options and on to
    /// the preview. The focus that the page is given when it is opened goes to the preview.
    void focusInEvent(QFocusEvent* tapahtuma) override;

private:
    QGroupBox* TeeIlmoitus();
    QGroupBox* TeeKohde();
    QGroupBox* TeeSuunta();
    QGroupBox* TeeTekstinAsetukset();
    QGroupBox* TeeMuotoilu();

    void optAsento_Click();
    void VSFontSize_Change(int indeksi);
    void VSVali_Change(int vali);

    /// A rebuilt preview tells its whole progress; that of a new report goes on from the cells' half.
    void Esikatselu(int alkaen = 0);
    CTulostus::Edistyminen Edistyminen(int alku, int loppu);
    void ResaizaaRaportit();
    void NaytaSuunta();
    void NaytaTila();
    void TulostaP();
    void TalletaTiedostoon();

    Arkki ValittuArkki() const;
    bool OnkoRiveja() const;
    bool OnkoTekstia() const;

    Yhteiset& m_yhteiset;
    std::optional<CTulostus> m_tulostus; ///< none while there is nothing to report
    QString m_nimiehdotus;
    int m_riveja = 0;

    /// How often the windows repaint while a long report is made.
    static constexpr int PiirtovaliMs = 50;
    QElapsedTimer m_piirretty;

    QStackedLayout* m_kehykset; ///< the instruction or the columns
    Sarakevalinnat* m_fraKentat;
    QRadioButton* m_paperille;
    QRadioButton* m_pysty;
    QLabel* m_suunnanKuva;
    QCheckBox* m_chkRivitys;
    QCheckBox* m_chkPaperinKokoinen;
    QTextEdit* m_txtP;
};
