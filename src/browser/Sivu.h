#pragma once

#include "core/Yhteiset.h"
#include "reports/Raportti.h"

#include <QWidget>

/// A tab of the browser window that shows something of the logbook. Its constructor reads nothing of the
/// logbook; the other functions may throw, and the window that calls them tells the user.
class Sivu : public QWidget {
    Q_OBJECT

public:
    /// The tab is entered.
    virtual void Avaa() {}

    /// Reads what the tab shows again.
    virtual void Paivita() = 0;

    /// What the tab shows, as a report. Nothing when there is none or it is refused, with a message if one is
    /// due.
    virtual std::optional<Raportti> TeeRaportti() = 0;

    /// Moves the focus to the tab's main control.
    virtual void Kohdista() = 0;

protected:
    Sivu(Yhteiset& yhteiset, QWidget* parent) : QWidget(parent), m_yhteiset(yhteiset) {}

    Yhteiset& m_yhteiset;
};
