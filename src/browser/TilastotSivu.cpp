/*
 * Turns the choices on the statistics tab into one Tilastovalinta and draws the statistic computed
 * from it. The click handlers update m_valinta with the options' captions and bold, then call
 * TeeTilasto(), which reads the criteria lists, computes and hands the result to the chart.
 * Conditions and attributes are numbered in m_valinta one above their button ids. The groups'
 * titles are state too: the group titled YAkselille filters by a single value, so a click on its
 * option opens a value picker. NaytaLukuina() and Chart_PointSelected() work on the statistic last
 * drawn.
 */
#include "browser/TilastotSivu.h"

#include "browser/Apurit.h"
#include "core/ModDateTime.h"
#include "platform/Busy.h"
#include "platform/Controls.h"
#include "reports/Tulostuskomennot.h"
#include "statistics/FrmChartInfo.h"
#include "statistics/TilastotLukuina.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

/// The captions of the options are the names of the conditions, except that of the companions once they are
/// restored.
QStringList Otsikot(const auto& rivit)
{
    QStringList otsikot;
    for (const auto& rivi : rivit)
        otsikot << rivi.nimi;
    return otsikot;
}

const QStringList OlosuhdeOtsikot =
    Otsikot(Olosuhteet).replaceInStrings(QRegularExpression("^Kaveri$"), "Kaverit");
const QStringList OminaisuusOtsikot = Otsikot(Ominaisuudet);

const QString XAkselille = "X-akselille";
const QString YAkselille = "Y-akselille";

// Button ids, counted from 0. The numbers in m_valinta are one higher: Vuosi is button 3 and
// condition 4.
constexpr int Vuosi = 3, Vesisto = 12, Viikonpaiva = 1, Malli = 4;

/// Chooses a button without running the group's handler.
void ValitseHiljaa(QButtonGroup& ryhma, int id)
{
    // The id must belong to a button of the group. Blocking the signals does not stop the group
    // from unchecking the button that was chosen before.
    const QSignalBlocker hiljaa(ryhma);
    ryhma.button(id)->setChecked(true);
}

/// Bold marks the chosen option and the others are plain, with the captions they were designed with.
void Resetoi(QButtonGroup& ryhma, const QStringList& otsikot)
{
    // The checked button is not made bold here, just left as it is, so a caller that moves the
    // choice must check the new button first or lose its bold.
    for (QAbstractButton* nappi : ryhma.buttons()) {
        nappi->setText(otsikot[ryhma.id(nappi)]);
        if (!nappi->isChecked())
            setBold(*nappi, false);
    }
}

void Lihavoi(QButtonGroup& ryhma, int id, bool lihava = true)
{
    // An id without a button is passed over. That happens with -1, which a choice numbered 0
    // gives.
    if (QAbstractButton* nappi = ryhma.button(id))
        setBold(*nappi, lihava);
}

} // namespace

TilastotSivu::TilastotSivu(Yhteiset& yhteiset, QWidget* parent) : Sivu(yhteiset, parent), m_chart(new CChart)
{
    setObjectName("TilastotSivu");
    m_frameOL = TeeRyhma("FrameOL", " x-akselille ", m_olosuhteet, "OptionOl", 6, m_cmbOL);
    m_frameTap = TeeRyhma("FrameTap", " y-akselille ", m_ominaisuudet, "OptionTap", 4, m_cmbTap);

    // The conditions keep at least their designed width, so that a caption that grows with a chosen value
    // seldom moves the groups beside them.
    m_frameOL->setMinimumWidth(toPixels(4620));
    m_frameOL->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // The attributes, and the criteria under them, reach the tab's right edge; the attributes' columns are
    // as wide as the conditions' beside them.
    auto* ominaisuudet = static_cast<QGridLayout*>(m_frameTap->layout());
    for (const int sarake : {0, 1})
        ominaisuudet->setColumnMinimumWidth(sarake, toPixels(2250));
    ominaisuudet->setColumnStretch(2, 1);
    auto* oikea = new QVBoxLayout;
    oikea->setSpacing(toPixels(60));
    oikea->addWidget(m_frameTap);
    oikea->addWidget(TeeKriteerit());
    oikea->addStretch();

    auto* ryhmat = new QHBoxLayout;
    ryhmat->setSpacing(toPixels(90));
    ryhmat->addWidget(m_frameOL, 0, Qt::AlignTop);
    ryhmat->addLayout(oikea, 1);

    // The chart lies across the tab under the groups and takes the height that they leave.
    m_chart->setMinimumHeight(toPixels(1500));
    markFocus(*m_chart);
    auto* asettelu = Tiivis(new QVBoxLayout(this));
    asettelu->addLayout(TeeLajit());
    asettelu->addLayout(ryhmat);
    asettelu->addWidget(m_chart, 1);

    yhteiset.Kytke(&m_lajit, &QButtonGroup::idClicked, this, &TilastotSivu::OptionT_Click);
    yhteiset.Kytke(&m_olosuhteet, &QButtonGroup::idClicked, this, &TilastotSivu::OptionOl_MouseDown);
    yhteiset.Kytke(&m_ominaisuudet, &QButtonGroup::idClicked, this, &TilastotSivu::OptionTap_MouseDown);
    yhteiset.Kytke(m_cmbOL, &ComboBox::activated, this, &TilastotSivu::cmbOl_Click);
    yhteiset.Kytke(m_cmbTap, &ComboBox::activated, this, &TilastotSivu::cmbTap_Click);
    yhteiset.Kytke(m_vuosi, &Kriteerilista::Valittu, this, &TilastotSivu::cmbVuosi_Click);
    yhteiset.Kytke(m_vesisto, &Kriteerilista::Valittu, this, &TilastotSivu::CmbVesisto_Click);
    yhteiset.Kytke(m_kala, &Kriteerilista::Valittu, this, &TilastotSivu::TeeTilasto);
    yhteiset.Kytke(m_chart, &CChart::Klikattu, this, &TilastotSivu::Chart_PointSelected);

    // The tab starts with the fishing hours by the time of day.
    ValitseHiljaa(m_lajit, 1);
    // These settings match what OptionT_Click(1) would make. Calling it here would also compute a
    // statistic, before Avaa() has filled the criteria lists. m_valinta is not touched, so its own
    // initial values must agree with the buttons.
    ValitseHiljaa(m_olosuhteet, 0);
    Lihavoi(m_olosuhteet, 0);
    m_frameOL->setTitle(XAkselille);
    m_frameTap->setEnabled(false);
    m_kala->setEnabled(false);
    m_lblKala->setEnabled(false);
    for (const QButtonGroup* ryhma : {&m_lajit, &m_olosuhteet, &m_ominaisuudet})
        tabToTheChosen(ryhma->buttons());
}

QLayout* TilastotSivu::TeeLajit()
{
    const QStringList otsikot = {"Syönti-innokkuus", "Kalastusajat", "Olosuhteiden mukaan",
                                 "Tapahtumien mukaan"};
    auto* rivi = new QHBoxLayout;
    rivi->setSpacing(toPixels(240));
    // The loop gives the order on the screen, while the id fixes the meaning: OptionT_Click()
    // makes the kind from id + 1. The fishing hours, id 1, stand first and are still kind 2.
    for (const int laji : {1, 0, 2, 3}) {
        auto* nappi = bold(control<QRadioButton>("OptionT" + QString::number(laji), {}, otsikot[laji]));
        m_lajit.addButton(nappi, laji);
        rivi->addWidget(nappi);
    }
    rivi->addStretch();
    return rivi;
}

QGroupBox* TilastotSivu::TeeKriteerit()
{
    auto* kehys = control<QGroupBox>("FrameTKriteerit");
    auto* ruudukko = Tiivis(new QGridLayout(kehys));
    ruudukko->setVerticalSpacing(0);
    ruudukko->setHorizontalSpacing(toPixels(120));
    int sarake = 0;
    // Puts a caption in row 0 and its list in row 1, then moves to the next column. After three
    // lists `sarake` is 3, the empty column that gets the stretch.
    const auto lisaa = [&](const QString& nimi, QLabel* otsikko, std::function<Lista()> haeRivit) {
        auto* lista = control<Kriteerilista>(nimi, {}, m_yhteiset, std::move(haeRivit));
        lista->setFont(designFont(8));
        lista->setMinimumWidth(toPixels(1800));
        ruudukko->addWidget(otsikko, 0, sarake);
        ruudukko->addWidget(lista, 1, sarake++);
        return lista;
    };
    const Database& kanta = m_yhteiset.Tietokanta;
    m_vuosi = lisaa("cmbVuosi", plainLabel("Vuosi"), [&kanta] { return HaeVuodet(kanta); });
    m_vesisto =
        lisaa("cmbVesisto", plainLabel("Vesistö"), [&kanta] { return HaeLista(kanta, Taulu::Vesistot); });
    m_lblKala = plainLabel("Kalalaji");
    m_lblKala->setObjectName("lblKala");
    m_kala = lisaa("cmbKala", m_lblKala, [&kanta] { return HaeLista(kanta, Taulu::Kalat); });
    m_vesisto->setDroppedWidth(200);
    m_kala->setDroppedWidth(200);
    ruudukko->setColumnStretch(sarake, 1);
    return kehys;
}

QGroupBox* TilastotSivu::TeeRyhma(const QString& nimi, const QString& otsikko, QButtonGroup& ryhma,
                                  const QString& valinnat, int sarakkeessa, ComboBox*& valitsin)
{
    // The companions' option reads "Kaveri" until the captions are first restored.
    const QStringList otsikot = valinnat == "OptionOl" ? Otsikot(Olosuhteet) : OminaisuusOtsikot;
    auto* kehys = control<QGroupBox>(nimi, {}, otsikko);
    // The constructor casts the layout of FrameTap back to QGridLayout, so the type here has to
    // stay.
    auto* asettelu = Tiivis(new QGridLayout(kehys));
    asettelu->setVerticalSpacing(0);
    for (int i = 0; i < otsikot.size(); ++i) {
        auto* nappi = control<QRadioButton>(valinnat + QString::number(i), {}, otsikot[i]);
        nappi->setFont(designFont(8));
        // The id is also the index into the table of names, by which the handlers look up
        // Olosuhteet[id] and Ominaisuudet[id]. With six to a column, id 7 lands in row 1 of the
        // second column and id 12 starts the row below.
        ryhma.addButton(nappi, i);
        // Two columns, and what is left over is a row below them.
        if (i < 2 * sarakkeessa)
            asettelu->addWidget(nappi, i % sarakkeessa, i / sarakkeessa);
        else
            asettelu->addWidget(nappi, sarakkeessa, i - 2 * sarakkeessa);
    }
    kehys->installEventFilter(this);

    // The value picker lies over the options, below the one it serves.
    valitsin = control<ComboBox>(valinnat == "OptionOl" ? "cmbOL" : "cmbTap");
    // The picker is a child of the frame but not in its layout, so NaytaValitsin() can place it in
    // the frame's coordinates. Without the explicit hide below it would appear together with the
    // frame.
    valitsin->setParent(kehys);
    valitsin->setFont(designFont(8));
    valitsin->hide();
    return kehys;
}

void TilastotSivu::Avaa()
{
    // Lists that already have entries are left alone, so the criteria survive a visit to another
    // tab.
    for (Kriteerilista* lista : {m_vuosi, m_vesisto}) {
        if (lista->count() == 0)
            lista->Tayta(0);
    }
    const QString& oletuskala = m_yhteiset.asetukset.Oletuskala;
    if (m_kala->count() == 0)
        m_kala->Tayta(oletuskala.isEmpty() ? 0
                                           : HaeIDNimella(m_yhteiset.Tietokanta, Taulu::Kalat, oletuskala));
    TeeTilasto();
}

void TilastotSivu::Paivita()
{
    TeeTilasto();
}

std::optional<Raportti> TilastotSivu::TeeRaportti()
{
    TulostaChart(m_yhteiset, m_chart->Kuva());
    // Nothing is handed on, so frmTab::Tulosta() does not move to the printing tab.
    return {};
}

void TilastotSivu::Kohdista()
{
    if (QAbstractButton* laji = m_lajit.checkedButton())
        laji->setFocus();
}

void TilastotSivu::NaytaLukuina()
{
    // The test is on the statistic in the chart. After a failed computation that is an empty one,
    // so old numbers cannot be shown as a table.
    if (m_chart->NykyinenTilasto().tyhja)
        return m_yhteiset.dialogit.tell("Taulukossa ei ole tulostettavia tietoja..!");
    const bool tapahtumat = m_valinta.laji == Tilastolaji::TapahtumienMukaan;
    const QAbstractButton* valinta = tapahtumat ? m_ominaisuudet.button(m_valinta.ominaisuus - 1)
                                                : m_olosuhteet.button(m_valinta.olosuhde - 1);
    try {
        emit RaporttiValmis(TilastotLukuina(m_yhteiset.Tietokanta, m_chart->NykyinenTilasto(),
                                            m_chart->Valinta(), valinta ? valinta->text() : QString()));
    } catch (const Error& virhe) {
        m_yhteiset.dialogit.tell(virhe.text(": "));
    }
}

void TilastotSivu::TallennaKuva()
{
    if (m_chart->NykyinenTilasto().tyhja)
        return m_yhteiset.dialogit.tell("Taulukossa ei ole tulostettavia tietoja..!");
    ::TallennaKuva(m_yhteiset, m_chart->Kuva());
}

/// A click on a group beside its options closes the value pickers.
bool TilastotSivu::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() == QEvent::MouseButtonPress && (kohde == m_frameOL || kohde == m_frameTap))
        PiilotaArvoValitsimet();
    return Sivu::eventFilter(kohde, tapahtuma);
}

void TilastotSivu::OptionT_Click(int indeksi)
{
    PiilotaArvoValitsimet();
    m_valinta.laji = Tilastolaji(indeksi + 1);

    // Kind 3 shows again the attribute value that it had.
    ResetoiOptionTapit();
    // The reset above must come first, for the value is added to the button's present text and
    // would otherwise be added twice. Caption, bracket and value share 21 characters, and the
    // closing bracket follows the cut: a caption of 10 letters leaves 10 for the value.
    if (indeksi == 2 && m_valinta.ominaisuudenArvo && m_valinta.ominaisuus > 0) {
        QAbstractButton* nappi = m_ominaisuudet.button(m_valinta.ominaisuus - 1);
        nappi->setText((nappi->text() + "(" + m_valinta.ominaisuudenArvo->nimi).left(21) + ")");
    }
    ResetoiOptionOlit();

    const bool ominaisuudet = indeksi >= 2;
    for (QAbstractButton* nappi : m_ominaisuudet.buttons())
        nappi->setEnabled(ominaisuudet);
    m_frameTap->setEnabled(ominaisuudet);
    // The titles tell the other handlers which group forms the bars and which one filters them. In
    // kind 4 the roles are swapped. In kinds 1 and 2 the attributes' title stays as it was, which
    // has no effect while that group is disabled.
    m_frameOL->setTitle(indeksi == 3 ? YAkselille : XAkselille);
    m_frameTap->setTitle(indeksi == 3 ? XAkselille : indeksi == 2 ? YAkselille : m_frameTap->title());
    m_kala->setEnabled(indeksi != 1);
    m_lblKala->setEnabled(indeksi != 1);
    m_olosuhteet.button(Vuosi)->setEnabled(indeksi != 3);

    if (indeksi == 3) {
        // The lure models on Mondays.
        ValitseHiljaa(m_ominaisuudet, Malli);
        ValitseOminaisuus(Malli + 1);
        // The old condition loses its bold while m_valinta.olosuhde still names it; the number is
        // replaced below.
        Lihavoi(m_olosuhteet, m_valinta.olosuhde - 1, false);
        ValitseHiljaa(m_olosuhteet, Viikonpaiva);
        QAbstractButton* paiva = m_olosuhteet.button(Viikonpaiva);
        setBold(*paiva);
        paiva->setText("Viikonpäivä (Maanant)"); // cut as a chosen value is

        m_valinta.olosuhde = Viikonpaiva + 1;
        m_valinta.olosuhteenArvo = Listarivi{ViikonpaivanNimi(1), 1};
    }
    TeeTilasto();
}

void TilastotSivu::OptionOl_MouseDown(int indeksi)
{
    if (VaihdaOlosuhde(indeksi))
        TeeTilasto();
}

bool TilastotSivu::VaihdaOlosuhde(int indeksi)
{
    PiilotaArvoValitsimet();
    if (m_vuosi->count() == 0 || m_vesisto->count() == 0) {
        // Without trips or waters the condition stays as it was, and so does its option.
        ValitseHiljaa(m_olosuhteet, m_valinta.olosuhde - 1);
        return false;
    }
    // Bars for every year need an open year criterion, so the list goes back to index 0, and the
    // same holds for the waters below. cmbVuosi_Click() and CmbVesisto_Click() keep this rule from
    // the other side.
    if (indeksi == Vuosi)
        m_vuosi->setCurrentIndex(0);
    if (indeksi == Vesisto)
        m_vesisto->setCurrentIndex(0);
    ValitseOlosuhde(indeksi + 1);

    // On the y axis the option must be checked before the reset, which takes the bold from
    // unchecked buttons. A click has done that already, but cmbVuosi_Click() comes here without
    // one.
    if (m_frameOL->title() == YAkselille) {
        ValitseHiljaa(m_olosuhteet, indeksi);
        ResetoiOptionOlit();
        NaytaValitsin(*m_cmbOL, *m_olosuhteet.button(indeksi),
                      OlosuhteenArvot(m_yhteiset.Tietokanta, Olosuhteet[indeksi]), indeksi >= Vesisto);
    }
    return true;
}

void TilastotSivu::OptionTap_MouseDown(int indeksi)
{
    PiilotaArvoValitsimet();
    ValitseOminaisuus(indeksi + 1);
    // True in kind 3, where one value of the attribute filters the bars. In kind 4 the attribute
    // forms the bars and needs no value.
    if (m_frameTap->title() == YAkselille) {
        ResetoiOptionTapit();
        NaytaValitsin(*m_cmbTap, *m_ominaisuudet.button(indeksi),
                      HaeLista(m_yhteiset.Tietokanta, Ominaisuudet[indeksi].taulu), indeksi != Malli);
    }
    TeeTilasto();
}

void TilastotSivu::cmbOl_Click(int indeksi)
{
    const int tila = m_yhteiset.PienetFontit ? 21 : 25;
    if (indeksi < 0)
        return PiilotaArvoValitsimet();
    QAbstractButton* nappi = m_olosuhteet.button(m_valinta.olosuhde - 1);
    const QString arvo = m_cmbOL->itemText(indeksi);
    // Built from the plain caption, so a new value replaces the old one. Name, bracket and value
    // are cut together: of 21 characters a name of 11 letters and " (" take 13, which leaves 8 for
    // the value.
    nappi->setText((OlosuhdeOtsikot[m_valinta.olosuhde - 1] + " (" + arvo).left(tila) + ")");
    setBold(*nappi);
    m_valinta.olosuhteenArvo = Listarivi{arvo, m_cmbOL->itemData(indeksi).toInt()};
    PiilotaArvoValitsimet();
    TeeTilasto();
}

void TilastotSivu::cmbTap_Click(int indeksi)
{
    const int tila = m_yhteiset.PienetFontit ? 12 : 14;
    if (indeksi < 0)
        return PiilotaArvoValitsimet();
    QAbstractButton* nappi = m_ominaisuudet.button(m_valinta.ominaisuus - 1);
    const QString arvo = m_cmbTap->itemText(indeksi);
    // Unlike in cmbOl_Click(), just the value is cut, to 12 or 14 characters, and the name stays
    // whole.
    nappi->setText(OminaisuusOtsikot[m_valinta.ominaisuus - 1] + " (" + arvo.left(tila) + ")");
    setBold(*nappi);
    m_valinta.ominaisuudenArvo = Listarivi{arvo, m_cmbTap->itemData(indeksi).toInt()};
    PiilotaArvoValitsimet();
    TeeTilasto();
}

/// A year or a water of its own cannot stand beside the bars of every year or water: the condition becomes
/// the time of day, as if its option were chosen, and the statistic is computed once with both.
void TilastotSivu::cmbVuosi_Click()
{
    if (m_valinta.olosuhde == Vuosi + 1 && m_vuosi->currentIndex() > 0) {
        VaihdaOlosuhde(0);
        // Needed when the conditions are on the x axis, where VaihdaOlosuhde() relies on the
        // user's click to have checked the button.
        ValitseHiljaa(m_olosuhteet, 0);
    }
    TeeTilasto();
}

void TilastotSivu::CmbVesisto_Click()
{
    if (m_valinta.olosuhde == Vesisto + 1 && m_vesisto->currentIndex() > 0) {
        VaihdaOlosuhde(0);
        ValitseHiljaa(m_olosuhteet, 0);
    }
    TeeTilasto();
}

void TilastotSivu::Chart_PointSelected(int rivi)
{
    // The window is made at the first click in the chart and then reused; as its parent, this tab
    // deletes it.
    if (!m_info)
        m_info = new FrmChartInfo(m_yhteiset.rekisteri, this);
    m_info->Alku(m_yhteiset.Tietokanta, m_chart->NykyinenTilasto(), m_chart->Valinta(), rivi);
    m_info->show();
    m_info->raise();
    m_info->activateWindow();
}

void TilastotSivu::ResetoiOptionOlit()
{
    Resetoi(m_olosuhteet, OlosuhdeOtsikot);
}

void TilastotSivu::ResetoiOptionTapit()
{
    Resetoi(m_ominaisuudet, OminaisuusOtsikot);
}

void TilastotSivu::PiilotaArvoValitsimet()
{
    m_cmbOL->hide();
    m_cmbTap->hide();
}

/// The picker opens at its option's left edge, below the option, or 210 twips higher where `ylempana`.
void TilastotSivu::NaytaValitsin(ComboBox& valitsin, QAbstractButton& valinta, const Lista& arvot,
                                 bool ylempana)
{
    TaytaLista(valitsin, arvot);
    // The captions were just restored, which narrows the options: lay them out before the picker is placed.
    for (int kierros = 0; kierros < 3; ++kierros)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Read after the layout passes above, since the geometry before them is that of the old
    // captions.
    const QRect paikka = valinta.geometry();
    const int korkeus = valitsin.sizeHint().height();
    const QWidget& kehys = *valitsin.parentWidget();
    const int ylareuna = paikka.bottom() + 1 - (ylempana ? toPixels(210) : 0);
    // The picker is kept inside the frame. In a frame 300 pixels high, a picker of 24 starts at
    // 276 at the lowest. It is as wide as its option or 1800 twips, whichever is more, but does
    // not pass the frame's right edge.
    valitsin.setGeometry(paikka.left(), std::min(ylareuna, kehys.height() - korkeus),
                         std::min(std::max(paikka.width(), toPixels(1800)), kehys.width() - paikka.left()),
                         korkeus);
    valitsin.show();
    valitsin.raise();
    valitsin.showPopup();
}

/// A new condition forgets the value that the old one had.
void TilastotSivu::ValitseOlosuhde(int olosuhde)
{
    Lihavoi(m_olosuhteet, m_valinta.olosuhde - 1, false);
    m_valinta.olosuhde = olosuhde;
    m_valinta.olosuhteenArvo.reset();
    Lihavoi(m_olosuhteet, olosuhde - 1);
}

void TilastotSivu::ValitseOminaisuus(int ominaisuus)
{
    Lihavoi(m_ominaisuudet, m_valinta.ominaisuus - 1, false);
    m_valinta.ominaisuus = ominaisuus;
    // A value belongs to the attribute it was picked for; under the new one its id could mean a
    // row of another table.
    m_valinta.ominaisuudenArvo.reset();
    Lihavoi(m_ominaisuudet, ominaisuus - 1);
}

void TilastotSivu::TeeTilasto()
{
    m_valinta.vuosi = m_vuosi->currentId();
    m_valinta.vesisto = m_vesisto->currentId();
    m_valinta.kala = m_kala->currentId();
    m_valinta.vapojenMukaan = m_yhteiset.asetukset.VapojenMukaan;

    Tilasto tilasto;
    try {
        // Ends with the try block, also when the computation throws, so the chart is drawn after
        // the hourglass is gone.
        const Hourglass tiimalasi;
        tilasto = CTilastot(m_yhteiset.Tietokanta, m_valinta).TeeTilasto();
    } catch (const Error&) {
        // The bars of the choices before would pass for those of the new ones.
        tilasto.tyhja = true;
        m_chart->Piirra(tilasto, m_valinta);
        throw;
    }
    m_chart->Piirra(tilasto, m_valinta);
    const auto [tunnit, saaliit] = TilaTekstit(tilasto, m_valinta);
    PaneeliTekstit& tekstit = m_yhteiset.paneeliTekstit;
    // Aseta() takes the tab's texts as a set, so the third and fourth are passed back as they are.
    tekstit.Aseta(Valilehti::Tilastot, {tunnit, saaliit, tekstit.Teksti(Valilehti::Tilastot, 3),
                                        tekstit.Teksti(Valilehti::Tilastot, 4)});
}
