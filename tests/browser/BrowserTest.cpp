/*
 * Opens the browser window for a test, reads its grids as displayed text and drives them with
 * synthesised mouse events. Reading goes through the model, but clicking uses positions in the
 * viewport, so a grid must be shown and the row in view before it is clicked. The popup functions
 * return a menu that is still open; takeItems closes it and chooseItem clicks in it.
 */
#include "browser/BrowserTest.h"

#include <QContextMenuEvent>

namespace {

QString cellText(const QTableView& grid, int row, int column)
{
    return grid.model()->index(row, column).data().toString();
}

QPoint placeOf(const CGrid& grid, int row)
{
    return {5, grid.rowViewportPosition(row) + 3};
}

// Throws because a googletest ASSERT cannot be used in a function that returns a value; the
// exception still fails the test.
QMenu& required(QMenu* menu)
{
    if (!menu)
        throw std::runtime_error("no menu opened");
    return *menu;
}

} // namespace

void BrowserTest::open()
{
    browser = std::make_unique<frmTab>(shared, toolBar);
    browser->Form_Load();
    browser->resize(1000, 600);
    showActive(*browser);
}

QStringList captionsOf(const QTableView& grid)
{
    QStringList captions;
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (!grid.isColumnHidden(column))
            captions << grid.model()->headerData(column, Qt::Horizontal).toString();
    }
    return captions;
}

QString shownRow(const QTableView& grid, int row)
{
    QStringList cells;
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (!grid.isColumnHidden(column))
            cells << cellText(grid, row, column);
    }
    return cells.join('|');
}

QStringList shownColumn(const Ruudukko& grid, const QString& field)
{
    QStringList cells;
    // The list follows the present order of the rows, so it also shows the result of a sort.
    for (const Row row : grid.Rivit())
        cells << cellText(grid, row.index(), grid.Rivit().column(field));
    return cells;
}

QString selected(const CGrid& grid, const QString& field)
{
    const QModelIndexList rows = grid.selectionModel()->selectedRows();
    // With several rows selected, the first one listed is read.
    return rows.isEmpty() ? QString() : cellText(grid, rows.first().row(), grid.Rivit().column(field));
}

void clickHeader(CGrid& grid, const QString& field)
{
    const int column = grid.Rivit().column(field);
    // The middle keeps the click away from the section edges, where a press would start a resize
    // instead of a sort.
    const QPoint middle(grid.columnViewportPosition(column) + grid.columnWidth(column) / 2, 5);
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, middle);
}

void clickRow(CGrid& grid, int row, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, placeOf(grid, row));
}

QMenu* popupAt(CGrid& grid, QPoint place)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, grid.viewport()->mapToGlobal(place));
    // sendEvent returns after the event has been handled, so a menu opened by it can be asked for
    // at once.
    QApplication::sendEvent(grid.viewport(), &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QMenu* popupOn(CGrid& grid, int row)
{
    return popupAt(grid, placeOf(grid, row));
}

QStringList takeItems(QMenu* menu)
{
    QStringList items;
    for (const QAction* item : required(menu).actions())
        items << (item->isSeparator() ? "-" : item->isEnabled() ? item->text() : '[' + item->text() + ']');
    menu->close();
    return items;
}

void chooseItem(QMenu* menu, const QString& text)
{
    const QList<QAction*> items = required(menu).actions();
    const auto item = std::ranges::find(items, text, &QAction::text);
    // A failure leaves this function but not the calling test, which goes on with the menu still
    // open.
    ASSERT_NE(item, items.end()) << text;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*item).center());
}
