#pragma once

#include "core/Asetukset.h"
#include "core/Valilehti.h"

#include <QToolBar>
#include <map>

/// The main window's toolbar. It knows the browser's current tab, which the add, edit and delete buttons
/// act on.
class CToolBar : public QToolBar {
    Q_OBJECT

public:
    enum class Nappi { Uusi, Avaa, Tulosta, Lisaa, Muokkaa, Poista, Paivita, Asetukset, Ohje, Sulje };

    explicit CToolBar(Asetukset& asetukset, QWidget* parent = nullptr);

    /// A button's picture, for the other places that offer the same command.
    static QIcon Kuvake(Nappi nappi);

    QAction* Toiminto(Nappi nappi) const { return m_napit.at(nappi); }

    /// Shows or hides the captions, and keeps the choice in the settings.
    void ShowCaptions(bool nakyvissa);

    Valilehti curTab() const { return m_valittuValilehti; }

    /// Enables add, edit and delete on the tabs that list records, and refresh on every tab.
    void AsetaCurTab(Valilehti valilehti);

    /// Enables or disables edit, delete and refresh, by whether the current tab's list has rows.
    void EnabloiMuokkausButtonit(bool kaytossa);

signals:
    void ButtonClick(CToolBar::Nappi nappi);

private:
    void AlustaNappi(Nappi nappi, const QString& teksti, const QString& vihje = {});

    Asetukset& m_asetukset;
    std::map<Nappi, QAction*> m_napit;
    Valilehti m_valittuValilehti = Valilehti::Reissut;
};
