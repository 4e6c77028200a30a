#pragma once

#include "core/Yhteiset.h"

#include <QMenuBar>

/// The main window's menu bar. It is filled from left to right and top to bottom, and knows what each menu
/// and item needs in order to be chosen.
class Valikot : public QMenuBar {
public:
    struct Aina {};
    struct KantaAuki {};

    /// Nothing, an open logbook, or one tab of it.
    using Ehto = std::variant<Aina, KantaAuki, Valilehti>;

    explicit Valikot(const Yhteiset& yhteiset) : m_yhteiset(yhteiset) {}

    void Valikko(const QString& nimi, const QString& teksti, Ehto ehto = Aina());
    QAction* Kohta(const QString& nimi, const QString& teksti, const QString& pikanappain, Ehto ehto,
                   std::function<void()> komento);
    void Erotin();

    /// `valilehti` is the current tab, or nothing when no logbook is open.
    void PaivitaMenu(std::optional<Valilehti> valilehti);

private:
    const Yhteiset& m_yhteiset;
    QMenu* m_viimeisin = nullptr;
    std::vector<std::pair<QAction*, Ehto>> m_ehdot;
};
