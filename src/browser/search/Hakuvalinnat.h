#pragma once

#include "browser/search/Hakuehdot.h"
#include "browser/search/Kenttavalinnat.h"
#include "core/Kriteerilista.h"

#include <QButtonGroup>
#include <QWidget>

class QGridLayout;

/// The controls above the search grid: the kind of search, its criteria and its fields. It keeps them
/// consistent with one another, and searches nothing itself.
class Hakuvalinnat : public QWidget {
    Q_OBJECT

public:
    explicit Hakuvalinnat(Yhteiset& yhteiset);

    Hakuehdot Ehdot() const;

    /// Reads the lists again, keeping the choices. A year list that had no entries starts at the newest year.
    void TaytaListat();

    /// Asks for all the catches of one water, weather type, companion, species or lure.
    void ValitseAinoa(Taulu taulu, int id);

signals:
    /// The user changed something. It comes once, however many controls followed the change.
    void Muuttuivat();

private:
    QLayout* TeeHakutavat();
    QGridLayout* TeeKriteerit();
    QGroupBox* TeePainoraja();
    QGroupBox* TeeMitta();
    void KytkeValinnat(QButtonGroup& ryhma, void (Hakuvalinnat::*kasittelija)());

    void OptHaku_Click();
    void optPaino_Click();
    void chkNK_Click(Hakukentta kentta);
    void SalliValinnat();
    void NaytaKaveriJosValittu();

    Yhteiset& m_yhteiset;
    QButtonGroup m_tavat; ///< a button's ID is its Hakutapa
    QButtonGroup m_vertailut;
    QButtonGroup m_mitat;
    Kriteerilista* m_vuosi;
    std::map<Taulu, Kriteerilista*> m_listat; ///< the other criteria
    std::map<Kriteerilista*, QWidget*> m_otsikot;
    ComboBox* m_painot;
    QGroupBox* m_painoraja;
    QGroupBox* m_mitta;
    Kenttavalinnat* m_kentat;
};
