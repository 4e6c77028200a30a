#pragma once

#include "core/Yhteiset.h"

#include <QMenuBar>

/// The main window's menu bar. It is filled from left to right and top to bottom, and knows what each menu
/// and item needs in order to be chosen. An item's key runs it wherever the focus is in the window, also
/// where a control has a use of its own for the key, as the text boxes have for Ctrl+A.
class Valikot : public QMenuBar {
public:
    struct Aina {};
    struct KantaAuki {};

    /// Nothing, an open logbook, or one tab of it.
    using Ehto = std::variant<Aina, KantaAuki, Valilehti>;

    explicit Valikot(const Yhteiset& yhteiset);

    void Valikko(const QString& nimi, const QString& teksti, Ehto ehto = Aina());
    QAction* Kohta(const QString& nimi, const QString& teksti, const QString& pikanappain, Ehto ehto,
                   std::function<void()> komento);
    void Erotin();

    /// `valilehti` is the current tab, or nothing when no logbook is open.
    void PaivitaMenu(std::optional<Valilehti> valilehti);

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    const Yhteiset& m_yhteiset;
    QMenu* m_viimeisin = nullptr;
    std::vector<std::pair<QAction*, Ehto>> m_ehdot;
};
