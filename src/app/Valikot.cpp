#include "app/Valikot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

Valikot::Valikot(const Yhteiset& yhteiset) : m_yhteiset(yhteiset)
{
    qApp->installEventFilter(this);
}

void Valikot::Valikko(const QString& nimi, const QString& teksti, Ehto ehto)
{
    m_viimeisin = addMenu(teksti);
    m_viimeisin->setObjectName(nimi);
    m_ehdot.emplace_back(m_viimeisin->menuAction(), ehto);
}

QAction* Valikot::Kohta(const QString& nimi, const QString& teksti, const QString& pikanappain, Ehto ehto,
                        std::function<void()> komento)
{
    QAction* kohta = m_viimeisin->addAction(teksti, QKeySequence(pikanappain));
    kohta->setObjectName(nimi);
    m_yhteiset.Kytke(kohta, &QAction::triggered, this, std::move(komento));
    m_ehdot.emplace_back(kohta, ehto);
    return kohta;
}

void Valikot::Erotin()
{
    m_viimeisin->addSeparator();
}

void Valikot::PaivitaMenu(std::optional<Valilehti> valilehti)
{
    for (const auto& [kohta, ehto] : m_ehdot) {
        if (const Valilehti* vaadittu = std::get_if<Valilehti>(&ehto))
            kohta->setEnabled(valilehti == *vaadittu);
        else
            kohta->setEnabled(valilehti || std::holds_alternative<Aina>(ehto));
    }
}

bool Valikot::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // A control that claims a key in the ShortcutOverride sent to it before the shortcuts are matched keeps
    // the key from them; refused here, the key runs an enabled item that has it. Keys that no item has, and
    // the keys of the other windows, stay the controls' own.
    if (tapahtuma->type() == QEvent::ShortcutOverride && kohde->isWidgetType() &&
        static_cast<QWidget*>(kohde)->window() == window()) {
        const QKeySequence nappain(static_cast<QKeyEvent*>(tapahtuma)->keyCombination());
        for (const auto& [kohta, ehto] : m_ehdot) {
            if (kohta->isEnabled() && !kohta->shortcut().isEmpty() && kohta->shortcut() == nappain) {
                tapahtuma->ignore();
                return true;
            }
        }
    }
    return QMenuBar::eventFilter(kohde, tapahtuma);
}
