#pragma once

#include "platform/ResultModel.h"

#include <QTableView>

/// A read-only table of dense, equally high rows: the look that all the browser's grids share.
class Ruudukko : public QTableView {
public:
    /// `rivinKorkeus` is in twips.
    Ruudukko(int rivinKorkeus, QWidget* parent = nullptr);

    const Result& Rivit() const { return m_malli.result(); }

    /// Typing does not look for a row, which would format every row of a long list.
    void keyboardSearch(const QString&) override {}

protected:
    void focusInEvent(QFocusEvent* tapahtuma) override;
    void focusOutEvent(QFocusEvent* tapahtuma) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

    void AsetaVari(QPalette::ColorRole rooli, const QColor& vari);

    ResultModel m_malli;

private:
    void TasaaYlinRivi();
};
