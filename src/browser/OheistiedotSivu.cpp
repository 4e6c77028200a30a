/*
 * Lets the user pick a lookup table with a radio button and lists its values in the inherited
 * grid. The choice lives in m_curTaulu, which decides what the queries, the form, the report and
 * the menu texts are about. Adding and editing go through one modal form; its save signal rereads
 * the list and tells the other tabs' owner that the logbook has changed. Deleting goes through
 * YritaPoistaa(), which reports a refusal or an error.
 */
#include "browser/OheistiedotSivu.h"

#include "browser/Apurit.h"
#include "browser/Ponnahdusvalikko.h"
#include "core/ModString.h"
#include "platform/Controls.h"
#include "records/lookup/COheistiedot.h"
#include "records/lookup/frmOheistieto.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

struct Taulunappi {
    Taulu taulu;
    const char* teksti;
    // Puts a wider gap above the button, which splits the column of options into groups.
    bool aloittaaRyhman = false;
};

constexpr Taulunappi Taulunapit[] = {
    {Taulu::Kalat, "Kalat"},
    {Taulu::Saatilat, "Säätilat"},
    {Taulu::Vesistot, "Vesistöt"},
    {Taulu::Kalastustavat, "Kalastustavat"},
    {Taulu::Kaverit, "Kaverit"},
    {Taulu::Mallit, "Mallit", true},
    {Taulu::Savyt, "Sävyt"},
    {Taulu::Varitykset, "Väritykset"},
    {Taulu::Valmistajat, "Valmistajat"},
    {Taulu::TSuunnat, "Tuulen suunnat", true},
    {Taulu::TNopeudet, "Tuulen nopeudet"},
    {Taulu::Ottisyvyydet, "Ottisyvyydet"},
    {Taulu::VedenSyvyydet, "Veden syvyydet"},
    {Taulu::SiimanPituudet, "Siiman pituudet"},
};

// Only these tables can be used for a search from the menu; for the others its last command is
// greyed out.
bool KelpaaHakuehdoksi(Taulu taulu)
{
    return taulu == Taulu::Kalat || taulu == Taulu::Vesistot || taulu == Taulu::Saatilat ||
           taulu == Taulu::Kaverit;
}

} // namespace

OheistiedotSivu::OheistiedotSivu(Yhteiset& yhteiset, QWidget* parent)
    : Luettelosivu(yhteiset, CGrid::Laji::Oheistiedot, parent)
{
    auto* asettelu = Tiivis(new QHBoxLayout(this));
    asettelu->addWidget(TeeTaulujenNapit());
    asettelu->addWidget(m_luettelo, 1);

    auto* valikko = new Ponnahdusvalikko(
        yhteiset, *m_luettelo, "Oheistieto", {"Lisää oheistieto", [this] { LisaaOheistieto(); }},
        {"Muokkaa oheistietoa", [this] { MuokkaaOheistietoa(); }},
        {"Poista oheistieto", [this] { PoistaOheistieto(); }}, "Hae",
        {"Näytä kaikki tapahtumat", [this] { emit EtsiOheistietotiedot(m_curTaulu, ValittuAvain()); }});
    // The texts name the current table and row, so they are made anew each time the menu is about
    // to open.
    yhteiset.Kytke(valikko, &QMenu::aboutToShow, this, [this, valikko] { ValmisteleValikko(*valikko); });
}

std::optional<Raportti> OheistiedotSivu::TeeRaportti()
{
    // The report takes the rows as the grid holds them, in the order the user has sorted them.
    return OheistietojenRaportti(m_curTaulu, m_luettelo->Rivit());
}

void OheistiedotSivu::LisaaOheistieto()
{
    AvaaLomake(COheistiedot{m_curTaulu});
}

void OheistiedotSivu::MuokkaaOheistietoa()
{
    // The key 0 means that nothing is selected, and then no form opens.
    if (const int id = ValittuAvain())
        AvaaLomake(COheistiedot::Lue(m_yhteiset.Tietokanta, m_curTaulu, id));
}

void OheistiedotSivu::PoistaOheistieto()
{
    const int id = ValittuAvain();
    // The test of the key must come first: ValittuNimi() needs a selected row, and the short
    // circuit keeps it from being called without one.
    if (!id || !Vahvista(m_yhteiset.dialogit, "Haluatko poistaa kannasta tiedon '" + ValittuNimi() + "' ?"))
        return;
    Database& kanta = m_yhteiset.Tietokanta;
    // The record is read inside the delete function, so that an error in reading it is also caught
    // and shown by YritaPoistaa().
    YritaPoistaa(
        [&] { return COheistiedot::Lue(kanta, m_curTaulu, id).PoistaKannasta(kanta, m_yhteiset.asetukset); });
}

Result OheistiedotSivu::HaeRivit()
{
    return COheistiedot::HaeTiedot(m_yhteiset.Tietokanta, m_curTaulu);
}

void OheistiedotSivu::IlmoitaLukuvirhe(const Error& virhe)
{
    m_yhteiset.dialogit.tell("Virhe:" + virhe.text());
}

QWidget* OheistiedotSivu::TeeTaulujenNapit()
{
    auto* kehys = bold(control<QGroupBox>("FrameOheistiedot", {}, " Oheistiedot "));
    kehys->setMinimumWidth(toPixels(2265));
    auto* napisto = new QWidget;
    auto* asettelu = new QVBoxLayout(napisto);
    asettelu->setContentsMargins({});
    asettelu->setSpacing(toPixels(15));
    QList<QAbstractButton*> napit;
    for (const auto& [taulu, teksti, aloittaaRyhman] : Taulunapit) {
        auto* nappi = control<QRadioButton>(QString("OptionO%1").arg(int(taulu)), {}, teksti);
        napit << nappi;
        // The buttons would otherwise inherit the bold font of the frame around them.
        setBold(*nappi, false);
        nappi->setChecked(taulu == m_curTaulu);
        // clicked comes from the user and not from setChecked(). A click on the option already
        // chosen also counts, and reads the table again.
        m_yhteiset.Kytke(nappi, &QRadioButton::clicked, this, [this, taulu] { OptionO_Click(taulu); });
        if (aloittaaRyhman)
            asettelu->addSpacing(toPixels(150));
        asettelu->addWidget(nappi);
    }
    asettelu->addStretch();
    tabToTheChosen(napit);

    // In a low window the options scroll, so that the window can be as low as its other tabs let it be.
    auto* vieritys = new QScrollArea;
    vieritys->setFrameShape(QFrame::NoFrame);
    vieritys->setFocusPolicy(Qt::NoFocus);
    vieritys->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vieritys->setWidgetResizable(true);
    vieritys->setWidget(napisto);
    vieritys->viewport()->setAutoFillBackground(false);
    napisto->setAutoFillBackground(false);
    // Sideways scrolling is off, so the width has to hold the widest option and the vertical
    // scroll bar together, or texts would be cut when the bar appears.
    vieritys->setMinimumWidth(napisto->sizeHint().width() +
                              vieritys->verticalScrollBar()->sizeHint().width());
    // The keyboard can move the focus to an option that is scrolled out of view, so the area
    // follows it. The connection ends with the scroll area, its context object.
    connect(qApp, &QApplication::focusChanged, vieritys, [vieritys](QWidget*, QWidget* kohdistettu) {
        if (kohdistettu && vieritys->widget()->isAncestorOf(kohdistettu))
            vieritys->ensureWidgetVisible(kohdistettu, 0, 0);
    });
    auto* reunat = new QVBoxLayout(kehys);
    reunat->addWidget(vieritys);
    return kehys;
}

void OheistiedotSivu::OptionO_Click(Taulu taulu)
{
    // HaeRivit() reads m_curTaulu, so it has to be set before the list is read.
    m_curTaulu = taulu;
    NaytaLuettelo();
}

void OheistiedotSivu::ValmisteleValikko(Ponnahdusvalikko& valikko) const
{
    const QString nimi = plainCaption(ValittuNimi());
    valikko.Lisaa->setText("Lisää listaan uusi " +
                           NaytettavaNimi(HaeTaulunKentat(m_curTaulu).nimi).toLower());
    valikko.Muokkaa->setText("Muokkaa nimeä '" + nimi + "'");
    valikko.Poista->setText("Poista nimi '" + nimi + "'");
    // A value with no catches has nothing to find, so the command needs both a searchable table
    // and a count above 0. The menu opens only on a valid row, which value() relies on.
    valikko.Muu->setEnabled(KelpaaHakuehdoksi(m_curTaulu) &&
                            m_luettelo->Nykyinen().value()["Tapahtumia"].toInt() > 0);
}

void OheistiedotSivu::AvaaLomake(const COheistiedot& tieto)
{
    // The grid takes the focus first, so that the focus can return there when the form closes.
    Kohdista();
    frmOheistieto lomake(m_yhteiset, this);
    m_yhteiset.Kytke(&lomake, &frmOheistieto::Tallennettu, this, &OheistiedotSivu::NaytaLuettelo);
    connect(&lomake, &frmOheistieto::Tallennettu, this, &OheistiedotSivu::TiedotMuuttuivat);
    lomake.Alku(tieto);
    lomake.exec();
}

QString OheistiedotSivu::ValittuNimi() const
{
    // The name is in the second column, after the key. A row must be selected, or value() throws.
    return m_luettelo->Nykyinen().value()[1].toText();
}
