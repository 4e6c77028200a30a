#pragma once

#include "browser/CGrid.h"
#include "browser/Sivu.h"
#include "browser/search/Hakuvalinnat.h"

/// The search tab: catches by their criteria, and the rankings of lures and trips. Every change that the user
/// makes runs the search again, and its rows stand until the next one.
class HakuSivu : public Sivu {
    Q_OBJECT

public:
    explicit HakuSivu(Yhteiset& yhteiset, QWidget* parent = nullptr);

    /// Searches unless there are rows on show.
    void Avaa() override;
    void Paivita() override;
    std::optional<Raportti> TeeRaportti() override;
    void Kohdista() override { m_ruudukko->setFocus(); }

    /// Lists all the catches of one water, weather type, companion, species or lure. Call it before the tab
    /// is entered, so that entering does not search as well.
    void HakucomboonTieto(Taulu taulu, int id);

    /// Takes the text colour of the grid that lists the same kind of rows.
    void AsetaTekstinVari();

signals:
    /// The user wants to see the trip of a row.
    void ReissuValittu(int avain);

private:
    void TeeHaku();
    Result Hae() const;
    void Nayta(Result rivit);
    void GHaku_DblClick();

    Hakuvalinnat* m_valinnat;
    CGrid* m_ruudukko;
    Hakuehdot m_ehdot; ///< of the rows on show
};
