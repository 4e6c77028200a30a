/*
 * Gives the grids their dense look and keeps whole rows at the top. A private style draws cell and
 * header texts, the constructor applies it to the view and its header and fixes font, row height
 * and selection, and the focus handlers switch the ground colour. Colours set through AsetaVari
 * reach the cells by way of the palette. Both scrollContentsBy and updateGeometries let Qt place
 * the rows first and then correct the offset in TasaaYlinRivi.
 */
#include "browser/Ruudukko.h"

#include "platform/Controls.h"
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

/// Draws a text with a margin that gives way when the text needs the room. What still does not fit is elided.
void PiirraTeksti(QPainter& piirturi, const QStyleOption& solu, const QString& teksti, Qt::Alignment tasaus)
{
    // Negative when the text is too wide. If toPixels(30) is 2, a 50 px cell gives a 49 px text a
    // margin of 1; a 55 px text gets the full 2 again and is elided to 48.
    const int tilaa = solu.rect.width() - solu.fontMetrics.horizontalAdvance(teksti);
    const int marginaali = tilaa < 0 ? toPixels(30) : std::min(tilaa, toPixels(30));
    QRect alue = solu.rect;
    if (tasaus & Qt::AlignRight)
        alue.setRight(alue.right() - marginaali);
    else if (tasaus & Qt::AlignLeft)
        alue.setLeft(alue.left() + marginaali);
    piirturi.drawText(alue, int(tasaus) | Qt::TextSingleLine,
                      tilaa < 0 ? solu.fontMetrics.elidedText(teksti, Qt::ElideRight, alue.width()) : teksti);
}

/// The application's style, with cells and headers drawn for narrow columns. Whole rows are selected, so no
/// cell is framed.
class TiivisTyyli : public QProxyStyle {
public:
    // The base style is made anew by name, because QProxyStyle would take ownership of the
    // application's own style object. The parent deletes this style, as setStyle does not.
    explicit TiivisTyyli(QObject* parent) : QProxyStyle(QApplication::style()->name()) { setParent(parent); }

    int pixelMetric(PixelMetric mitta, const QStyleOption* option, const QWidget* widget) const override
    {
        return mitta == PM_HeaderMargin ? 1 : QProxyStyle::pixelMetric(mitta, option, widget);
    }

    int styleHint(StyleHint vihje, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* paluu) const override
    {
        return vihje == SH_Table_GridLineColor ? int(Viivat.rgb())
                                               : QProxyStyle::styleHint(vihje, option, widget, paluu);
    }

    void drawControl(ControlElement osa, const QStyleOption* option, QPainter* piirturi,
                     const QWidget* widget) const override
    {
        const auto* otsikko = qstyleoption_cast<const QStyleOptionHeader*>(option);
        const auto* solu = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (otsikko && osa == CE_HeaderLabel) {
            piirturi->setPen(otsikko->palette.color(QPalette::Active, QPalette::ButtonText));
            PiirraTeksti(*piirturi, *otsikko, otsikko->text, Qt::AlignCenter);
        } else if (solu && osa == CE_ItemViewItem) {
            // Only the selection ground and the text are drawn, so an icon, check box or
            // background colour from the model would not appear.
            const bool valittu = solu->state & State_Selected;
            if (valittu)
                piirturi->fillRect(solu->rect, solu->palette.highlight());
            piirturi->setPen(solu->palette.color(valittu ? QPalette::HighlightedText : QPalette::Text));
            PiirraTeksti(*piirturi, *solu, solu->text, solu->displayAlignment);
        } else {
            QProxyStyle::drawControl(osa, option, piirturi, widget);
        }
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
    // The lighter ground of the focused grid is hard to tell from the other, whatever the rows show on it.
    markFocus(*this);

    // A row is never lower than its font: with 14 px asked for and a 15 px font, rows become 16
    // px. The font must therefore be set before this.
    const int korkeus = std::max(toPixels(rivinKorkeus), fontMetrics().height() + 1);
    QHeaderView& rivit = *verticalHeader();
    rivit.hide();
    rivit.setMinimumSectionSize(1);
    rivit.setDefaultSectionSize(korkeus);
    rivit.setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView& otsikot = *horizontalHeader();
    // A widget's style does not pass to its children, so the header needs its own call.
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
    // The grid keeps its active ground while a popup menu, such as its own, holds the focus.
    if (tapahtuma->reason() != Qt::PopupFocusReason)
        AsetaVari(QPalette::Base, PassiivinenTausta);
    QTableView::focusOutEvent(tapahtuma);
}

void Ruudukko::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    TasaaYlinRivi();
}

void Ruudukko::updateGeometries()
{
    QTableView::updateGeometries();
    TasaaYlinRivi();
}

/// At the end of the list Qt would cut the top row in half.
void Ruudukko::TasaaYlinRivi()
{
    // Scrolling goes by row, so the scroll value is the top row's number. Ten 16 px rows in a 40
    // px view end at value 8: the offset becomes 128, not 120, and 8 px stay blank below.
    verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
    viewport()->update();
}

void Ruudukko::AsetaVari(QPalette::ColorRole rooli, const QColor& vari)
{
    QPalette varit = palette();
    varit.setColor(rooli, vari);
    setPalette(varit);
}
