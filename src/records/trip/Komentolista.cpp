/*
 * Gives a list its popup menu, its key commands and the rules for what counts as the selected
 * entry. Derived classes register their commands once and hand over their rows through Nayta,
 * which stores an ID with each name. Commands later get that ID back through VaadiValinta. The ID
 * 0 stands for no selection throughout, so no row may use it.
 */
#include "records/trip/Komentolista.h"

#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QContextMenuEvent>
#include <QFocusEvent>

Komentolista::Komentolista(Yhteiset& yhteiset, const QString& valikonNimi, const QString& valikonOtsikko)
    : m_yhteiset(yhteiset), m_valikko(control<QMenu>(valikonNimi, {}, valikonOtsikko, this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    markFocus(*this);
}

QSize Komentolista::sizeHint() const
{
    return {toPixels(2000), toPixels(690)};
}

void Komentolista::LisaaKomento(const QString& nimi, const QString& teksti, Kohde kohde,
                                const std::function<void()>& komento)
{
    QAction* toiminto = m_valikko->addAction(teksti);
    toiminto->setObjectName(nimi);
    m_yhteiset.Kytke(toiminto, &QAction::triggered, this, komento);
    // Only these actions are switched on and off as the menu opens; the others stay enabled.
    if (kohde == Kohde::Rivi)
        m_rivinKomennot << toiminto;
}

void Komentolista::AsetaNappain(Qt::Key nappain, const std::function<void()>& komento)
{
    // The key and the command are captured by copy, because the filter runs long after the
    // caller's arguments are gone.
    filterKeys(*this, [=, this](const QKeyEvent& painettu) {
        if (painettu.key() == nappain)
            guarded(m_yhteiset.dialogit, komento);
        return painettu.key() == nappain;
    });
}

void Komentolista::Nayta(const Lista& rivit)
{
    // Must be read before clear(), which deletes the items and the selection with them. If entry 7
    // was selected and the new rows still hold 7, it is selected again; otherwise nothing is.
    const int valittu = ValittuID();
    clear();
    for (const auto& [nimi, id] : rivit) {
        auto* rivi = new QListWidgetItem(nimi, this);
        rivi->setData(Qt::UserRole, id);
        if (id == valittu)
            setCurrentItem(rivi);
    }
}

int Komentolista::VaadiValinta(const QString& kehotus) const
{
    if (ValittuID() == 0)
        m_yhteiset.dialogit.tell(kehotus);
    return ValittuID();
}

void Komentolista::contextMenuEvent(QContextMenuEvent* tapahtuma)
{
    // A right click on empty space finds no item, so it clears the selection and the row commands
    // are greyed out. A menu opened from the keyboard keeps the selection as it is.
    if (tapahtuma->reason() == QContextMenuEvent::Mouse)
        setCurrentItem(itemAt(tapahtuma->pos()), QItemSelectionModel::ClearAndSelect);
    for (QAction* toiminto : std::as_const(m_rivinKomennot))
        toiminto->setEnabled(ValittuID() != 0);
    m_valikko->popup(tapahtuma->globalPos());
}

/// Entered by the keys, the list shows the focus on an entry, and selects it, as a right click selects the
/// entry under the pointer: the popup menu and Delete then act on the entry that the user sees.
void Komentolista::focusInEvent(QFocusEvent* tapahtuma)
{
    QListWidget::focusInEvent(tapahtuma);
    const Qt::FocusReason syy = tapahtuma->reason();
    const bool nappaimin =
        syy == Qt::TabFocusReason || syy == Qt::BacktabFocusReason || syy == Qt::ShortcutFocusReason;
    // In Qt an entry can be current without being selected, and the commands look only at the
    // selection.
    if (nappaimin && ValittuID() == 0 && currentItem())
        setCurrentItem(currentItem(), QItemSelectionModel::ClearAndSelect);
}

void Komentolista::keyPressEvent(QKeyEvent* nappain)
{
    // An arrow alone would step past the first entry, and could never select a lone one.
    if ((nappain->key() == Qt::Key_Down || nappain->key() == Qt::Key_Up) && ValittuID() == 0)
        setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    else
        QListWidget::keyPressEvent(nappain);
}

int Komentolista::ValittuID() const
{
    // Goes by the selection, not the current item, so that a command cannot hit an entry that is
    // not highlighted.
    const QListWidgetItem* rivi = selectedItems().value(0);
    return rivi ? rivi->data(Qt::UserRole).toInt() : 0;
}
