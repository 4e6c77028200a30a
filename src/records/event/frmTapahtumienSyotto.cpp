/*
 * Runs the catch dialog: builds its fields, fills them from a catch, and saves what they hold.
 * Alku must come first for each use, since it sets m_tapahtuma, the catch to build on, and
 * m_alussa, the fields as first shown. Nayta writes the fields and Syote reads them back. A save
 * goes from CmdTallenna_Click through the checks to LisaaKantaan, which closes the dialog after an
 * edit but clears it for the next catch after an addition.
 */
#include "records/event/frmTapahtumienSyotto.h"

#include "core/Listat.h"
#include "core/ModDateTime.h"
#include "platform/ComboBox.h"
#include "platform/MaskedEdit.h"
#include "platform/NotesEdit.h"
#include "platform/Twips.h"
#include "records/Syottokentat.h"
#include "records/lure/frmVieheenSyotto.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>

namespace {

// In twips; the least width of the middle column, before wider fields stretch it.
constexpr int ListanLeveys = 3000;
constexpr int KloYritykset = 3;

constexpr Listakentta Kalalista = {Taulu::Kalat,
                                   "cmbKala",
                                   "Kala:",
                                   "Saatu kalalaji",
                                   "cmdLisaaKala",
                                   "Lisää &kalalaji",
                                   "Lisää tietokantaan uusi kalalaji, jota ei vielä löydy listasta"};

// Ties each optional list to the member that holds its ID. Building, showing and reading the lists
// all loop over this table, so a new entry is picked up there by itself. The tab order in
// AsetaNappaimet goes by widget name and needs its own addition. The table value is also the key
// in m_valinnaiset, so it may occur here once.
constexpr std::pair<int TapahtumanSyote::*, Listakentta> ValinnaisetListat[] = {
    {&TapahtumanSyote::kalastustapaID,
     {Taulu::Kalastustavat, "cmbKalastustapa",
      "Kalastustapa:", "Kalastustapa jolla kala saatiin (ei pakollinen)", "cmdLisaaKalastustapa",
      "Lisää k&alastustapa", "Lisää tietokantaan uusi kalastustapa, jota ei vielä löydy listasta",
      "Tuliko kala heittämällä, vetämällä vai jollain muulla tavalla?"}},
    {&TapahtumanSyote::ottisyvyysID,
     {Taulu::Ottisyvyydet, "cmbOttisyvyys",
      "Ottisyvyys:", "Syvyys jossa kala suurinpiirtein otti kiinni (ei pakollinen)", "cmdLisaaOttisyvyys",
      "Lisää &ottisyvyys", "Lisää tietokantaan uusi ottisyvyys, jota ei vielä löydy listasta.",
      "Syvyys jossa kala suurinpiirtein otti kiinni"}},
    {&TapahtumanSyote::vedenSyvyysID,
     {Taulu::VedenSyvyydet, "cmbVedenSyvyys", "Veden syvyys:",
      "Veden syvyys siinä kohdassa missä kala otti kiinni (ei pakollinen)", "cmdLisaaVedensyvyys",
      "Lisää v&eden syvyys", "Lisää tietokantaan uusi veden syvyys, jota ei vielä löydy listasta",
      "Veden syvyys siinä kohdassa missä kala otti kiinni"}},
    {&TapahtumanSyote::siimanPituusID,
     {Taulu::SiimanPituudet, "cmbSiimanPituus", "Siiman pituus:",
      "Siiman pituus sillä hetkellä kun kala otti kiinni (ei pakollinen)", "cmdLisaaSiimanPituus",
      "Lisää siiman &pituus", "Lisää tietokantaan uusi siiman pituus, jota ei vielä löydy listasta.",
      "Siiman pituus ottihetkellä, ottiko kala kiinni aivan veneen vierestä vai jostain kauempaa?"}},
};

MaskedEdit* LuoKoordinaatti(const QString& nimi)
{
    // The mask has the shape of one half of the stored text, such as "24°56.789", so the halves go
    // in and out without conversion.
    return control<MaskedEdit>(nimi, "Ottipaikan koordinaatit muodossa dd mm.mmm", "99°99.999");
}

/// A label that tells what its field tells.
QLabel* Otsikko(const QString& teksti, const QWidget* kentta)
{
    return KentanOtsikko(teksti, kentta->toolTip());
}

/// Empty for a blank box.
QString Teksti(const MaskedEdit* kentta)
{
    return kentta->isBlank() ? QString() : kentta->value();
}

/// Gives the labels, and the buttons, the same width in every grid.
void TasaaSarakkeet(const QList<QGridLayout*>& ruudukot)
{
    // One entry for each column: label, field, button. The column number indexes this array
    // directly, so a grid must not have single-column items beyond the third column.
    std::array leveydet = {0, toPixels(ListanLeveys), 0};
    for (const QGridLayout* ruudukko : ruudukot) {
        for (int i = 0; i < ruudukko->count(); ++i) {
            int rivi = 0, sarake = 0, riveja = 0, sarakkeita = 0;
            ruudukko->getItemPosition(i, &rivi, &sarake, &riveja, &sarakkeita);
            // An item across several columns says nothing about the width of one, so it is passed
            // over. For the rest the widest wins: labels of 60 and 90 pixels in two grids give
            // both grids a first column of 90.
            if (sarakkeita == 1)
                leveydet[sarake] = std::max(leveydet[sarake], ruudukko->itemAt(i)->sizeHint().width());
        }
    }
    for (QGridLayout* ruudukko : ruudukot) {
        for (int sarake = 0; sarake < std::ssize(leveydet); ++sarake)
            ruudukko->setColumnMinimumWidth(sarake, leveydet[sarake]);
    }
}

} // namespace

frmTapahtumienSyotto::frmTapahtumienSyotto(Yhteiset& yhteiset, QWidget* parent)
    : Syottolomake(yhteiset, "frmTapahtumienSyotto", parent)
{
    PoistaSulkunappi();
    auto* asettelu = new QVBoxLayout(this);
    // Each grid is the layout of its group box, so parentWidget() gives the box. The braces keep
    // the order, which makes Frame2 the first.
    const QList ruudukot = {LuoPerustiedot(), LuoLisatiedot()};
    m_Frame2 = ruudukot.first()->parentWidget();
    for (const QGridLayout* ruudukko : ruudukot)
        asettelu->addWidget(ruudukko->parentWidget());
    // Measures the items in the grids, so both must be filled by now.
    TasaaSarakkeet(ruudukot);

    NapitAlle(Nappirivi({
        bold(Nappi(this, "CmdTallenna", "&Tallenna", "Tallenna syötetty tapahtuma reissun tietoihin",
                   &frmTapahtumienSyotto::CmdTallenna_Click)),
        Nappi(this, "CmdUusi", "T&yhjennä", "Tyhjennä kentät", &frmTapahtumienSyotto::CmdUusi_Click),
        bold(Nappi(this, "CmdSulje", "&Sulje", "Sulje lomake", &frmTapahtumienSyotto::reject)),
    }));
    // Looks up fields and buttons by name, so it has to wait until the last button exists.
    AsetaNappaimet();
}

void frmTapahtumienSyotto::Alku(const CEditT& tapahtuma)
{
    m_tapahtuma = tapahtuma;
    const DateTime alku = tapahtuma.ReissunAlku;
    const DateTime loppu = tapahtuma.ReissunLoppu;
    const QString uusi = "Uuden tapahtuman lisäys ";
    const QString otsikko = tapahtuma.Muokkaus() ? "Tapahtuman muokkaus " : uusi;
    const QString aikavali = "(" + AikavaliTekstiksi(alku, loppu) + ")";
    // An edit has the room of the longer title too, so that the dialog keeps its width from one to the other.
    AsetaOtsikko(*this, *m_Frame2, otsikko + aikavali, uusi + aikavali);

    // Compares dates, not length: a trip from 22:00 to 02:00 has two dates and shows the box,
    // though it lasts four hours.
    const bool useitaPaivia = startOfDay(alku) != startOfDay(loppu);
    m_MaskPvm->setVisible(useitaPaivia);
    // The box gets a date even when hidden, because Syote reads the date from it whenever there is
    // a time. A new catch starts from the trip's first day.
    m_MaskPvm->setValue(PvmTekstiksi(useitaPaivia ? tapahtuma.Klo.value_or(alku) : alku));
    m_MaskKpl->setDisabled(tapahtuma.Muokkaus());
    // The lists must have their rows before Nayta or AloitaUusi can choose among them.
    TaytaListat();

    if (tapahtuma.Muokkaus()) {
        Nayta(TapahtumanSyote::Tapahtumasta(tapahtuma));
        // Read back from the boxes rather than taken from Tapahtumasta, so that it holds what they
        // can really show. The weight mask has no place for the fraction of 850.5; compared with
        // the stored number, an untouched box would look edited and the fraction would be lost on
        // saving.
        m_alussa = Syote();
        m_MaskKlo->enter();
    } else {
        // Against empty fields, whatever a new catch holds counts as entered. That includes a
        // thickness carried over from the previous catch, which would otherwise not be saved.
        m_alussa = {};
        AloitaUusi();
    }
}

void frmTapahtumienSyotto::reject()
{
    const TapahtumanSyote syote = Syote();
    // A new catch comes with the default species chosen, so that alone is no change.
    const bool aloitettu = !syote.klo.isEmpty() || syote.vieheID != 0;
    // An edit counts as changed when some field differs from the start and a time, lure or species
    // remains. After CmdUusi has emptied it, none of these is left, so it counts as unchanged.
    const bool muutettu =
        m_tapahtuma.Muokkaus() ? (aloitettu || syote.kalaID != 0) && syote != m_alussa : aloitettu;
    SuljeKysyen(muutettu, [this] { CmdTallenna_Click(); });
}

QGridLayout* frmTapahtumienSyotto::LuoPerustiedot()
{
    auto* ruudukko = new QGridLayout(control<QGroupBox>("Frame2", {}, " Tietoja tapahtumasta "));

    m_MaskKlo = control<MaskedEdit>("MaskKlo", "Tapahtuman kellonaika, muotoa hh:mm", KloMaski);
    m_MaskPvm = control<MaskedEdit>(
        "MaskPvm", "Tapahtuman päivämäärä, jos reissu on sijoittunut useammalle eri päivälle", PvmMaski,
        MaskedEdit::OnEntry::CaretAtStart);
    m_MaskKpl = control<MaskedEdit>(
        "MaskKpl",
        "Tähän voidaan merkata saaliiden kpl-määrä. Sama tapahtuma lisätään reissulle useamman kerran. Kalan painoksi voi laittaa kalojen keskipainon.",
        "999");
    LisaaKenttarivi(*ruudukko, KentanOtsikko("Klo:"),
                    Rinnakkain({m_MaskKlo, m_MaskPvm, nullptr, KentanOtsikko("*Kpl:"), m_MaskKpl}));

    m_cmbKala = LisaaListakentta(*ruudukko, Kalalista);

    // Built by hand, unlike the other lists, because its button opens the whole lure dialog and
    // its rows come from HaeViehelista.
    m_cmbViehe = control<ComboBox>("cmbViehe", "Viehe johon kala otti");
    m_cmbViehe->setDroppedWidth(233);
    LisaaKenttarivi(*ruudukko, KentanOtsikko("Viehe:"), m_cmbViehe,
                    Nappi(this, "CmdLisaaViehe", "Lisää &viehe",
                          "Lisää tietokantaan uusi viehe, jota ei vielä löydy listasta.",
                          &frmTapahtumienSyotto::CmdLisaaViehe_Click));

    m_MaskPaino = control<MaskedEdit>("MaskPaino", "Kalan paino grammoina", "99999");
    m_CheckOtettu = LuoValintaruutu(
        "CheckOtettu", "Otett&u:", "Otettiinko kala ylös vai päästettiin takaisin (catch & release)");
    LisaaKenttarivi(*ruudukko, Otsikko("Paino:", m_MaskPaino),
                    Rinnakkain({m_MaskPaino, nullptr, m_CheckOtettu}));
    return ruudukko;
}

QGridLayout* frmTapahtumienSyotto::LuoLisatiedot()
{
    auto* ruudukko = new QGridLayout(control<QGroupBox>("Frame1", {}, " Lisätietoja "));

    m_MaskPituus = control<MaskedEdit>("MaskPituus", "Kalan pituus sentteinä (ei pakollinen)", "999");
    LisaaKenttarivi(*ruudukko, Otsikko("Pituus:", m_MaskPituus), Rinnakkain({m_MaskPituus}));

    // Fills m_valinnaiset for the loops that later look lists up in it. They use the pointers
    // without a test, so each entry of the table must get its list here.
    for (const auto& [id, kentta] : ValinnaisetListat) {
        m_valinnaiset[kentta.taulu] = LisaaListakentta(*ruudukko, kentta);
        m_valinnaiset[kentta.taulu]->setDroppedWidth(133);
    }

    m_MaskSiimanPaksuus =
        control<MaskedEdit>("MaskSiimanPaksuus", "Siiman paksuus, esim 0,35  (ei pakollinen)", "9,99");
    m_MaskKoord1 = LuoKoordinaatti("MaskKoord1");
    m_MaskKoord2 = LuoKoordinaatti("MaskKoord2");
    LisaaKenttarivi(*ruudukko, KentanOtsikko("Siiman paksuus:", "Siiman paksuus"),
                    Rinnakkain({m_MaskSiimanPaksuus, nullptr, KentanOtsikko("E"), m_MaskKoord1,
                                KentanOtsikko("N"), m_MaskKoord2}));

    m_txtMuuta = LuoMuutaKentta("Muuta lisätietoa tapahtumasta (ei pakollinen)");
    LisaaMuutaKentta(*ruudukko, Otsikko("Muuta tietoa tapahtumasta:", m_txtMuuta), m_txtMuuta);
    return ruudukko;
}

void frmTapahtumienSyotto::AsetaNappaimet()
{
    // The names must match those given when the widgets were made. The order here is the order in
    // which Tab and Enter go through the fields.
    const QWidgetList kentat =
        Kentat({"MaskKlo", "cmbKala", "cmbViehe", "MaskPaino", "CheckOtettu", "MaskPituus", "cmbKalastustapa",
                "cmbOttisyvyys", "cmbVedenSyvyys", "cmbSiimanPituus", "MaskSiimanPaksuus", "MaskKoord1",
                "MaskKoord2", "txtMuuta"});
    const QWidgetList napit =
        Kentat({"CmdTallenna", "CmdUusi", "CmdSulje", "CmdLisaaViehe", "cmdLisaaKala", "cmdLisaaOttisyvyys",
                "cmdLisaaKalastustapa", "cmdLisaaSiimanPituus", "cmdLisaaVedensyvyys"});
    // Date and count come after the buttons in the tab order, so Tab goes from the time straight
    // to the species. Enter passes through these two as well, but skips the buttons.
    const QWidgetList harvinaiset = {m_MaskPvm, m_MaskKpl};
    AsetaSarkainjarjestys(kentat + napit + harvinaiset);
    EnterSiirtaa(kentat + harvinaiset);

    // Looks at the form of the time alone, and lets a blank one pass. Whether it falls within the
    // trip or on a break is left to the save, when the date is settled too.
    const auto MaskKlo_LostFocus = [this] {
        const bool kelpaa = m_MaskKlo->isBlank() || OnkoKloKelvollinen(m_MaskKlo->value());
        return kelpaa ? QStringList() : QStringList("Syötä kellonaika oikein");
    };
    TarkastaPoistuessa(m_MaskKlo, MaskKlo_LostFocus, KloYritykset);
}

void frmTapahtumienSyotto::TaytaListat()
{
    TaytaLista(*m_cmbKala, HaeLista(m_yhteiset.Tietokanta, Taulu::Kalat));
    TaytaViehelista(0);
    // The empty first row lets the user take back an optional choice. The species and lure lists
    // do not ask for one, as a catch must have both.
    for (const auto& [taulu, lista] : m_valinnaiset.asKeyValueRange())
        TaytaLista(*lista, HaeLista(m_yhteiset.Tietokanta, taulu), 0, Alkurivi::Tyhja);
}

void frmTapahtumienSyotto::TaytaViehelista(int valittava)
{
    TaytaLista(*m_cmbViehe,
               HaeViehelista(m_yhteiset.Tietokanta, m_yhteiset.asetukset, Viehevalinta::Kaytossa), valittava);
}

void frmTapahtumienSyotto::Nayta(const TapahtumanSyote& syote)
{
    m_MaskKlo->setValue(syote.klo);
    // The count is not part of a stored catch, and is blanked whatever syote says, so a count
    // given for one catch does not carry over to the next.
    m_MaskKpl->setValue({});
    NaytaValinta(*m_cmbKala, syote.kalaID);
    NaytaValinta(*m_cmbViehe, syote.vieheID);
    NaytaLuku(*m_MaskPaino, syote.paino);
    m_CheckOtettu->setChecked(syote.otettu);
    NaytaLuku(*m_MaskPituus, syote.pituus);
    for (const auto& [id, kentta] : ValinnaisetListat)
        NaytaValinta(*m_valinnaiset[kentta.taulu], syote.*id);
    m_MaskSiimanPaksuus->setValue(syote.siimanPaksuus);
    m_txtMuuta->setNotes(syote.muuta);

    // Two separate calls, not joined by &&, so that the north box is filled even when the east one
    // refuses its text.
    const bool ita = m_MaskKoord1->setValue(syote.koordinaatit[0]);
    const bool pohjoinen = m_MaskKoord2->setValue(syote.koordinaatit[1]);
    // The notice changes nothing in the catch. Alku reads m_alussa after this, so boxes left as
    // they are keep the stored text on saving.
    if (!ita || !pohjoinen) {
        m_yhteiset.dialogit.tell("Tietokannasta löytyvät koordinaattien arvot eivät\n"
                                 "jostain syystä ole enää kelvollisessa muodossa!\n"
                                 "Syötä arvot uudelleen, niin pidetään peukkuja.");
    }
}

TapahtumanSyote frmTapahtumienSyotto::Syote() const
{
    // The date box holds a date even when no time is given, so the date is dropped along with the
    // time; otherwise a blank entry would differ from an empty m_alussa. The count is raised to at
    // least 1, and a thickness with just its leading zero typed, "0,  ", counts as blank.
    TapahtumanSyote syote = {
        .pvm = m_MaskKlo->isBlank() ? QString() : m_MaskPvm->value(),
        .klo = Teksti(m_MaskKlo),
        .kpl = std::max(1, int(m_MaskKpl->number())),
        .kalaID = m_cmbKala->currentId(),
        .vieheID = m_cmbViehe->currentId(),
        .paino = KentanLuku(*m_MaskPaino),
        .pituus = KentanLuku(*m_MaskPituus),
        .otettu = m_CheckOtettu->isChecked(),
        .siimanPaksuus = m_MaskSiimanPaksuus->value() == "0,  " ? QString() : Teksti(m_MaskSiimanPaksuus),
        .koordinaatit = {Teksti(m_MaskKoord1), Teksti(m_MaskKoord2)},
        .muuta = m_txtMuuta->notes(),
    };
    for (const auto& [id, kentta] : ValinnaisetListat)
        syote.*id = m_valinnaiset[kentta.taulu]->currentId();
    return syote;
}

void frmTapahtumienSyotto::TyhjennaKentat(bool Kaikki)
{
    // Nayta overwrites the lure and the thickness too, so what is to be kept is read from the
    // widgets first and handed back to it.
    if (Kaikki)
        Nayta({});
    else
        Nayta({.vieheID = m_cmbViehe->currentId(), .siimanPaksuus = m_MaskSiimanPaksuus->value()});
}

void frmTapahtumienSyotto::AloitaUusi()
{
    TyhjennaKentat();
    m_MaskKlo->enter();
    // Has to follow the clearing, which leaves no species chosen. The settings hold the default by
    // name, so its ID is looked up for each new catch.
    NaytaValinta(*m_cmbKala,
                 HaeIDNimella(m_yhteiset.Tietokanta, Taulu::Kalat, m_yhteiset.asetukset.Oletuskala));
}

void frmTapahtumienSyotto::CmdLisaaViehe_Click()
{
    int lisatty = 0;
    frmVieheenSyotto lomake(m_yhteiset, this);
    // The lambda writes to a local, which is fine because exec() returns before the function does.
    // If several lures are saved in one go, the last one is chosen.
    connect(&lomake, &frmVieheenSyotto::Tallennettu, this, [&](int id) { lisatty = id; });
    connect(&lomake, &frmVieheenSyotto::Tallennettu, this, &frmTapahtumienSyotto::VieheTallennettu);
    connect(&lomake, &Syottolomake::OheistietoTallennettu, this, &Syottolomake::OheistietoTallennettu);
    lomake.Alku({});
    lomake.exec();

    // With nothing saved the list is not refilled, and the lure chosen earlier stays.
    if (lisatty != 0)
        TaytaViehelista(lisatty);
    m_cmbViehe->setFocus();
}

void frmTapahtumienSyotto::CmdUusi_Click()
{
    // Unlike AloitaUusi this picks no default species. In an edit m_alussa stays as it was, so the
    // emptied boxes count as changes.
    TyhjennaKentat(true);
}

void frmTapahtumienSyotto::CmdTallenna_Click()
{
    const TapahtumanSyote syote = Syote();
    // The question about the count is put after the rules have passed, so the user does not
    // confirm an entry that is then refused.
    if (!Kelpaako(syote.Tarkasta(m_yhteiset.Tietokanta, m_tapahtuma)) || !VarmistaKpl(syote))
        return;
    // A thickness that is no number does not stop the save. The user is told, and Tapahtumaksi
    // leaves it out.
    if (const auto ilmoitus = syote.TarkastaPaksuus())
        m_yhteiset.dialogit.tell(*ilmoitus);
    // Coordinates that the user has not touched skip the check, so an old text that the boxes
    // could not show does not keep the rest of an edit from being saved.
    if (syote.koordinaatit == m_alussa.koordinaatit || Kelpaako(syote.TarkastaKoordinaatit()))
        LisaaKantaan(syote);
}

bool frmTapahtumienSyotto::Kelpaako(const std::optional<TapahtumanSyote::Huomautus>& huomautus)
{
    using enum TapahtumanSyote::Kentta;
    // Each Kentta value needs a widget here, as a missing one would give a null pointer.
    // Coordinates lead to the east box, whichever half is empty.
    const QMap<TapahtumanSyote::Kentta, QWidget*> kentat = {{Pvm, m_MaskPvm},
                                                            {Klo, m_MaskKlo},
                                                            {Kala, m_cmbKala},
                                                            {Viehe, m_cmbViehe},
                                                            {Koordinaatit, m_MaskKoord1}};
    if (huomautus)
        Huomauta(huomautus->viestit, kentat[huomautus->kentta]);
    return !huomautus;
}

bool frmTapahtumienSyotto::VarmistaKpl(const TapahtumanSyote& syote)
{
    // The concern is one time shared by many catches. Five catches without a time are added
    // unasked, five at 12:30 need an Ok.
    if (syote.kpl == 1 || syote.klo.isEmpty())
        return true;
    const QString kysymys = "Oletko varma että haluat lisätä reissulle tapahtuman " +
                            QString::number(syote.kpl) +
                            " kertaa \nja kaikille tapahtumille saman kellonajan?";
    return m_yhteiset.dialogit.ask({kysymys, Buttons::OkCancel}) == Answer::Ok;
}

void frmTapahtumienSyotto::LisaaKantaan(TapahtumanSyote syote)
{
    // Replaces the notes that Syote read, which is why syote is taken by value.
    syote.muuta = TallennettavaMuuta(m_yhteiset.dialogit, *m_txtMuuta, m_tapahtuma.Muuta);
    // Works on a copy, so m_tapahtuma does not get the new rowid. It stays a new catch, and the
    // next save adds a row instead of rewriting this one.
    CEditT tapahtuma = syote.Tapahtumaksi(m_tapahtuma, m_alussa);
    // Fails just for an edit whose row is gone; the dialog then stays open with the entries in
    // place.
    if (!tapahtuma.LisaaTietueKantaan(m_yhteiset.Tietokanta, syote.kpl)) {
        return m_yhteiset.dialogit.tell(
            "Häh? Nyt ei pelitä.. Miten tuota muokattavaa tietuetta ei löydykään enää kannasta?");
    }

    // Sent once for a whole run, with the rowid of its last row.
    emit Tallennettu(tapahtuma.TietueID);
    if (m_tapahtuma.Muokkaus())
        accept();
    else
        AloitaUusi();
}
