/*
 * Builds the controls of the search criteria and turns their state into a Hakuehdot when Ehdot()
 * is called. A choice by the user ends in the signal Muuttuivat, after SalliValinnat() has enabled
 * what the kind of search and the weight comparison allow. ValitseAinoa() sets the option buttons
 * silently instead and leaves the search to its caller. The lists are created empty of choices, so
 * TaytaListat() or ValitseAinoa() has to fill them before the criteria mean anything.
 */
#include "browser/search/Hakuvalinnat.h"

#include "browser/Apurit.h"
#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QRadioButton>

namespace {

// These are button IDs. LisaaValinta() numbers the buttons of a group from 0 as they are added, so
// TeePainoraja() and TeeMitta() must add theirs in this order.
enum Vertailu { Yli, Alle, MikaVaan };
enum Mitta { Kappaleina, Painoina };

// The order of the rows in Kriteerit decides where each list lands in the grid, after the year.
struct Kriteeri {
    Taulu taulu;
    const char* nimi;
    const char* otsikko;
    int listanLeveys;
};

// clang-format off
constexpr Kriteeri Kriteerit[] = {
    {Taulu::Vesistot, "cmbHVesisto", "Vesistö", 250},
    {Taulu::Saatilat, "cmbHSaatila", "Säätila", 200},
    {Taulu::Kaverit,  "cmbHKaveri",  "Kaveri",  250},
    {Taulu::Kalat,    "cmbHKala",    "Kala",    200},
    {Taulu::Vieheet,  "cmbHViehe",   "Viehe",   300},
};
// clang-format on

Lista HaeVaihtoehdot(const Yhteiset& yhteiset, Taulu taulu)
{
    // This is the same call that Hakukysely makes for the lure column, so a lure has one name in
    // the list and in the results.
    if (taulu == Taulu::Vieheet)
        return HaeViehelista(yhteiset.Tietokanta, yhteiset.asetukset, Viehevalinta::Kaikki);
    return taulu == Taulu::Kaverit ? HaeKaveritJaYksin(yhteiset.Tietokanta)
                                   : HaeLista(yhteiset.Tietokanta, taulu);
}

/// The widest a criteria list grows, in twips.
constexpr int ListanLeveys = 3000;

/// The width of the criteria with their lists at their widest: the captions' columns as wide as their widest
/// caption, the lists' columns as wide as a list grows.
int KriteerienLeveys(const QGridLayout& ruudukko)
{
    // Captions stand in the even columns and lists in the odd ones, hence the step of two below.
    // Six criteria in three rows make four columns, so three gaps and two pairs are added up.
    int leveys = ruudukko.horizontalSpacing() * (ruudukko.columnCount() - 1);
    for (int sarake = 0; sarake < ruudukko.columnCount(); sarake += 2) {
        int otsikko = 0;
        for (int rivi = 0; rivi < ruudukko.rowCount(); ++rivi) {
            if (const QLayoutItem* kohta = ruudukko.itemAtPosition(rivi, sarake))
                otsikko = std::max(otsikko, kohta->sizeHint().width());
        }
        leveys += otsikko + toPixels(ListanLeveys);
    }
    return leveys;
}

Listarivi Valinta(const ComboBox* lista)
{
    return {lista->currentText(), lista->currentId()};
}

/// Adds an option button, whose ID is its place in the group.
QRadioButton* LisaaValinta(QButtonGroup& ryhma, const QString& nimi, const QString& teksti,
                           const QString& vihje = {})
{
    const int id = int(ryhma.buttons().size());
    auto* nappi = control<QRadioButton>(nimi + QString::number(id), vihje, teksti);
    ryhma.addButton(nappi, id);
    return nappi;
}

/// Chooses a button without running the group's handler.
void ValitseHiljaa(QButtonGroup& ryhma, int id)
{
    // Just the group's signals are blocked: the button is still checked and the earlier one
    // released. As the handler does not run, a caller whose choice affects other controls must
    // call SalliValinnat() itself.
    const QSignalBlocker hiljaa(ryhma);
    ryhma.button(id)->setChecked(true);
}

} // namespace

Hakuvalinnat::Hakuvalinnat(Yhteiset& yhteiset) : m_yhteiset(yhteiset)
{
    auto* kriteerit = new QWidget;
    auto* vasen = new QVBoxLayout(kriteerit);
    vasen->setContentsMargins({});
    auto* keski = new QVBoxLayout;
    auto* asettelu = Tiivis(new QHBoxLayout(this));
    asettelu->setContentsMargins({});
    asettelu->setSpacing(toPixels(120));
    asettelu->addWidget(kriteerit, 1);
    asettelu->addLayout(keski);

    QLayout* hakutavat = TeeHakutavat();
    QGridLayout* ruudukko = TeeKriteerit();
    vasen->addLayout(hakutavat);
    vasen->addLayout(ruudukko, 1);
    // The criteria narrow with the window but grow no wider than their lists allow: more room goes to the
    // end of the row, so that the criteria stay next to one another and to the kind of search.
    kriteerit->setMaximumWidth(std::max(hakutavat->sizeHint().width(), KriteerienLeveys(*ruudukko)));
    keski->addWidget(m_painoraja = TeePainoraja());
    keski->addWidget(m_mitta = TeeMitta());
    asettelu->addWidget(m_kentat = new Kenttavalinnat(yhteiset.asetukset));
    asettelu->addStretch(1);

    yhteiset.Kytke(m_kentat, &Kenttavalinnat::Vaihdettu, this, &Hakuvalinnat::chkNK_Click);
    for (const QButtonGroup* ryhma : {&m_tavat, &m_vertailut, &m_mitat})
        tabToTheChosen(ryhma->buttons());
    // This comes last because it reaches into the lists, the frames and m_kentat, all of which
    // must exist by now.
    SalliValinnat();
}

Hakuehdot Hakuvalinnat::Ehdot() const
{
    // The limit stays empty also when over or under is chosen but no weight has been picked yet,
    // so a half-made choice narrows nothing.
    std::optional<Painoraja> paino;
    if (m_vertailut.checkedId() != MikaVaan && m_painot->currentIndex() >= 0)
        paino = {m_vertailut.checkedId() == Yli, m_painot->currentId()};

    // The cast relies on the buttons being in the order of Hakutapa. Disabled controls are read
    // too, since each search heeds just the members that bear on it.
    return {.tapa = Hakutapa(m_tavat.checkedId()),
            .vuosi = Valinta(m_vuosi),
            .vesisto = Valinta(m_listat.at(Taulu::Vesistot)),
            .saatila = Valinta(m_listat.at(Taulu::Saatilat)),
            .kaveri = Valinta(m_listat.at(Taulu::Kaverit)),
            .kala = Valinta(m_listat.at(Taulu::Kalat)),
            .viehe = Valinta(m_listat.at(Taulu::Vieheet)),
            .paino = paino,
            .painoina = m_mitat.checkedId() == Painoina,
            .kentat = m_kentat->Valitut()};
}

void Hakuvalinnat::TaytaListat()
{
    // The count has to be read before Tayta() fills the list. Later refills must not force the
    // year back to the second entry.
    const bool ensiKertaa = m_vuosi->count() == 0;
    m_vuosi->Tayta();
    if (ensiKertaa)
        m_vuosi->setCurrentIndex(1);
    for (const auto& [taulu, lista] : m_listat)
        lista->Tayta();
}

void Hakuvalinnat::ValitseAinoa(Taulu taulu, int id)
{
    // For species 7 this leaves the fish list at 7, the year and the other lists at 0, and no
    // weight limit.
    ValitseHiljaa(m_tavat, int(Hakutapa::KaikkiTiedot));
    ValitseHiljaa(m_vertailut, MikaVaan);
    SalliValinnat();

    // The old companion is kept for comparison, so that the companions' field changes only if the
    // choice did. Otherwise the user's own tick stays as it was.
    const int kaveri = m_listat.at(Taulu::Kaverit)->currentId();
    m_vuosi->Tayta(0);
    for (const auto& [listanTaulu, lista] : m_listat)
        lista->Tayta(listanTaulu == taulu ? id : 0);
    if (m_listat.at(Taulu::Kaverit)->currentId() != kaveri)
        NaytaKaveriJosValittu();
}

QLayout* Hakuvalinnat::TeeHakutavat()
{
    auto* rivi = new QHBoxLayout;
    rivi->setSpacing(toPixels(240));
    for (const char* teksti : {"Kaikki tiedot", "Vieheet", "Reissut"})
        rivi->addWidget(bold(LisaaValinta(m_tavat, "OptHaku", teksti)));
    rivi->addStretch();
    // The handler must not run for this first choice: it calls SalliValinnat(), whose lists are
    // made later in the constructor.
    ValitseHiljaa(m_tavat, int(Hakutapa::KaikkiTiedot));
    KytkeValinnat(m_tavat, &Hakuvalinnat::OptHaku_Click);
    return rivi;
}

QGridLayout* Hakuvalinnat::TeeKriteerit()
{
    auto* ruudukko = new QGridLayout;
    ruudukko->setSpacing(toPixels(60));
    const auto lisaa = [&](const QString& nimi, const QString& otsikko, std::function<Lista()> haeRivit) {
        auto* lista = control<Kriteerilista>(nimi, {}, m_yhteiset, std::move(haeRivit));
        lista->setMaximumWidth(toPixels(ListanLeveys));
        // The number of captions so far is the place of the new one, so it is read before the
        // caption is stored. Kala is the fifth: place 4 gives row 1 and column 2, with its list in
        // column 3.
        const int paikka = int(m_otsikot.size());
        const int rivi = paikka % 3, sarake = paikka / 3 * 2;
        ruudukko->addWidget(m_otsikot[lista] = plainLabel(otsikko), rivi, sarake, Qt::AlignRight);
        ruudukko->addWidget(lista, rivi, sarake + 1);
        ruudukko->setColumnStretch(sarake + 1, 1);
        return lista;
    };

    // The year has no Taulu and stays out of m_listat, which is why the other methods handle it
    // separately.
    m_vuosi = lisaa("cmbHVuosi", "Vuosi", [this] { return HaeVuodet(m_yhteiset.Tietokanta); });
    connect(m_vuosi, &Kriteerilista::Valittu, this, &Hakuvalinnat::Muuttuivat);
    for (const Kriteeri& kriteeri : Kriteerit) {
        const Taulu taulu = kriteeri.taulu;
        Kriteerilista* lista = m_listat[taulu] = lisaa(
            kriteeri.nimi, kriteeri.otsikko, [this, taulu] { return HaeVaihtoehdot(m_yhteiset, taulu); });
        lista->setDroppedWidth(kriteeri.listanLeveys);
        // Slots run in the order they were connected. The companions' field must be set before
        // Muuttuivat starts a search that reads the fields.
        if (taulu == Taulu::Kaverit)
            connect(lista, &Kriteerilista::Valittu, this, &Hakuvalinnat::NaytaKaveriJosValittu);
        connect(lista, &Kriteerilista::Valittu, this, &Hakuvalinnat::Muuttuivat);
    }
    return ruudukko;
}

QGroupBox* Hakuvalinnat::TeePainoraja()
{
    auto* kehys = control<QGroupBox>("picPaino", {}, " Kalan paino ");
    auto* asettelu = Tiivis(new QGridLayout(kehys));
    asettelu->setVerticalSpacing(0);
    asettelu->addWidget(LisaaValinta(m_vertailut, "optPaino", "Yli"), 0, 0);
    asettelu->addWidget(LisaaValinta(m_vertailut, "optPaino", "Alle"), 1, 0);
    asettelu->addWidget(LisaaValinta(m_vertailut, "optPaino", "Mikä vaan"), 2, 0, 1, 2);
    ValitseHiljaa(m_vertailut, MikaVaan);
    KytkeValinnat(m_vertailut, &Hakuvalinnat::optPaino_Click);

    m_painot = control<ComboBox>("cmbPaino");
    // The weights are aligned with spaces, which line up only in a font of fixed width.
    m_painot->setFont(fixedFont(7.5));
    for (const int grammaa : {0, 300, 500, 800, 1000, 1500, 2000, 3000, 4000, 5000, 7000, 10000})
        m_painot->addItem(PainoTekstiksi(grammaa), grammaa);
    // Qt makes the first item added to an empty list the current one, so the choice is cleared
    // after the loop. Index -1 is what tells optPaino_Click() that a weight is still to be picked.
    m_painot->setCurrentIndex(-1);
    asettelu->addWidget(m_painot, 0, 1, 2, 1);
    // The signal activated comes from the user's choice alone, so clearing the index in code
    // starts no search.
    connect(m_painot, &ComboBox::activated, this, &Hakuvalinnat::Muuttuivat);
    return kehys;
}

QGroupBox* Hakuvalinnat::TeeMitta()
{
    auto* kehys = control<QGroupBox>("picKpl", {}, "Vieheiden saaliit");
    auto* asettelu = Tiivis(new QVBoxLayout(kehys));
    asettelu->setSpacing(0);
    asettelu->addWidget(
        LisaaValinta(m_mitat, "OptKpl", "Kappalemäärinä",
                     "Näyttää vieheet järjestyksessä kuinka monta kalaa vieheillä on saatu."));
    asettelu->addWidget(
        LisaaValinta(m_mitat, "OptKpl", "Yhteispainona (g)",
                     "Näyttää vieheet järjestyksessä yhteenlasketun kalojen kokonaispainon mukaan."));
    ValitseHiljaa(m_mitat, Kappaleina);
    KytkeValinnat(m_mitat, &Hakuvalinnat::Muuttuivat);
    return kehys;
}

/// The handler runs when another button is chosen, by the mouse or by the arrow keys.
void Hakuvalinnat::KytkeValinnat(QButtonGroup& ryhma, void (Hakuvalinnat::*kasittelija)())
{
    // A change of choice toggles two buttons, the old one off and the new one on. Without the test
    // the handler, and with it the search, would run twice.
    m_yhteiset.Kytke(&ryhma, &QButtonGroup::idToggled, this, [this, kasittelija](int, bool valittu) {
        if (valittu)
            (this->*kasittelija)();
    });
}

void Hakuvalinnat::OptHaku_Click()
{
    // The kind must reach m_kentat before the signal, because the search asks it for the chosen
    // fields.
    SalliValinnat();
    emit Muuttuivat();
}

void Hakuvalinnat::optPaino_Click()
{
    SalliValinnat();
    // With over or under chosen and no weight yet, the list opens instead of a search, and picking
    // a weight then starts one. If a weight stands from before, or any weight will do, the search
    // runs at once.
    if (m_painot->isEnabled() && m_painot->currentIndex() < 0)
        m_painot->showPopup();
    else
        emit Muuttuivat();
}

/// A companion narrows the search only while the companions are shown.
void Hakuvalinnat::chkNK_Click(Hakukentta kentta)
{
    Kriteerilista* kaverit = m_listat.at(Taulu::Kaverit);
    // Without this the trips would still be limited to a companion whose column is no longer
    // shown.
    if (kentta == Hakukentta::Kaverit && kaverit->currentId() > 0)
        kaverit->setCurrentIndex(0);
    emit Muuttuivat();
}

void Hakuvalinnat::SalliValinnat()
{
    // Everything follows from the checked buttons, so this can be called again at any time. For
    // Reissut the companions stay enabled, while species, lure, weight and the lure measure are
    // not.
    const auto tapa = Hakutapa(m_tavat.checkedId());
    const auto salli = [this](Taulu taulu, bool sallittu) {
        m_listat.at(taulu)->setEnabled(sallittu);
        m_otsikot.at(m_listat.at(taulu))->setEnabled(sallittu);
    };
    salli(Taulu::Kaverit, tapa != Hakutapa::Vieheet);
    salli(Taulu::Kalat, tapa == Hakutapa::KaikkiTiedot);
    salli(Taulu::Vieheet, tapa == Hakutapa::KaikkiTiedot);
    m_painoraja->setEnabled(tapa == Hakutapa::KaikkiTiedot);
    // The list lies inside m_painoraja, and Qt keeps a child disabled while its parent is. It
    // therefore needs to follow just the comparison here.
    m_painot->setEnabled(m_vertailut.checkedId() != MikaVaan);
    m_mitta->setEnabled(tapa == Hakutapa::Vieheet);
    m_kentat->AsetaHakutapa(tapa);
}

void Hakuvalinnat::NaytaKaveriJosValittu()
{
    // The test is for a positive ID, the same as in chkNK_Click(), so that the two agree on what
    // counts as a chosen companion.
    m_kentat->Valitse(Hakukentta::Kaverit, m_listat.at(Taulu::Kaverit)->currentId() > 0);
}
