#include "browser/Ruudukko.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QProxyStyle>

namespace {

constexpr QColor AktiivinenTausta(0xFF, 0xFF, 0xFF);
constexpr QColor PassiivinenTausta(0xF0, 0xF0, 0xF0);

/// The application's style with margins small enough for narrow columns. Whole rows are selected, so no cell
/// is framed.
class TiivisTyyli : public QProxyStyle {
public:
    explicit TiivisTyyli(QObject* parent) : QProxyStyle(QApplication::style()->name()) { setParent(parent); }

    int pixelMetric(PixelMetric mitta, const QStyleOption* option, const QWidget* widget) const override
    {
        if (mitta == PM_FocusFrameHMargin || mitta == PM_HeaderMargin)
            return 1;
        return QProxyStyle::pixelMetric(mitta, option, widget);
    }

    void drawPrimitive(PrimitiveElement osa, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (osa != PE_FrameFocusRect)
            QProxyStyle::drawPrimitive(osa, option, painter, widget);
    }
};

} // namespace

Ruudukko::Ruudukko(int rivinKorkeus, QWidget* parent) : QTableView(parent)
{
    auto* tyyli = new TiivisTyyli(this);
    setStyle(tyyli);
    setFont(designFont(7.5));
    setModel(&m_malli);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollMode(ScrollPerPixel);
    AsetaVari(QPalette::Base, PassiivinenTausta);

    const int korkeus = std::max(toPixels(rivinKorkeus), fontMetrics().height() + 1);
    QHeaderView& rivit = *verticalHeader();
    rivit.hide();
    rivit.setMinimumSectionSize(1);
    rivit.setDefaultSectionSize(korkeus);
    rivit.setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView& otsikot = *horizontalHeader();
    otsikot.setStyle(tyyli);
    otsikot.setFixedHeight(korkeus + toPixels(45));
    otsikot.setMinimumSectionSize(1);
    otsikot.setHighlightSections(false);
    otsikot.setTextElideMode(Qt::ElideRight);
}

void Ruudukko::focusInEvent(QFocusEvent* tapahtuma)
{
    AsetaVari(QPalette::Base, AktiivinenTausta);
    QTableView::focusInEvent(tapahtuma);
}

void Ruudukko::focusOutEvent(QFocusEvent* tapahtuma)
{
    if (tapahtuma->reason() != Qt::PopupFocusReason)
        AsetaVari(QPalette::Base, PassiivinenTausta);
    QTableView::focusOutEvent(tapahtuma);
}

void Ruudukko::AsetaVari(QPalette::ColorRole rooli, const QColor& vari)
{
    QPalette varit = palette();
    varit.setColor(rooli, vari);
    setPalette(varit);
}
