#pragma once

#include "core/Listat.h"
#include "core/Yhteiset.h"

#include <QListWidget>
#include <QMenu>

/// A short list whose entries are added and removed by the commands of its popup menu.
class Komentolista : public QListWidget {
    Q_OBJECT

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    /// Whether a command is offered always, or only while an entry is selected.
    enum class Kohde { Lista, Rivi };

    Komentolista(Yhteiset& yhteiset, const QString& valikonNimi, const QString& valikonOtsikko);

    void LisaaKomento(const QString& nimi, const QString& teksti, Kohde kohde,
                      const std::function<void()>& komento);

    /// Makes the key run the command while the list has the focus.
    void AsetaNappain(Qt::Key nappain, const std::function<void()>& komento);

    /// The selected entry stays selected if it is still there.
    void Nayta(const Lista& rivit);

    /// The ID of the selected entry. Without one it shows `kehotus`, and gives 0.
    int VaadiValinta(const QString& kehotus) const;

    void contextMenuEvent(QContextMenuEvent* tapahtuma) override;
    void focusInEvent(QFocusEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* nappain) override;

    Yhteiset& m_yhteiset;
    QMenu* const m_valikko;

private:
    int ValittuID() const;

    QList<QAction*> m_rivinKomennot;
};
