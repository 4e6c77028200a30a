/*
 * Edits one trip in a form. The fields hold the trip's own data, breaks and companions wait in
 * working tables, and pictures are stored at once under the trip's key. Alku() loads all of these,
 * TarkastaJaTallenna() checks them and writes the trip with its working tables, and done() clears
 * what is left over. Changes to the fields are measured against m_avattaessa, their content when
 * the form was opened.
 */
#include "records/trip/FrmReissunSyotto.h"

#include "core/ModDateTime.h"
#include "core/Syotevahdit.h"
#include "platform/Busy.h"
#include "platform/Twips.h"
#include "records/Syottokentat.h"
#include "records/picture/Kuvanauha.h"
#include "records/picture/frmKuvat.h"
#include "records/trip/Kaverilista.h"
#include "records/trip/Taukolista.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

namespace {

/// In minutes; a shorter trip draws a remark.
constexpr int LyhytReissu = 5;

/// The fields stand close together, as the dialog's design has them: the gaps and margins are a few twips.
QGridLayout* Ruudukko(QWidget* kehys = nullptr)
{
    auto* ruudukko = new QGridLayout(kehys);
    ruudukko->setVerticalSpacing(toPixels(30));
    if (kehys)
        ruudukko->setContentsMargins(toPixels(90), toPixels(15), toPixels(90), toPixels(45));
    return ruudukko;
}

} // namespace

// The function given to the break list reads the trip's times when the list asks for them, so it
// gets what the boxes hold then, saved or not.
FrmReissunSyotto::FrmReissunSyotto(Yhteiset& yhteiset, QWidget* parent)
    : Syottolomake(yhteiset, "FrmReissunSyotto", parent),
      m_tyotaulut(yhteiset.Tietokanta),
      m_tauot(new Taukolista(yhteiset, m_tyotaulut, [this] { return m_kentat.ajat.Lue(); })),
      m_kaverit(new Kaverilista(yhteiset, m_tyotaulut)),
      m_kuvat(new Kuvanauha)
{
    PoistaSulkunappi();
    // The frames and the button strip fill the window nearly to its edges.
    auto* sivu = new QVBoxLayout(this);
    sivu->setContentsMargins(toPixels(45), toPixels(45), toPixels(45), toPixels(45));
    sivu->setSpacing(toPixels(45));
    // The three parts make the buttons and place the fields, so they come before the tab order,
    // which refers to the buttons by name. TeeNapit() also sets m_kuvanappi, which
    // PaivitaKuvanappi() needs.
    sivu->addWidget(TeePakolliset());
    sivu->addWidget(TeeVapaaehtoiset());
    NapitAlle(TeeNapit());

    // The way from the first field to saving has only fields on it; all else comes after.
    AsetaSarkainjarjestys(
        m_kentat.Yksiriviset() +
        Kentat({"txtMuuta", "CmdTallenna", "CmdLisaaTap", "CmdSulje", "CmdTauko", "CmdKaverit", "CmdValokuva",
                "cmdLisaaVesisto", "CmdLisaaSaatila", "ListTauot", "cmbKaverit", "ListKaverit"}));
    EnterSiirtaa(m_kentat.Yksiriviset());
    AsetaTarkastukset();

    m_yhteiset.Kytke(m_kaverit, &Kaverilista::LisaaKantaan, this, &FrmReissunSyotto::PUPLisaaKantaan_Click);
    m_yhteiset.Kytke(m_kuvat, &Kuvanauha::Avattu, this, &FrmReissunSyotto::AvaaKuva);
}

void FrmReissunSyotto::Alku(const CReissut& reissu)
{
    // Comes first, because Kuvat() takes its key from m_reissu.
    m_reissu = reissu;
    m_jatketaan = false;
    setWindowTitle(reissu.Muokkaus ? "Reissun muokkaus" : "Uuden reissun lisäys");
    m_kentat.Nayta(m_yhteiset.Tietokanta, ReissunSyote::Reissusta(reissu));
    // Read back from the fields and not taken from the trip, so that a value which the boxes show
    // in another form does not count as a change.
    m_avattaessa = m_kentat.Lue();

    // The working tables are filled before the two lists that work on them are set up.
    m_tyotaulut.Tayta(reissu.Avain);
    m_tauot->Alku(reissu.Avain);
    m_kaverit->TaytaKaveritLista();

    // Pictures left under a key whose trip was never stored would otherwise turn up in a new trip
    // that gets the same key. A stored trip keeps its pictures.
    Kuvat().PoistaKuvatIlmanReissua();
    guarded(m_yhteiset.dialogit, [this] { PaivitaKuvat(); }); // the trip can be edited without its pictures
    m_kentat.ajat.aloitusPvm->setFocus();
}

void FrmReissunSyotto::reject()
{
    // Saving from here goes through CmdTallenna_Click(), which closes the form only when the
    // checks pass.
    SuljeKysyen(OnkoMuokattu(), [this] { CmdTallenna_Click(); });
}

void FrmReissunSyotto::done(int tulos)
{
    // Accepting and rejecting both end here. After a save the trip exists and its pictures stay;
    // after giving up a new trip they are deleted. An error in the clearing does not keep the form
    // from closing.
    guarded(m_yhteiset.dialogit, [this] {
        m_tyotaulut.TyhjennaTempit();
        Kuvat().PoistaKuvatIlmanReissua();
    });
    Syottolomake::done(tulos);
}

void FrmReissunSyotto::mousePressEvent(QMouseEvent* hiiri)
{
    // A click on the form beside the companion picker puts the picker away.
    m_kaverit->PiilotaValitsin();
    Syottolomake::mousePressEvent(hiiri);
}

QGroupBox* FrmReissunSyotto::TeePakolliset()
{
    auto* kehys = control<QGroupBox>("FramePakolliset", {}, " Tietoja reissusta ");
    QGridLayout* ruudukko = Ruudukko(kehys);
    const QString vihje = "Reissun aikaväli, aloitusaika ensimmäiseen kenttään ja lopetusaika toiseen.";
    m_kentat.ajat.Asettele(*ruudukko, KentanOtsikko("Aloitusaika:", vihje),
                           KentanOtsikko("Lopetusaika:", vihje));

    const auto lisaaLista = [&](const QString& otsikko, ComboBox* lista, Taulu taulu, const QString& nimi,
                                const QString& teksti) {
        // The times fill rows 0 and 1, so the two lists land in rows 2 and 3. The breaks below
        // have the fixed row 4, which has to move if a list is added.
        const int rivi = ruudukko->rowCount();
        ruudukko->addWidget(KentanOtsikko(otsikko), rivi, 0);
        ruudukko->addWidget(lista, rivi, 1, 1, 2);
        // The click comes long after this function has returned, so the list and the table are
        // captured by value.
        ruudukko->addWidget(
            Nappi(this, nimi, teksti, {}, [=, this] { LisaaOheistietoListaan(*lista, taulu); }), rivi, 3);
    };
    lisaaLista("Vesistö:", m_kentat.vesisto, Taulu::Vesistot, "cmdLisaaVesisto", "Lisää &vesistö");
    lisaaLista("Säätila:", m_kentat.saatila, Taulu::Saatilat, "CmdLisaaSaatila", "Lisää säätil&a");

    ruudukko->addWidget(
        KentanOtsikko("Tauot:", "Reissun aikana pidetyt tauot (aika jota ei käytetty kalastukseen)"), 4, 0,
        Qt::AlignTop);
    ruudukko->addWidget(m_tauot, 4, 1, 1, 2);
    ruudukko->setColumnStretch(2, 1);
    return kehys;
}

QGroupBox* FrmReissunSyotto::TeeVapaaehtoiset()
{
    const std::pair<const char*, QWidget*> rivit[] = {
        {"Ilman lämpötila:", m_kentat.ilmanLT},    {"Veden lämpötila:", m_kentat.vedenLT},
        {"Ilmanpaine:", m_kentat.paine},           {"Ilman kosteus:", m_kentat.kosteus},
        {"Tuulen suunta:", m_kentat.tuulenSuunta}, {"Tuulen nopeus:", m_kentat.tuulenNopeus},
        {"Vapamäärä:", m_kentat.vapamaara},
    };
    auto* kehys = control<QGroupBox>("FrameVapaaehtoiset", {}, " Lisätietoa reissusta (ei pakollisia) ");
    QGridLayout* ruudukko = Ruudukko(kehys);
    // The row number grows only with the second widget, so a label and its field share a row.
    for (int rivi = 0; const auto& [otsikko, kentta] : rivit) {
        ruudukko->addWidget(KentanOtsikko(otsikko), rivi, 0);
        ruudukko->addWidget(kentta, rivi++, 1);
    }
    ruudukko->setColumnStretch(1, 1);

    QGridLayout* oikea = Ruudukko();
    oikea->setContentsMargins(toPixels(120), 0, 0, 0);
    oikea->addWidget(KentanOtsikko("Kaverit:", "Reissulla mukana olleet kaverit"), 0, 0);
    oikea->addWidget(m_kaverit, 1, 0);
    // The picker shares the cell of the companion list and lies over its lower edge.
    oikea->addWidget(m_kaverit->Valitsin(), 1, 0, Qt::AlignBottom);
    oikea->addWidget(KentanOtsikko("Valokuvat:"), 2, 0);
    oikea->addWidget(m_kuvat, 3, 0);
    oikea->setRowStretch(1, 1);

    // Taken before the rows below are added: the seven fields give 7, so the right-hand column
    // spans rows 0 to 6, the label of the note goes to row 7 and its box to row 8.
    const int riveja = ruudukko->rowCount();
    ruudukko->addLayout(oikea, 0, 2, riveja, 1);
    ruudukko->addWidget(KentanOtsikko("Muuta tietoa reissusta:", m_kentat.muuta->toolTip()), riveja, 0, 1, 3);
    ruudukko->addWidget(m_kentat.muuta, riveja + 1, 0, 1, 3);
    return kehys;
}

QGridLayout* FrmReissunSyotto::TeeNapit()
{
    // Kept in a member because PaivitaKuvanappi() turns it on and off. The ID 0 asks for a new
    // picture.
    m_kuvanappi = Nappi(this, "CmdValokuva", "Lisää valok&uva", {}, [this] { AvaaKuva(0); });
    // The order here is the order on screen, three to a row: CmdTallenna is number 3 and starts
    // the second row.
    const QWidgetList napit = {
        Nappi(this, "CmdTauko", "L&isää tauko",
              "Lisää reissuun tauko, eli aika mitä ei ole vietetty kalastaen",
              [this] { m_tauot->CmdTauko_Click(); }),
        Nappi(this, "CmdKaverit", "Lisää &kaveri", "Lisää mukana olleiden kavereiden nimet",
              [this] { m_kaverit->CmdKaverit_Click(); }),
        m_kuvanappi,
        bold(Nappi(this, "CmdTallenna", "&Tallenna", "Tallenna tietokantaan syötetyt tiedot",
                   &FrmReissunSyotto::CmdTallenna_Click)),
        Nappi(this, "CmdLisaaTap", "&Lisää tapahtumia",
              "Lisää reissulle tapahtumia, eli mitä kaloja on saatu", &FrmReissunSyotto::CmdLisaaTap_Click),
        bold(Nappi(this, "CmdSulje", "&Sulje", "Sulje lomake", &FrmReissunSyotto::reject)),
    };
    QGridLayout* ruudukko = Ruudukko();
    ruudukko->setSpacing(toPixels(15)); // the buttons stand almost edge to edge
    for (int kohta = 0; QWidget * nappi : napit) {
        // The bold buttons keep their font, which setFont() would replace.
        if (!nappi->font().bold())
            nappi->setFont(designFont(7.5));
        nappi->setMinimumWidth(toPixels(2140));
        // A push button has a fixed height by default; this lets it grow with its row.
        nappi->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        ruudukko->addWidget(nappi, kohta / 3, kohta % 3);
        ++kohta;
    }
    return ruudukko;
}

void FrmReissunSyotto::AsetaTarkastukset()
{
    const Aikakentat& ajat = m_kentat.ajat;
    // A start date left blank becomes today's date, which TarkastaAloitusPvm() then also copies to
    // a blank end date. A blank end date stays blank, since TaydennaReissunVuosi() returns it
    // unchanged.
    const auto aloitusPvm = [&ajat] {
        const QString pvm = ajat.aloitusPvm->value();
        return ajat.TarkastaAloitusPvm(pvm == TyhjaPvm ? PvmTekstiksi(now())
                                                       : TaydennaReissunVuosi(pvm, now()));
    };
    const auto lopetusPvm = [&ajat] {
        return ajat.TarkastaLopetusPvm(TaydennaReissunVuosi(ajat.lopetusPvm->value(), now()));
    };
    TarkastaPoistuessa(ajat.aloitusPvm, aloitusPvm, 2);
    TarkastaPoistuessa(ajat.lopetusPvm, lopetusPvm, 3);
    for (MaskedEdit* aika : {ajat.aloitusAika, ajat.lopetusAika})
        TarkastaPoistuessa(
            aika, [aika] { return Aikakentat::TarkastaAika(aika); }, 3);

    using enum ReissunKentta;
    // Each reading is checked on a fresh copy of all the fields, taken when its box is left.
    for (const ReissunKentta lukema : {IlmanLT, VedenLT, IPaine, IKosteus})
        TarkastaPoistuessa(m_kentat.Kentta(lukema),
                           [=, this] { return TarkastaLukema(m_kentat.Lue(), lukema); });
}

Valokuvat FrmReissunSyotto::Kuvat() const
{
    // Made anew for each use, since Alku() can give the form another trip and with it another key.
    return {m_yhteiset.Tietokanta, m_yhteiset.tyohakemisto, m_reissu.Avain};
}

/// The ID 0 adds a new picture.
void FrmReissunSyotto::AvaaKuva(qint64 id)
{
    if (id == 0)
        frmKuvat::LisaaKuva(m_yhteiset, m_reissu.Avain, this);
    else
        frmKuvat::MuokkaaKuvaa(m_yhteiset, m_reissu.Avain, id, this);
    // Should the form have closed behind the picture's window, an unsaved trip's pictures go with it.
    if (isVisible())
        PaivitaKuvat();
    else
        guarded(m_yhteiset.dialogit, [this] { Kuvat().PoistaKuvatIlmanReissua(); });
}

void FrmReissunSyotto::PaivitaKuvat()
{
    const Hourglass tiimalasi;
    // The button comes before the thumbnails, so it is right even if loading them fails.
    PaivitaKuvanappi();
    m_kuvat->Paivita(Kuvat());
}

void FrmReissunSyotto::PaivitaKuvanappi()
{
    // With 7 pictures one more can be added; with 8 the button is off.
    m_kuvanappi->setEnabled(Kuvat().Hae().size() < KuviaEnintaan);
}

void FrmReissunSyotto::PUPLisaaKantaan_Click()
{
    // The ID 0 means that no companion was added, and the list stays as it is.
    if (const int id = LisaaOheistieto(Taulu::Kaverit))
        m_kaverit->LisaaKaveri(id);
}

void FrmReissunSyotto::CmdTallenna_Click()
{
    if (TarkastaJaTallenna())
        accept();
}

void FrmReissunSyotto::CmdLisaaTap_Click()
{
    // This asks for any trip at all, not for the one in the form. Null means that the table is
    // empty.
    if (m_yhteiset.Tietokanta.scalar("SELECT 1 FROM Reissut").isNull())
        return m_yhteiset.dialogit.tell("Syötä ja tallenna ensin reissun tiedot");

    const Aikakentat& ajat = m_kentat.ajat;
    // One filled box of these three is enough to go on; the checks before saving then tell what is
    // wrong.
    if (ajat.aloitusPvm->isBlank() && ajat.aloitusAika->isBlank() && ajat.lopetusAika->isBlank())
        return Huomauta({"Syötä ensin reissun tiedot"}, ajat.aloitusAika);

    // Changed breaks and companions alone are saved without a question.
    if (m_reissu.Muokkaus && !TarkistaMuutokset())
        Jatka();
    else
        Kysy();
}

void FrmReissunSyotto::Kysy()
{
    // Both "No" and "Cancel" leave the form open with nothing saved.
    if (m_yhteiset.dialogit.ask({"Haluatko tallentaa reissuun tehdyt muutokset?", Buttons::YesNoCancel}) ==
        Answer::Yes)
        Jatka();
}

void FrmReissunSyotto::Jatka()
{
    // This way and CmdTallenna_Click() both end in accept(), so the flag is what tells them apart.
    // It is set before the form closes, and Alku() clears it.
    m_jatketaan = TarkastaJaTallenna();
    if (m_jatketaan)
        accept();
}

bool FrmReissunSyotto::OnkoMuokattu() const
{
    // Changed breaks or companions count for a new trip and a stored one alike.
    if (m_tyotaulut.OnkoMuokattu())
        return true;
    if (m_reissu.Muokkaus)
        return TarkistaMuutokset();
    // A new trip counts as work only with both a start date and a start time. The date alone does
    // not, since it fills itself in when its box is left.
    return !m_kentat.ajat.aloitusPvm->isBlank() && !m_kentat.ajat.aloitusAika->isBlank();
}

bool FrmReissunSyotto::TarkistaMuutokset() const
{
    // Only the fields are compared here; OnkoMuokattu() adds the working tables.
    return m_kentat.Lue().OnkoMuuttunut(m_avattaessa);
}

bool FrmReissunSyotto::TarkastaJaTallenna()
{
    ReissunSyote syote = m_kentat.Lue();
    // The times are checked first, because Jakso() means something only when all four texts are
    // valid.
    if (!Lapaisee(TarkastaReissunAjat(syote.ajat)))
        return false;
    // Only a remark, and saving goes on: a trip from 6:00 to 6:04 draws it, one to 6:05 does not.
    if (const auto [alku, loppu] = syote.ajat.Jakso(); minutesBetween(alku, loppu) < LyhytReissu)
        m_yhteiset.dialogit.tell("No ei ollu kyllä kovin pitkä reissu se. Mutta väliäkö tuolla.");
    if (!Lapaisee(TarkastaReissunTiedot(syote)))
        return false;

    // Done on the copy that is to be stored, once nothing in the fields is refused any more.
    syote.Muuta = RajaaMuutaKentta(m_yhteiset.dialogit, syote.Muuta, MuutaKentta::Muistio);
    return TallennaReissu(syote.Reissuksi(m_reissu, m_avattaessa));
}

/// Shows the refusal, if there is one.
bool FrmReissunSyotto::Lapaisee(const std::optional<ReissunHuomautus>& huomautus)
{
    // The refusal names its field, so the remark is tied to the box that caused it.
    if (huomautus)
        Huomauta(huomautus->viestit, m_kentat.Kentta(huomautus->kentta));
    return !huomautus;
}

bool FrmReissunSyotto::TallennaReissu(const CReissut& reissu)
{
    Database& kanta = m_yhteiset.Tietokanta;
    const Aikajakso aika = {reissu.ReissunAlku, reissu.ReissunLoppu};
    // An edited trip may have been made shorter than its stored catches allow, so they are checked
    // against the new times before anything is written.
    if (!TarkistaTapahtumienAjat(kanta, aika.alku, aika.loppu, reissu.Avain, Aikavali::Reissu)) {
        m_yhteiset.dialogit.tell("Reissulle jäi tapahtumia, jotka jäisivät nyt tehtyjen\n"
                                 "muutosten takia reissun ajan ulkopuolelle. Poista ensin\n"
                                 "nämä tapahtumat, ja muuta vasta sen jälkeen reissun aikaa.");
        return false;
    }
    // A break must lie strictly inside the trip: in a trip from 6:00 to 12:00 one that starts at
    // 6:00 is refused and one from 6:01 to 7:00 passes. The trip's times can have changed since
    // the break was added. Without breaks the check passes.
    if (!std::ranges::all_of(m_tyotaulut.HaeTauot(),
                             [&](const TmpTauko& tauko) { return aika.Sisaltaa(tauko.aika); })) {
        Huomauta({"Reissulle jäi taukoja reissun ajan ulkopuolelle."}, m_tauot);
        return false;
    }
    // False means that the trip being edited is gone from the database, and nothing has been
    // written.
    if (!reissu.LisaaReissuKantaan(kanta)) {
        m_yhteiset.dialogit.tell("Häh? Nyt ei pelitä..");
        return false;
    }
    // Sent after the transaction, so a receiver finds the trip stored. Both callers of
    // TarkastaJaTallenna() close the form on true, so m_reissu is not brought up to date here.
    emit Tallennettu(reissu.Avain);
    return true;
}
