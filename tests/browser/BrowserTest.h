#pragma once

#include "browser/frmTab.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QHeaderView>
#include <QMenu>

/// A test of the whole browser window, which open() shows on the logbook as it then is.
class BrowserTest : public LogbookTest {
protected:
    void open();

    CGrid& grid(const QString& name) const { return child<CGrid>(*browser, name); }
    PaneeliTekstit::Tekstit status() const { return shared.paneeliTekstit.Nakyvat(); }
    bool isEnabled(CToolBar::Nappi button) const { return toolBar.Toiminto(button)->isEnabled(); }

    CToolBar toolBar{settings};
    std::unique_ptr<frmTab> browser;
};

/// The captions of the columns that are not hidden.
QStringList captionsOf(const QTableView& grid);

/// The texts of a row as the user sees them, with "|" between them.
QString shownRow(const QTableView& grid, int row);

/// The texts of a field from the first row to the last.
QStringList shownColumn(const Ruudukko& grid, const QString& field);

/// The text of a field in the selected row; empty when there is none.
QString selected(const CGrid& grid, const QString& field);

void clickHeader(CGrid& grid, const QString& field);
void clickRow(CGrid& grid, int row, Qt::KeyboardModifiers modifiers = {});

/// Right-clicks the place, and gives the menu that opened or null.
QMenu* popupAt(CGrid& grid, QPoint place);
QMenu* popupOn(CGrid& grid, int row);

/// The items of a menu and closes it; "-" is a separator, and a disabled item is in brackets.
QStringList takeItems(QMenu* menu);

void chooseItem(QMenu* menu, const QString& text);
