#include "browser/Ruudukko.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>

namespace {

constexpr QColor AktiivinenTausta(0xFF, 0xFF, 0xFF);
constexpr QColor PassiivinenTausta(0xF0, 0xF0, 0xF0);
constexpr QColor Viivat(0xD8, 0xD8, 0xD8);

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

    int styleHint(StyleHint vihje, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* paluu) const override
    {
        return vihje == SH_Table_GridLineColor ? int(Viivat.rgb())
                                               : QProxyStyle::styleHint(vihje, option, widget, paluu);
    }

    /// Not every style elides a caption that is too long.
    void drawControl(ControlElement osa, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* otsikko = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (osa != CE_HeaderLabel || !otsikko)
            return QProxyStyle::drawControl(osa, option, painter, widget);
        painter->setPen(otsikko->palette.color(QPalette::Active, QPalette::ButtonText));
        painter->drawText(
            otsikko->rect, Qt::AlignCenter,
            otsikko->fontMetrics.elidedText(otsikko->text, Qt::ElideRight, otsikko->rect.width() + 2));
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
    setVerticalScrollMode(ScrollPerItem);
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

/// At the end of the list Qt would cut the top row in half.
void Ruudukko::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
    viewport()->update();
}

void Ruudukko::AsetaVari(QPalette::ColorRole rooli, const QColor& vari)
{
    QPalette varit = palette();
    varit.setColor(rooli, vari);
    setPalette(varit);
}
