/*
 * Turns a report into a text preview that can be edited, and sends that text to the printer or to
 * a file. Alku takes a new report and builds its first preview; PaivitaRaportti builds it again
 * from the same rows when an option changes the text, and hand edits are lost then. What goes out
 * is the text in the box, not the report behind it. The font size and the column gap are kept in
 * the shared settings, and the sheet is derived from the settings and the orientation button at
 * each use.
 */
#include "reports/TulostusSivu.h"

#include "platform/Busy.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"
#include "reports/Sarakevalinnat.h"
#include "reports/Tulostuskomennot.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTextEdit>
#include <algorithm>

namespace {

constexpr const char* EiTietoja = "Ei raportoitavia tietoja";

/// Steps through RaportinFontit; its value is an index to them.
class Fonttikoko : public QSpinBox {
public:
    explicit Fonttikoko(double koko)
    {
        // The range has to stand before the value is set: a size above the last in the list gives
        // an index one past the end, which the range brings back to the last. A size between two
        // entries takes the larger, and the list must be in rising order for the search.
        setRange(0, RaportinFontit.size() - 1);
        setValue(int(std::ranges::lower_bound(RaportinFontit, koko) - RaportinFontit.begin()));
        lineEdit()->setReadOnly(true);
    }

protected:
    QString textFromValue(int indeksi) const override { return formatNumber(RaportinFontit.at(indeksi)); }
    // The text cannot be typed, so there is nothing to parse: the conversion back returns the
    // index already held.
    int valueFromText(const QString&) const override { return value(); }
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
};

QGroupBox* Kehys(const QString& nimi, const QString& otsikko, const QWidgetList& kontrollit)
{
    auto* kehys = control<QGroupBox>(nimi, {}, otsikko);
    auto* pino = new QVBoxLayout(kehys);
    for (QWidget* kontrolli : kontrollit)
        pino->addWidget(kontrolli);
    return kehys;
}

/// A written page, upright or on its side.
QPixmap SivunKuva(QPageLayout::Orientation suunta, int koko, double tarkkuus)
{
    // The pixmap has more pixels on a dense screen, and the ratio set on it lets the drawing below
    // go on in units of koko.
    QPixmap kuva(QSize(koko, koko) * tarkkuus);
    kuva.setDevicePixelRatio(tarkkuus);
    kuva.fill(Qt::transparent);

    // The page is narrowed by a seventh on both sides: with koko 35 the margin is 5, and the
    // upright page is 24 wide and 34 high.
    const int kapeus = koko / 7;
    const QRect nelio(0, 0, koko - 1, koko - 1);
    const QRect sivu = suunta == QPageLayout::Portrait ? nelio.adjusted(kapeus, 0, -kapeus, 0)
                                                       : nelio.adjusted(0, kapeus, 0, -kapeus);
    QPainter piirtaja(&kuva);
    piirtaja.setPen(Qt::darkGray);
    piirtaja.setBrush(Qt::white);
    piirtaja.drawRect(sivu);
    for (int y = sivu.top() + 5; y < sivu.bottom() - 2; y += 3)
        piirtaja.drawLine(sivu.left() + 4, y, sivu.right() - 3, y);
    return kuva;
}

} // namespace

TulostusSivu::TulostusSivu(Yhteiset& yhteiset, QWidget* parent) : QWidget(parent), m_yhteiset(yhteiset)
{
    auto* pino = new QVBoxLayout(this);
    auto* valinnat = new QGridLayout;
    pino->addLayout(valinnat);

    m_kehykset = new QStackedLayout;
    valinnat->addLayout(m_kehykset, 0, 0, 2, 1);
    m_fraKentat = new Sarakevalinnat;
    m_kehykset->addWidget(TeeIlmoitus());
    m_kehykset->addWidget(m_fraKentat);
    valinnat->addWidget(TeeKohde(), 0, 1);
    valinnat->addWidget(TeeSuunta(), 0, 2);
    valinnat->addWidget(TeeTekstinAsetukset(), 1, 1);
    valinnat->addWidget(TeeMuotoilu(), 1, 2);
    valinnat->setColumnStretch(3, 1);

    m_txtP = control<QTextEdit>("txtP");
    // Pasted text arrives without its formatting, which the plain text that is printed and saved
    // could not carry.
    m_txtP->setAcceptRichText(false);
    m_txtP->setTabChangesFocus(true);
    // The style draws no focus on the box's frame, and an empty box with its caret off would show none.
    markFocus(*m_txtP);
    pino->addWidget(m_txtP, 1);

    yhteiset.Kytke(m_fraKentat, &Sarakevalinnat::Muuttui, this, &TulostusSivu::PaivitaRaportti);
    yhteiset.Kytke(m_txtP->document(), &QTextDocument::modificationChanged, this, &TulostusSivu::NaytaTila);
    // These two read the orientation button, the check boxes and the text box, so they come after
    // all the controls have been made.
    NaytaSuunta();
    ResaizaaRaportit();
}

QGroupBox* TulostusSivu::TeeIlmoitus()
{
    auto* ohje = control<QLabel>(
        "Label3", {},
        "Valitse ohjelmasta jokin taulukko (esim. Vieheet-välilehti), jonka tiedot haluat siirtää paperille tai tiedostoon, sen jälkeen paina työkalurivillä olevaa Tulostus-nappia. Tämän jälkeen eteesi aukeaa tämä välilehti, jossa voit muokata vielä lopullista ulkoasua.");
    ohje->setFont(designFont(9));
    ohje->setWordWrap(true);
    ohje->setAlignment(Qt::AlignTop);
    return Kehys("fraIlmoitus", "Tulostus", {ohje});
}

QGroupBox* TulostusSivu::TeeKohde()
{
    m_paperille = control<QRadioButton>("OptKohde0", {}, "Paperille");
    m_paperille->setChecked(true);
    auto* tiedostoon = control<QRadioButton>("OptKohde1", {}, "Tiedostoon");
    tabToTheChosen({m_paperille, tiedostoon});
    return Kehys("Frame2", " Kohde ", {m_paperille, tiedostoon});
}

QGroupBox* TulostusSivu::TeeSuunta()
{
    m_suunnanKuva = new QLabel;
    m_pysty = control<QRadioButton>("optAsento0", {}, "Pysty");
    // Checked before the handler is attached: optAsento_Click reads m_chkRivitys, which is not set
    // until TeeMuotoilu has run.
    m_pysty->setChecked(true);
    // The two buttons exclude each other, so a toggle of this one tells of a change in either
    // direction and the other needs no handler.
    m_yhteiset.Kytke(m_pysty, &QRadioButton::toggled, this, &TulostusSivu::optAsento_Click);

    auto* vaaka = control<QRadioButton>("optAsento1", {}, "Vaaka");
    tabToTheChosen({m_pysty, vaaka});

    auto* kehys = control<QGroupBox>("Frame1", {}, " Suunta ");
    auto* ruudukko = new QGridLayout(kehys);
    ruudukko->addWidget(m_suunnanKuva, 0, 0, 2, 1);
    ruudukko->addWidget(m_pysty, 0, 1);
    ruudukko->addWidget(vaaka, 1, 1);
    ruudukko->setColumnStretch(1, 1);
    return kehys;
}

QGroupBox* TulostusSivu::TeeTekstinAsetukset()
{
    auto* fontti = control<Fonttikoko>("VSFontSize", {}, m_yhteiset.asetukset.RaporttiFontti);
    m_yhteiset.Kytke(fontti, &QSpinBox::valueChanged, this, &TulostusSivu::VSFontSize_Change);

    auto* vali = control<QSpinBox>("VSVali");
    vali->setRange(0, SuurinSarakevali);
    // Set after the range, which would cut it, and before the handler is attached, which would
    // rebuild a preview that does not exist yet.
    vali->setValue(m_yhteiset.asetukset.Sarakevali);
    m_yhteiset.Kytke(vali, &QSpinBox::valueChanged, this, &TulostusSivu::VSVali_Change);

    auto* kehys = control<QGroupBox>("Frame3", {}, " Tekstin asetukset ");
    auto* ruudukko = new QGridLayout(kehys);
    ruudukko->addWidget(fontti, 0, 0);
    ruudukko->addWidget(new QLabel("Fontin koko"), 0, 1);
    ruudukko->addWidget(vali, 1, 0);
    ruudukko->addWidget(new QLabel("Sarakeväli"), 1, 1);
    ruudukko->setColumnMinimumWidth(0, toPixels(660));
    return kehys;
}

QGroupBox* TulostusSivu::TeeMuotoilu()
{
    m_chkRivitys = control<QCheckBox>("chkRivitys", {}, "Rivitys paperin koon mukaan");
    m_chkPaperinKokoinen = control<QCheckBox>("chkPaperinKokoinen", {}, "Paperin kokoinen tekstialue");
    m_yhteiset.Kytke(m_chkRivitys, &QCheckBox::toggled, this, &TulostusSivu::PaivitaRaportti);
    // This option changes only the width of the box, so the text is not rebuilt and hand edits
    // stay.
    m_yhteiset.Kytke(m_chkPaperinKokoinen, &QCheckBox::toggled, this, &TulostusSivu::ResaizaaRaportit);
    return Kehys("Frame4", " Muotoilu ", {m_chkRivitys, m_chkPaperinKokoinen});
}

void TulostusSivu::focusInEvent(QFocusEvent* tapahtuma)
{
    m_txtP->setFocus(tapahtuma->reason());
}

void TulostusSivu::Alku(Raportti raportti)
{
    // Taken here because the report is moved away below.
    m_nimiehdotus = raportti.nimiehdotus;

    // The counts and the progress of the report before do not stand while this one is made.
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Tulostus, 1, "");
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Tulostus, 2, "");

    // A trip is worth a page even without catches.
    if (raportti.RS.isEmpty() && raportti.Tyyppi != Raporttityyppi::Reissu) {
        // With no m_tulostus the later option changes only resize the box, and NaytaTila empties
        // the panel of counts.
        m_tulostus.reset();
        m_kehykset->setCurrentIndex(0);
        m_txtP->setPlainText(EiTietoja);
        NaytaTila();
        return;
    }

    // A long report tells its progress, the cells taking the first half and the preview the second, while the
    // windows repaint: the old report is gone meanwhile.
    m_tulostus.reset();
    m_txtP->clear();
    m_tulostus.emplace(std::move(raportti), Edistyminen(0, 50));
    // Aseta does not signal, so the preview is asked for explicitly, and only after the choices
    // are in place, since Esikatselu reads them from the frame.
    m_fraKentat->Aseta(m_tulostus->Oletusvalinnat());
    m_kehykset->setCurrentWidget(m_fraKentat);
    Esikatselu(50);
}

void TulostusSivu::PaivitaRaportti()
{
    // True also for a trip without catches: its page does not depend on the columns, so it gets
    // only the font and width, and edits in it stay. The test also keeps Esikatselu from using an
    // empty m_tulostus.
    if (!OnkoRiveja()) {
        ResaizaaRaportit();
        return;
    }
    // Replacing the text sends the view back to the left edge, which would be a nuisance to
    // someone adjusting a column far to the right.
    const int vieritys = m_txtP->horizontalScrollBar()->value();
    Esikatselu();
    m_txtP->horizontalScrollBar()->setValue(vieritys);
}

void TulostusSivu::optAsento_Click()
{
    NaytaSuunta();
    // The paper's width matters to the preview only with one of these options on. Otherwise the
    // text is left alone, edits included, and only the page count below follows the new
    // orientation.
    if (m_chkRivitys->isChecked() || m_chkPaperinKokoinen->isChecked())
        PaivitaRaportti();
    NaytaTila();
}

void TulostusSivu::VSFontSize_Change(int indeksi)
{
    // Stored before the update, because ValittuArkki reads the size from the settings.
    m_yhteiset.asetukset.RaporttiFontti = RaportinFontit.at(indeksi);
    PaivitaRaportti();
}

void TulostusSivu::VSVali_Change(int vali)
{
    m_yhteiset.asetukset.Sarakevali = vali;
    PaivitaRaportti();
}

void TulostusSivu::Esikatselu(int alkaen)
{
    const Hourglass tiimalasi;
    CTulostus::Asettelu asettelu{m_fraKentat->Valinnat(), m_yhteiset.asetukset.Sarakevali};
    // Without this option the layout gets no line length, and lines run as wide as the columns
    // make them.
    if (m_chkRivitys->isChecked())
        asettelu.rivitys = ValittuArkki().MerkkejaRivilla();
    const CTulostus::Tulos tulos = m_tulostus->Esikatselu(asettelu, Edistyminen(alkaen, 100));

    m_riveja = tulos.riveja;
    m_txtP->clear(); // so that the old text is not laid out again
    // Font and wrapping are set while the box is empty, so the new text is laid out just once.
    ResaizaaRaportit();
    m_txtP->setPlainText(tulos.teksti);
    // New text counts as unmodified, but modificationChanged fires only when that state flips. An
    // unedited preview would otherwise keep the old counts.
    NaytaTila();
}

/// Gives the preview its font, its wrapping and its width.
void TulostusSivu::ResaizaaRaportit()
{
    const Arkki arkki = ValittuArkki();
    m_txtP->setFont(fixedFont(arkki.fontti));

    // A hinted font is wider or narrower than on paper, so the paper is measured in characters.
    const double merkki = QFontMetricsF(m_txtP->font()).horizontalAdvance('k');
    // The half character is slack, so that a full line does not wrap through rounding. With 80
    // characters of 8 pixels and a margin of 4, the width is 80.5 * 8 + 8 = 652.
    const int paperi =
        qCeil((arkki.MerkkejaRivilla() + 0.5) * merkki + 2 * m_txtP->document()->documentMargin());
    const int kehys = 2 * m_txtP->frameWidth() + m_txtP->verticalScrollBar()->sizeHint().width();
    m_txtP->setLineWrapMode(m_chkRivitys->isChecked() ? QTextEdit::FixedPixelWidth : QTextEdit::NoWrap);
    m_txtP->setLineWrapColumnOrWidth(paperi);
    // The frame and the scroll bar take room from the text, so they are added to the outer width
    // but not to the wrapping width. QWIDGETSIZE_MAX lifts the limit.
    m_txtP->setMaximumWidth(m_chkPaperinKokoinen->isChecked() ? paperi + kehys : QWIDGETSIZE_MAX);
}

void TulostusSivu::NaytaSuunta()
{
    m_suunnanKuva->setPixmap(SivunKuva(ValittuArkki().suunta, toPixels(480), devicePixelRatioF()));
}

void TulostusSivu::NaytaTila()
{
    QString teksti;
    if (m_tulostus) {
        const int sivuja = m_riveja / ValittuArkki().RivejaSivulla() + 1;
        teksti = QString::number(m_riveja) +
                 (OnkoRiveja() ? " riviä / " + QString::number(sivuja) + " sivua  " : " riviä / 1  sivu  ");
        // An edited preview is marked with an asterisk in place of the first of the two closing
        // blanks, which keeps the text's length the same.
        if (m_txtP->document()->isModified())
            teksti = teksti.chopped(2) + "* ";
    }
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Tulostus, 1, teksti);
}

/// Shows the step's progress in the second panel as the part from `alku` to `loppu` percent, and lets the
/// windows repaint without taking input. A repaint takes as long as many rows, so it waits for the clock.
CTulostus::Edistyminen TulostusSivu::Edistyminen(int alku, int loppu)
{
    // The function holds this tab by pointer, so it must not outlive it.
    return [this, alku, loppu](int tehty, int kaikki) {
        // For the second half, from 50 to 100, 30 cells of 100 give 50 + 15 = 65 percent. kaikki
        // must not be zero.
        const int prosentti = alku + int(std::lround(double(loppu - alku) * tehty / kaikki));
        const QString teksti = "  " + QString::number(prosentti) + "%";
        // Many steps round to the same percent, and those end here without touching the panel or
        // the clock.
        if (teksti == m_yhteiset.paneeliTekstit.Teksti(Valilehti::Tulostus, 2))
            return;
        m_yhteiset.paneeliTekstit.Aseta(Valilehti::Tulostus, 2, teksti);
        // The clock is not valid before the first repaint, so that one is made at once; later ones
        // wait until 50 ms have passed since the last.
        if (!m_piirretty.isValid() || m_piirretty.elapsed() >= PiirtovaliMs) {
            repaintWindows();
            m_piirretty.start();
        }
    };
}

void TulostusSivu::TulostaValittu()
{
    if (m_paperille->isChecked())
        TulostaP();
    else
        TalletaTiedostoon();
}

void TulostusSivu::TulostaP()
{
    if (OnkoTekstia())
        TulostaTeksti(m_yhteiset.dialogit, m_txtP->toPlainText(), ValittuArkki());
    else
        m_yhteiset.dialogit.tell("Valitse ensin taulukko jonka tiedot haluat tulostaa");
}

void TulostusSivu::TalletaTiedostoon()
{
    if (OnkoTekstia())
        TallennaTeksti(m_yhteiset, m_txtP->toPlainText(), m_nimiehdotus);
    else
        m_yhteiset.dialogit.tell("Valitse ensin taulukko jonka tiedot haluat tallentaa");
}

Arkki TulostusSivu::ValittuArkki() const
{
    return {m_pysty->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape,
            m_yhteiset.asetukset.RaporttiFontti};
}

bool TulostusSivu::OnkoRiveja() const
{
    // False both when there is no report and when a trip has no catches, although such a trip does
    // have a page to print.
    return m_tulostus && !m_tulostus->Aineisto().RS.isEmpty();
}

bool TulostusSivu::OnkoTekstia() const
{
    const QString teksti = m_txtP->toPlainText();
    // The text decides here, not the rows, so that a trip without catches can be printed. The
    // notice that there is nothing to report does not count as text.
    return !teksti.isEmpty() && teksti != EiTietoja;
}
