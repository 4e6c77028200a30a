#include "app/Valikot.h"

#include <QMenu>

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
