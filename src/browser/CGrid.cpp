/*
 * Shows a query result as a grid whose captions, formats, widths and hidden columns depend on the
 * kind of grid and on stored settings. New rows pass through NaytaJarjestyksessa(), which replaces
 * the model's result, restores widths and sideways scrolling, and selects a row; RiviVaihtui then
 * tells the listeners. Widths flow back from the header into m_leveydet and on to the settings.
 * Two flags, m_asetellaan and m_vedetaan, tell the grid's own resizing from the user's dragging.
 */
#include "browser/CGrid.h"

#include "core/Sijoittelu.h"
#include "platform/Busy.h"
#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

/// In twips; a narrower column is hidden.
constexpr int KapeinSarake = 80;

// In the order of Ruudukkolaji.
constexpr const char* RuudukoidenNimet[] = {"GReissut", "GTietueet", "GVieheet", "GOheistiedot", "GHaku"};

} // namespace

CGrid::CGrid(Yhteiset& yhteiset, Laji laji, QWidget* parent)
    : Ruudukko(yhteiset.GridRivinKorkeus(), parent), m_yhteiset(yhteiset), m_laji(laji)
{
    setObjectName(RuudukoidenNimet[int(laji)]);
    setSelectionMode(SingleSelection);
    // Mouse events on the header arrive at its viewport, so eventFilter() has to watch that and
    // not the header itself.
    horizontalHeader()->viewport()->installEventFilter(this);

    connect(this, &CGrid::doubleClicked, this, &CGrid::Avattu);
    // The second of two quick clicks comes only as a double click.
    for (const auto napsautus : {&QHeaderView::sectionClicked, &QHeaderView::sectionDoubleClicked})
        yhteiset.Kytke(horizontalHeader(), napsautus, this,
                       [this](int sarake) { ColClick(Rivit().columns().value(sarake)); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int sarake, int, int pikselit) { WidthChange(sarake, pikselit); });
}

void CGrid::Nayta(Result rivit, int valittava)
{
    // A new list comes in the order of its query; only Virkista() carries the user's sorting over
    // to fresh rows.
    m_jarjestys.clear();
    NaytaJarjestyksessa(std::move(rivit), valittava);
}

void CGrid::Virkista(Result rivit, const QString& avain)
{
    const auto vanha = Nykyinen();
    // With no old row or no new ones there is no place to keep, and Nayta() also forgets the
    // sorting.
    if (!vanha || rivit.isEmpty())
        return Nayta(std::move(rivit));
    // Sorting comes before the search because find() gives a row number. If row 5 has been
    // deleted, row 5 of the sorted result is the one that followed it, and the clamp later handles
    // a deleted last row.
    rivit.sort(m_jarjestys, m_yhteiset.Tietokanta.sortOrder());
    const int rivi = rivit.find(avain, (*vanha)[avain]);
    NaytaJarjestyksessa(std::move(rivit), rivi >= 0 ? rivi : vanha->index());
}

void CGrid::NaytaJarjestyksessa(Result rivit, int valittava)
{
    // The sideways position means something only while the columns are the same, as after a sort
    // or a refresh.
    const int vieritys = rivit.columns() == Rivit().columns() ? horizontalScrollBar()->value() : 0;
    {
        const QScopedValueRollback asetellaan(m_asetellaan, true);
        m_malli.setResult(std::move(rivit));
    }
    GetRegSettings();
    // The new widths must be laid out before the scroll bar is set; otherwise its value could be
    // cut to an outdated range.
    executeDelayedItemsLayout();
    horizontalScrollBar()->setValue(vieritys);

    // An empty grid has no row to make current, so the signal is sent by hand. Otherwise the
    // wanted row is clamped: in six rows, -1 becomes 0 and 9 becomes 5.
    if (Rivit().isEmpty())
        emit RiviVaihtui();
    else
        ValitseRivi(std::clamp(valittava, 0, Rivit().rowCount() - 1));
}

void CGrid::AsetaTekstinVari(qint32 vari)
{
    AsetaVari(QPalette::Text, fromStoredColor(vari));
}

std::optional<Row> CGrid::Nykyinen() const
{
    return currentIndex().isValid() ? std::optional(Rivit()[currentIndex().row()]) : std::nullopt;
}

void CGrid::ValitseRivi(int rivi)
{
    if (rivi < 0 || rivi >= Rivit().rowCount())
        return;
    const int vieritys = horizontalScrollBar()->value();
    // The current cell goes in the leftmost column in view, and the scroll position is put back
    // afterwards, so that choosing a row does not move the grid sideways.
    setCurrentIndex(m_malli.index(rivi, std::max(columnAt(0), 0)));
    horizontalScrollBar()->setValue(vieritys);
    VieritaNykyiseen();
}

void CGrid::AsetaNykyisenArvo(const QString& kentta, const Value& arvo)
{
    if (const auto rivi = Nykyinen())
        m_malli.setCell(rivi->index(), Rivit().column(kentta), arvo);
}

void CGrid::ColClick(const QString& kentta)
{
    const int sarake = int(Rivit().columns().indexOf(kentta));
    if (Rivit().isEmpty() || sarake < 0)
        return;

    // Repeated clicks on one header alternate: the first sorts descending and remembers the field,
    // the second sorts ascending and forgets it, so the third sorts descending again.
    const bool laskeva = kentta != m_edellinenLajittelu;
    m_edellinenLajittelu = laskeva ? kentta : QString();
    QList<Result::SortKey> avaimet = {{sarake, laskeva ? Qt::DescendingOrder : Qt::AscendingOrder}};
    // In a search for lures, rows that tie on the clicked column are ordered by their total, the
    // largest first.
    if (const int yhteensa = Rivit().column("Yhteensa"); m_hakutila.vieheet && yhteensa >= 0)
        avaimet.append({yhteensa, Qt::DescendingOrder});

    try {
        const Hourglass tiimalasi;
        // A copy is sorted, so if the sort throws, the rows on show and m_jarjestys stay as they
        // were.
        Result rivit = Rivit();
        rivit.sort(avaimet, m_yhteiset.Tietokanta.sortOrder());
        m_jarjestys = avaimet;
        NaytaJarjestyksessa(std::move(rivit), 0);
    } catch (const Error& virhe) {
        if (virhe.number() != Error::UnknownSortOrder)
            throw;
        emit LajittelujarjestysViallinen();
    }
}

void CGrid::currentChanged(const QModelIndex& uusi, const QModelIndex& vanha)
{
    Ruudukko::currentChanged(uusi, vanha);
    // Moving sideways within a row is not reported, which spares the listeners from reading the
    // same record again.
    if (uusi.row() != vanha.row())
        emit RiviVaihtui();
}

/// No click or key leaves the current row unselected.
QItemSelectionModel::SelectionFlags CGrid::selectionCommand(const QModelIndex& solu, const QEvent*) const
{
    return solu.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                          : QItemSelectionModel::NoUpdate;
}

void CGrid::keyPressEvent(QKeyEvent* nappain)
{
    if (nappain->key() == Qt::Key_Delete)
        emit PoistoPyydetty();
    else if (!isEnter(*nappain))
        Ruudukko::keyPressEvent(nappain);
    else if (Nykyinen() && m_laji != Laji::Haku)
        emit Avattu();
}

void CGrid::contextMenuEvent(QContextMenuEvent* tapahtuma)
{
    const bool hiirella = tapahtuma->reason() == QContextMenuEvent::Mouse;
    const QModelIndex solu = hiirella ? indexAt(tapahtuma->pos()) : currentIndex();
    if (!solu.isValid())
        return;
    // The row is selected before the menu is asked for, because the menu's commands act on the
    // selected row.
    ValitseRivi(solu.row());
    emit ValikkoPyydetty(hiirella ? tapahtuma->globalPos()
                                  : viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft()));
}

void CGrid::resizeEvent(QResizeEvent* tapahtuma)
{
    Ruudukko::resizeEvent(tapahtuma);
    // During a drag the horizontal scroll bar can come or go and change the height; the rows are
    // not scrolled for that.
    if (!m_vedetaan && tapahtuma->size().height() != tapahtuma->oldSize().height())
        VieritaNykyiseen();
}

/// A column is hidden only when the drag ends, so that the user can still pull it back.
bool CGrid::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == horizontalHeader()->viewport()) {
        if (tapahtuma->type() == QEvent::MouseButtonPress) {
            m_vedetaan = true;
        } else if (tapahtuma->type() == QEvent::MouseButtonRelease) {
            m_vedetaan = false;
            SetRegSettings();
        }
    }
    return Ruudukko::eventFilter(kohde, tapahtuma);
}

void CGrid::GetRegSettings()
{
    // A caption can follow its column's width, so a width is always stored under the narrowest one.
    m_leveyksienNimet.clear();
    for (const QString& kentta : Rivit().columns())
        m_leveyksienNimet << MuotoileSarake(m_laji, kentta, 0, m_hakutila).otsikko;
    m_leveydet = PalautaSarakeLeveydet(m_yhteiset.rekisteri, m_yhteiset.asetukset, Rekisteriavain(),
                                       m_leveyksienNimet);
    MuokkaaSarakkeet();
}

void CGrid::SetRegSettings()
{
    TallennaSarakeLeveydet(m_yhteiset.rekisteri, Rekisteriavain(), m_leveyksienNimet, m_leveydet);
    MuokkaaSarakkeet();
}

void CGrid::MuokkaaSarakkeet()
{
    const QScopedValueRollback asetellaan(m_asetellaan, true);
    for (int sarake = 0; sarake < m_leveydet.size(); ++sarake) {
        // Hiding does not touch the width: a column dragged to 79 twips is stored as 79 and
        // hidden, while one of 80 stays visible.
        const int leveys = m_leveydet[sarake];
        setColumnHidden(sarake, leveys < KapeinSarake ||
                                    OnkoPiilosarake(m_laji, Rivit().columns()[sarake], sarake, m_hakutila));
        // This triggers sectionResized, but m_asetellaan makes WidthChange() ignore it, so the
        // width in twips is not overwritten by one converted back from pixels.
        setColumnWidth(sarake, toPixels(leveys));
        MuotoileLeveydelle(sarake);
    }
}

void CGrid::MuotoileLeveydelle(int sarake)
{
    const auto [otsikko, muoto] =
        MuotoileSarake(m_laji, Rivit().columns()[sarake], m_leveydet[sarake], m_hakutila);
    m_malli.setColumnLook(sarake, otsikko, muoto);
}

void CGrid::WidthChange(int sarake, int pikselit)
{
    // The header can report more columns than have widths yet, hence the check of the index.
    if (m_asetellaan || sarake >= m_leveydet.size())
        return;
    m_leveydet[sarake] = toTwips(pikselit);
    // While the mouse button is down, only the caption and format follow the width. Storing and
    // hiding wait for the release; a resize without a press is stored at once.
    if (m_vedetaan)
        MuotoileLeveydelle(sarake);
    else
        SetRegSettings();
}

void CGrid::VieritaNykyiseen()
{
    const int vieritys = horizontalScrollBar()->value();
    scrollTo(m_malli.index(currentIndex().row(), columnAt(0)));
    horizontalScrollBar()->setValue(vieritys);
}
