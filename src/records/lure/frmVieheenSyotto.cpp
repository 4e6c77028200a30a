/*
 * Shows a lure in fields, reads it back and stores it. Alku must come first: it fills the lists,
 * shows the lure and keeps two copies, m_viehe as stored and m_alussa as the fields read it back.
 * Syote gives the present state, which reject compares with m_alussa, and which CmdTallenna_Click
 * checks, completes from m_viehe and writes. Saving an edited lure closes the dialog; saving a new
 * one clears the fields for the next.
 */
#include "records/lure/frmVieheenSyotto.h"

#include "core/Listat.h"
#include "platform/ComboBox.h"
#include "platform/MaskedEdit.h"
#include "platform/NotesEdit.h"
#include "platform/Twips.h"
#include "records/Syottokentat.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>

namespace {

constexpr int ListanLeveys = 2200;

// LuoKehys, Nayta and Syote loop over this table, so it ties a combo box to its member. The
// constructor names the boxes and buttons again for the tab order, so a new entry needs a place
// there too.
constexpr std::pair<int CVieheet::*, Listakentta> Listat[] = {
    {&CVieheet::MalliID,
     {Taulu::Mallit, "cmbMalli", "Malli:", "Vieheen malli", "CmdMalli", "Lisää &malli",
      "Lisää uusi viehemalli tietokantaan"}},
    {&CVieheet::VaritysID,
     {Taulu::Varitykset, "cmbVaritys", "Väritys:", "Vieheen väritys", "cmdVaritys", "Lisää vä&ritys",
      "Lisää uusi väritys-vaihtoehto tietokantaan"}},
    {&CVieheet::SavyID,
     {Taulu::Savyt, "cmbSavy", "Sävy:", "Vieheen värityksen sävy", "cmdSavy", "Lisää sä&vy",
      "Lisää uusi sävy-vaihtoehto tietokantaan"}},
    {&CVieheet::ValmistajaID,
     {Taulu::Valmistajat, "cmbValmistaja", "Valmistaja:", "Vieheen valmistaja", "cmdValmistaja",
      "Lisää v&almistaja", "Lisää uusi viehevalmistaja tietokantaan"}},
};

/// Entered from the keyboard, it has the caret at its start and nothing selected.
class Nimikentta : public QLineEdit {
protected:
    void focusInEvent(QFocusEvent* tapahtuma) override
    {
        // The base class selects the whole text on Tab, so it has to run first; moving the caret
        // then drops the selection. Coming back from another window or a popup leaves both alone.
        QLineEdit::focusInEvent(tapahtuma);
        if (tapahtuma->reason() != Qt::ActiveWindowFocusReason && tapahtuma->reason() != Qt::PopupFocusReason)
            setCursorPosition(0);
    }
};

/// A length or weight of zero is none.
std::optional<double> Mitta(std::optional<double> luku)
{
    // An empty optional does not equal 0, so it passes through unchanged.
    return luku == 0 ? std::nullopt : luku;
}

} // namespace

frmVieheenSyotto::frmVieheenSyotto(Yhteiset& yhteiset, QWidget* parent)
    : Syottolomake(yhteiset, "frmVieheenSyotto", parent),
      m_txtNimi(bold(control<Nimikentta>("txtNimi", "Vieheen kutsumanimi"))),
      m_MaskPaino(control<MaskedEdit>("MaskPaino", "Vieheen paino grammoina", "999")),
      m_maskPituus(control<MaskedEdit>("maskPituus", "Vieheen pituus sentteinä", "99")),
      m_CheckKaytossa(
          LuoValintaruutu("CheckKaytossa", "&Käytössä:", "Onko viehe edelleen käytössä, vai esim. hävinnyt")),
      m_txtMuuta(LuoMuutaKentta("Muuta huomioitavaa tietoa vieheestä"))
{
    PoistaSulkunappi();
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(LuoKehys());
    NapitAlle(Nappirivi({
        bold(Nappi(this, "CmdTallenna", "&Tallenna", "Tallenna syötetyt tiedot tietokantaan",
                   &frmVieheenSyotto::CmdTallenna_Click)),
        Nappi(this, "CmdTyhjenna", "T&yhjennä", "Tyhjennä kentät", &frmVieheenSyotto::CmdTyhjenna_Click),
        Nappi(this, "CmdSulje", "&Sulje", "Sulje lomake", &frmVieheenSyotto::reject),
    }));

    const QWidgetList kentat = Kentat({"txtNimi", "cmbMalli", "cmbVaritys", "cmbSavy", "cmbValmistaja",
                                       "MaskPaino", "maskPituus", "CheckKaytossa"});
    EnterSiirtaa(kentat);
    AsetaSarkainjarjestys(kentat + Kentat({"txtMuuta", "CmdTallenna", "CmdTyhjenna", "CmdSulje", "CmdMalli",
                                           "cmdVaritys", "cmdSavy", "cmdValmistaja"}));
}

void frmVieheenSyotto::Alku(const CVieheet& viehe)
{
    setWindowTitle(viehe.Muokkaus() ? "Vieheen muokkaus" : "Uuden vieheen lisäys");
    for (const auto& [taulu, lista] : m_listat.asKeyValueRange())
        TaytaLista(*lista, HaeLista(m_yhteiset.Tietokanta, taulu));
    // Nayta needs the lists filled, and Syote takes VieheID from m_viehe. m_alussa is read from
    // the fields and not copied from viehe, since a box may hold less than the lure: with 7,5
    // shown as 8, an untouched form would otherwise count as changed.
    Nayta(viehe);
    m_viehe = viehe;
    m_alussa = Syote();
}

void frmVieheenSyotto::reject()
{
    const CVieheet syote = Syote();
    // Without name, malli and sävy the form closes with no question, whatever else it holds. This
    // matters after a new lure is saved: the cleared form has Kaytossa off, while a default
    // CVieheet opens with it on, so the two differ though nothing was typed.
    const bool tyhja = syote.VieheenNimi.isEmpty() && syote.MalliID == 0 && syote.SavyID == 0;
    SuljeKysyen(!tyhja && syote != m_alussa, [this] { CmdTallenna_Click(); });
}

QWidget* frmVieheenSyotto::LuoKehys()
{
    auto* ruudukko = new QGridLayout(control<QGroupBox>("Frame1"));
    ruudukko->setColumnMinimumWidth(1, toPixels(ListanLeveys));
    LisaaKenttarivi(*ruudukko, KentanOtsikko("Vieheen nimi:"), m_txtNimi);
    for (const auto& [id, kentta] : Listat)
        m_listat[kentta.taulu] = LisaaListakentta(*ruudukko, kentta);
    LisaaKenttarivi(*ruudukko, KentanOtsikko("Paino:"), Rinnakkain({m_MaskPaino}));
    LisaaKenttarivi(*ruudukko, KentanOtsikko("Pituus:"),
                    Rinnakkain({m_maskPituus, nullptr, m_CheckKaytossa}));
    LisaaMuutaKentta(*ruudukko, KentanOtsikko("Muuta tietoa vieheestä:"), m_txtMuuta);
    return ruudukko->parentWidget();
}

void frmVieheenSyotto::Nayta(const CVieheet& viehe)
{
    NaytaNimi(*m_txtNimi, viehe.VieheenNimi);
    for (const auto& [id, kentta] : Listat)
        NaytaValinta(*m_listat[kentta.taulu], viehe.*id);
    NaytaLuku(*m_MaskPaino, Mitta(viehe.Paino));
    NaytaLuku(*m_maskPituus, Mitta(viehe.Pituus));
    m_CheckKaytossa->setChecked(viehe.Kaytossa);
    m_txtMuuta->setNotes(viehe.Muuta);

    // If the name already has the focus, setFocus brings no focus event, so the caret is set here
    // by hand.
    m_txtNimi->setCursorPosition(0);
    m_txtNimi->setFocus();
}

CVieheet frmVieheenSyotto::Syote() const
{
    CVieheet syote = {
        .VieheID = m_viehe.VieheID,
        .VieheenNimi = m_txtNimi->text(),
        .Pituus = Mitta(KentanLuku(*m_maskPituus)),
        .Paino = Mitta(KentanLuku(*m_MaskPaino)),
        .Kaytossa = m_CheckKaytossa->isChecked(),
        .Muuta = m_txtMuuta->notes(),
    };
    for (const auto& [id, kentta] : Listat)
        syote.*id = m_listat[kentta.taulu]->currentId();
    return syote;
}

void frmVieheenSyotto::CmdTallenna_Click()
{
    CVieheet viehe = Syote();
    if (const auto puute = viehe.Tarkasta()) {
        // Taulu::Vieheet has no list, so value() gives null and the message goes to the name.
        QWidget* lista = m_listat.value(puute->kentta);
        return Huomauta({puute->viesti}, lista ? lista : m_txtNimi);
    }

    viehe.VieheenNimi = viehe.VieheenNimi.trimmed();
    viehe.Muuta = TallennettavaMuuta(m_yhteiset.dialogit, *m_txtMuuta, m_viehe.Muuta);
    // A box left as it was may hold less than what is stored: 8 for 7,5, and nothing for 1200.
    for (const auto mitta : {&CVieheet::Pituus, &CVieheet::Paino}) {
        // A box that opened as 8 and still reads 8 gives back the stored 7,5; typing 9 stores 9.
        if (viehe.*mitta == m_alussa.*mitta)
            viehe.*mitta = m_viehe.*mitta;
    }
    if (!viehe.LisaaVieheKantaan(m_yhteiset.Tietokanta)) {
        return m_yhteiset.dialogit.tell(
            "Nyt ei kaikki mene ihan niinkun pitäis.. Muokattavaa viehettä ei löydykään kannasta! \n"
            "On varmaan koodaaja kämmänny pahan kerran..");
    }

    // The question goes to m_viehe, as viehe has an ID by now in both cases. The signal takes its
    // ID from the local copy, which clearing the form does not touch.
    if (m_viehe.Muokkaus())
        accept();
    else
        CmdTyhjenna_Click();
    emit Tallennettu(viehe.VieheID);
}

void frmVieheenSyotto::CmdTyhjenna_Click()
{
    // Only the fields change. m_viehe keeps its ID, so saving after this still rewrites the lure
    // that was opened for editing.
    Nayta({.Kaytossa = false});
}
