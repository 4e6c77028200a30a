/*
 * Shows two texts side by side in a dialog of fixed size: what a statistic means, and the figures
 * of one of its bars. The constructor lays out two scrolling panels and a close button around two
 * labels, and Alku fills the labels, again and again if need be while the dialog is open.
 * ChartInfonTiedot puts the bar's text together from the row, the criteria and the wording of
 * TeeInfot. The button and Esc both end in reject, which records the position and hides the
 * window, so that it can be shown again.
 */
#include "statistics/FrmChartInfo.h"

#include "core/Sijoittelu.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"
#include "statistics/CChart.h"
#include "statistics/TilastotLukuina.h"
#include "statistics/Tilastotekstit.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

/// A panel of the window's background colour with a single border, at its designed size, for one of the
/// texts. A text that is longer than the panel scrolls in it, and only then does the panel take the focus, so
/// that the keys scroll it too; its border shows the focus.
class Paneeli : public QScrollArea {
public:
    Paneeli(const QString& nimi, QLabel* teksti, int leveys, int korkeus)
    {
        setObjectName(nimi);
        setFrameShape(QFrame::Box);
        setBackgroundRole(QPalette::Base);
        setFixedSize(toPixels(leveys), toPixels(korkeus));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The label follows the panel's width, so that word wrap decides its height and a long
        // text overflows downwards, where the scroll bar can reach it.
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        // The scroll bar's maximum is 0 while the text fits and above 0 when it does not, so the
        // range tells whether the panel needs the keys.
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int suurin) {
            setFocusPolicy(suurin > 0 ? Qt::StrongFocus : Qt::NoFocus);
            // A new policy does not take away a focus already held, so it is passed on here. The
            // window's focusWidget() answers even while the window is inactive, when hasFocus()
            // would be false.
            if (suurin == 0 && window()->focusWidget() == this)
                focusNextChild();
        });
        teksti->setFont(designFont(9));
        teksti->setWordWrap(true);
        teksti->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        teksti->setContentsMargins(toPixels(150), toPixels(90), toPixels(90), toPixels(60));
        // The scroll area takes ownership of the label.
        setWidget(teksti);
    }

protected:
    // The base class scrolls by the arrow and page keys but has no handling for Home and End.
    void keyPressEvent(QKeyEvent* tapahtuma) override
    {
        if (tapahtuma->key() == Qt::Key_Home || tapahtuma->key() == Qt::Key_End)
            verticalScrollBar()->triggerAction(
                tapahtuma->key() == Qt::Key_Home ? QScrollBar::SliderToMinimum : QScrollBar::SliderToMaximum);
        else
            QScrollArea::keyPressEvent(tapahtuma);
    }

    // In a scroll area paintEvent() serves the viewport, so the outer border has to be painted
    // from here, after the base class has drawn the frame that it covers. A focus change asks for
    // a repaint, or the old border would stay.
    bool event(QEvent* tapahtuma) override
    {
        const bool kasitelty = QScrollArea::event(tapahtuma);
        if (tapahtuma->type() == QEvent::FocusIn || tapahtuma->type() == QEvent::FocusOut)
            update();
        if (tapahtuma->type() == QEvent::Paint && hasFocus()) {
            QPainter piirtaja(this);
            piirtaja.setPen(QPen(palette().color(QPalette::Highlight), frameWidth()));
            // The pen is centred on the line: at 0.5 a pen one pixel wide fills exactly the
            // outermost pixel.
            piirtaja.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        return kasitelty;
    }
};

} // namespace

// The text grows in a fixed order, and the kinds that have less to tell return early. Kalastusajat
// ends after the hours, TapahtumienMukaan skips the hours and ends after the catches, and the
// other two go on to the rate.
QString ChartInfonTiedot(const Database& kanta, const Tilasto& tilasto, const Tilastovalinta& valinta,
                         int rivi)
{
    const Tilastolaji laji = valinta.laji;
    // A row number outside the list, such as -1, gives an empty row: no name, and zero hours and
    // catches.
    const Tilastorivi tiedot = rivi >= 0 && rivi < tilasto.rivit.size() ? tilasto.rivit[rivi] : Tilastorivi{};
    const Infot infot = TeeInfot(valinta, tiedot.nimi);
    const auto [vuosi, vesisto, kala] = Kriteerit(kanta, valinta);

    QString teksti = laji == Tilastolaji::OlosuhteidenMukaan ? "" : "Kriteerit: \n";
    teksti += "Vuosi : " + vuosi + "\nVesistö : " + vesisto + "\nKalalaji : " + kala + "\n\n";
    teksti += infot.olosuhde + '\n';
    if (laji == Tilastolaji::OlosuhteidenMukaan || laji == Tilastolaji::TapahtumienMukaan)
        teksti += infot.ominaisuus + "\n\n";
    else
        teksti += '\n';
    if (laji != Tilastolaji::TapahtumienMukaan)
        teksti += "Kalastusaika : " + formatFixed(tiedot.aika, 2) + " h\n";
    if (laji == Tilastolaji::Kalastusajat)
        return teksti;
    teksti += "Saalismäärä : " + QString::number(tiedot.saaliit) + " kpl\n";
    if (laji == Tilastolaji::TapahtumienMukaan)
        return teksti;
    teksti += "Saaliita / h : " + formatFixed(LaskeSyonti(tiedot, valinta), 2);
    if (valinta.vapojenMukaan)
        teksti += "\n(vapamäärät huomioitu)";
    return teksti;
}

FrmChartInfo::FrmChartInfo(Registry& rekisteri, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_rekisteri(rekisteri),
      m_selitys(plainLabel()),
      m_tiedot(plainLabel())
{
    setObjectName("FrmChartInfo");
    setWindowTitle("Tietoa tilastosta");
    setFont(designFont());
    m_selitys->setObjectName("lblSelitys");
    m_tiedot->setObjectName("lblData");

    auto* sulje = control<QPushButton>("cmdSulje", {}, "Sulje");
    sulje->setFont(designFont(8.25, QFont::Bold));
    sulje->setFixedSize(toPixels(3156), toPixels(408));
    // QDialog would otherwise make the button answer Enter; Space and Esc still work.
    sulje->setAutoDefault(false);
    connect(sulje, &QPushButton::clicked, this, &FrmChartInfo::reject);

    // The form keeps its designed size whatever the texts: they wrap within their panels, and scroll there.
    auto* kehys = new QFrame;
    kehys->setFrameShape(QFrame::StyledPanel);
    auto* asettelu = new QGridLayout(kehys);
    asettelu->setContentsMargins(toPixels(120), toPixels(120), toPixels(120), toPixels(60));
    asettelu->setHorizontalSpacing(toPixels(90));
    asettelu->setVerticalSpacing(toPixels(36));
    auto* selitys = new Paneeli("Label1", m_selitys, 3180, 3045);
    auto* tiedot = new Paneeli("Label2", m_tiedot, 3165, 2670);
    // The left panel spans both rows. In design units the right column takes 2670 + 36 + 408 =
    // 3114 in height, more than the panel's 3045, so the panel is centred. With the margins that
    // makes 3114 + 180 + 81 = 3375 of the 3405 set below; a change to one size has to keep within
    // that.
    asettelu->addWidget(selitys, 0, 0, 2, 1, Qt::AlignVCenter);
    asettelu->addWidget(tiedot, 0, 1, Qt::AlignTop);
    asettelu->addWidget(sulje, 1, 1, Qt::AlignRight | Qt::AlignBottom);

    auto* ulko = new QVBoxLayout(this);
    ulko->setContentsMargins(toPixels(72), 0, toPixels(78), toPixels(81));
    ulko->addWidget(kehys);
    setFixedSize(toPixels(6840), toPixels(3405));

    // The dialog opens on its button; Tab goes on to the panels that scroll, in the order they are read.
    setTabOrder(sulje, selitys);
    setTabOrder(selitys, tiedot);
    sulje->setFocus();
}

// Replaces the title and both texts but does not show the window. Nothing passed in is kept after
// the call.
void FrmChartInfo::Alku(const Database& kanta, const Tilasto& tilasto, const Tilastovalinta& valinta,
                        int rivi)
{
    setWindowTitle(TilastonNimi(valinta.laji) + " -tilasto");
    m_selitys->setText(tilasto.selitys);
    m_tiedot->setText(ChartInfonTiedot(kanta, tilasto, valinta, rivi));
    // Another bar's texts are read from their start.
    for (QScrollArea* paneeli : findChildren<QScrollArea*>())
        paneeli->verticalScrollBar()->setValue(0);
}

// QDialog::reject() is not called, so no rejected() or finished() signal is sent and the object
// lives on for the next Alku.
void FrmChartInfo::reject()
{
    TallennaIkkunanPaikka(m_rekisteri, *this, Paikka::Sijainti);
    hide();
    if (parentWidget())
        parentWidget()->window()->activateWindow();
}
