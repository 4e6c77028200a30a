/*
 * Asks for the name of one lookup value, and for a water also its locality and notes, and stores
 * the answer. Two frames share the dialog; Alku must come first, as it keeps the value in m_tieto
 * and shows the frame for its table. Both save handlers check the name, then join the fields with
 * the table and ID from m_tieto. They meet in Tallenna, which either shows why nothing was written
 * and stays open, or emits the ID and closes.
 */
#include "records/lookup/frmOheistieto.h"

#include "core/Syotevahdit.h"
#include "platform/NotesEdit.h"
#include "platform/Twips.h"
#include "records/Syottokentat.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>

namespace {

constexpr int KehyksenLeveys = 3540;
constexpr int PisinNimiKehotteessa = 15;

// Waters have no entry in the map, so a new one gets an empty prompt, which stays unseen because
// the label is in the other frame. A name of 15 characters is still quoted; at 16 the prompt
// leaves it out.
QString Kehote(const COheistiedot& tieto)
{
    static const QMap<Taulu, QString> uudelle = {
        {Taulu::Kalat, "Syötä uusi kalalaji"},
        {Taulu::Kalastustavat, "Syötä uusi kalastustapa"},
        {Taulu::Ottisyvyydet, "Syötä uusi ottisyvyys"},
        {Taulu::VedenSyvyydet, "Syötä uusi veden syvyys"},
        {Taulu::SiimanPituudet, "Syötä uusi siiman pituus"},
        {Taulu::Mallit, "Syötä uusi viehemalli"},
        {Taulu::Savyt, "Syötä uusi vieheen sävyvaihtoehto"},
        {Taulu::Varitykset, "Syötä uusi vieheen väritysvaihtoehto"},
        {Taulu::Valmistajat, "Syötä uusi viehevalmistaja"},
        {Taulu::Saatilat, "Syötä uusi säätila"},
        {Taulu::TNopeudet, "Syötä uusi tuulen nopeus"},
        {Taulu::TSuunnat, "Syötä uusi tuulen suunta"},
        {Taulu::Kaverit, "Syötä uusi kaveri"},
    };
    if (!tieto.Muokkaus())
        return uudelle.value(tieto.curTaulu);
    if (tieto.curTieto.size() > PisinNimiKehotteessa)
        return "Muokkaa nimeä";
    return "Muokkaa nimeä '" + tieto.curTieto + "'";
}

/// The controls one above the other, in a new frame of that name.
QBoxLayout* Allekkain(const QString& nimi, const QWidgetList& kentat)
{
    auto* asettelu = new QVBoxLayout(control<QWidget>(nimi));
    asettelu->setContentsMargins({});
    // In a vertical layout the strut sets a least width, so both frames come out at least this
    // wide whatever they hold.
    asettelu->addStrut(toPixels(KehyksenLeveys));
    for (QWidget* kentta : kentat)
        asettelu->addWidget(kentta);
    return asettelu;
}

} // namespace

// The frames are built from the label, fields and buttons, so those members must be declared
// before m_FrameStandard and m_frameVesistot: initialisation follows the order of declaration.
frmOheistieto::frmOheistieto(Yhteiset& yhteiset, QWidget* parent)
    : Lomake(yhteiset, "frmOheistieto", parent),
      m_lbl(KentanOtsikko({})),
      m_txtNimi(control<QLineEdit>("txtNimi")),
      m_txtVesisto(control<QLineEdit>("txtVesisto")),
      m_txtPaikkakunta(control<QLineEdit>("txtPaikkakunta")),
      m_txtMuuta(LuoMuutaKentta()),
      m_cmdLisaa(Nappi(this, "cmdLisaa", "&Tallenna", {}, &frmOheistieto::CmdLisaa_Click)),
      m_cmdLisaaV(Nappi(this, "cmdLisaaV", "&Tallenna", {}, &frmOheistieto::cmdLisaaV_Click)),
      m_FrameStandard(LuoVakiokehys()),
      m_frameVesistot(LuoVesistokehys())
{
    PoistaSulkunappi();
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(m_FrameStandard);
    asettelu->addWidget(m_frameVesistot);
}

void frmOheistieto::Alku(const COheistiedot& tieto)
{
    m_tieto = tieto;
    const bool vesisto = tieto.curTaulu == Taulu::Vesistot;
    // Both are set outright, so one dialog can go from a water to another table and back.
    m_FrameStandard->setHidden(vesisto);
    m_frameVesistot->setHidden(!vesisto);
    (vesisto ? m_cmdLisaaV : m_cmdLisaa)->setDefault(true);

    if (tieto.Muokkaus())
        setWindowTitle(vesisto ? "Vesistön muokkaus" : "Oheistiedon muokkaus");
    else
        setWindowTitle("Oheistiedon lisäys");
    m_lbl->setText(Kehote(tieto));
    NaytaNimi(*m_txtPaikkakunta, tieto.curPaikkakunta);
    m_txtMuuta->setNotes(tieto.curMuuta);

    QLineEdit* nimi = vesisto ? m_txtVesisto : m_txtNimi;
    NaytaNimi(*nimi, tieto.curTieto);
    nimi->selectAll();
    nimi->setFocus();
}

QWidget* frmOheistieto::LuoVakiokehys()
{
    m_lbl->setObjectName("lbl");
    EstaLainausmerkit(*m_txtNimi);

    QBoxLayout* asettelu = Allekkain("FrameStandard", {m_lbl, m_txtNimi});
    LisaaNapit(*asettelu, m_cmdLisaa, "cmdPeruuta");
    return asettelu->parentWidget();
}

QWidget* frmOheistieto::LuoVesistokehys()
{
    EstaLainausmerkit(*m_txtVesisto);
    // Enter saves from the notes too; Shift+Enter breaks a line there.
    filterKeys(*m_txtMuuta, [this](const QKeyEvent& nappain) {
        // click() goes through cmdLisaaV_Click, so Enter in the notes meets the same check for an
        // empty name.
        const bool tallenna = isEnter(nappain) && !nappain.modifiers().testFlag(Qt::ShiftModifier);
        if (tallenna)
            m_cmdLisaaV->click();
        return tallenna;
    });

    QBoxLayout* asettelu =
        Allekkain("frameVesistot", {KentanOtsikko("Vesistö:"), m_txtVesisto, KentanOtsikko("Paikkakunta:"),
                                    m_txtPaikkakunta, KentanOtsikko("Muuta tietoa:"), m_txtMuuta});
    LisaaNapit(*asettelu, m_cmdLisaaV, "cmdPeruutaV");
    return asettelu->parentWidget();
}

void frmOheistieto::LisaaNapit(QBoxLayout& asettelu, QPushButton* tallenna, const QString& peruutaNimi)
{
    QPushButton* peruuta = Nappi(this, peruutaNimi, "&Peruuta", {}, &frmOheistieto::reject);
    asettelu.addSpacing(toPixels(60));
    asettelu.addLayout(Nappirivi({bold(tallenna), bold(peruuta)}));
}

void frmOheistieto::CmdLisaa_Click()
{
    // A blank name is passed over without a message, and the dialog stays open. Trimming serves
    // only this check; the text goes on as typed.
    if (!m_txtNimi->text().trimmed().isEmpty())
        Tallenna({m_tieto.curTaulu, m_tieto.curID, m_txtNimi->text()});
}

void frmOheistieto::cmdLisaaV_Click()
{
    if (m_txtVesisto->text().trimmed().isEmpty())
        return Huomauta({"Syötä ensin vesistölle nimi"}, m_txtVesisto);

    const QString muuta = TallennettavaMuuta(m_yhteiset.dialogit, *m_txtMuuta, m_tieto.curMuuta);
    Tallenna({m_tieto.curTaulu, m_tieto.curID, m_txtVesisto->text(), m_txtPaikkakunta->text(), muuta});
}

void frmOheistieto::Tallenna(COheistiedot tieto)
{
    // tieto is taken by value because LisaaKantaan writes the new ID into it: a value that came
    // with curID 0 and was stored as 8 is announced as 8.
    if (const auto este = tieto.LisaaKantaan(m_yhteiset.Tietokanta, m_yhteiset.asetukset))
        return Huomauta({*este}, tieto.curTaulu == Taulu::Vesistot ? m_txtVesisto : m_txtNimi);
    emit Tallennettu(tieto.curID);
    accept();
}
