/*
 * Lists the trips of the chosen years above the catches of the selected trip. The choice of years,
 * m_vuodet, steers the reading: TaytaVuodet() sets it and fills the year list, and NaytaLuettelo()
 * then reads the trips, so the two are called in that order. Selecting a trip makes the catches
 * follow through RiviVaihtui. Saving or deleting a trip updates the years and the list before
 * other tabs are told. A failed read is remembered in m_lukuEpaonnistui.
 */
#include "browser/ReissutSivu.h"

#include "browser/Apurit.h"
#include "browser/Ponnahdusvalikko.h"
#include "core/Listat.h"
#include "core/ModDateTime.h"
#include "platform/Controls.h"
#include "platform/Twips.h"
#include "records/trip/CTietueet.h"
#include "records/trip/FrmReissunSyotto.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QListWidget>

namespace {

constexpr int MatalanReissut = 1080; ///< twips: the trips' height in a low tab

QString Poistokysymys(const Row& reissu, int tapahtumia)
{
    QString kysymys = "Haluatko poistaa reissun " + reissu["Vesisto"].toText() + ", " +
                      PvmTekstiksi(reissu["ReissunAlku"].toDateTime());
    // The catches are mentioned from two upwards: a count of 3 adds a second line, while 0 or 1
    // leaves the question about the trip alone.
    if (tapahtumia > 1)
        kysymys += QString("\nja siihen liittyvät %1 tapahtumaa").arg(tapahtumia);
    return kysymys + " ?";
}

} // namespace

ReissutSivu::ReissutSivu(Yhteiset& yhteiset, QWidget* parent)
    : Luettelosivu(yhteiset, CGrid::Laji::Reissut, parent),
      m_vuosilista(control<QListWidget>("ListVuodet")),
      m_tapahtumat(new Tapahtumakehys(yhteiset))
{
    auto* asettelu = Tiivis(new QVBoxLayout(this));
    auto* ylaosa = new QHBoxLayout;
    asettelu->addLayout(ylaosa);
    ylaosa->addLayout(TeeVuosilista());
    ylaosa->addWidget(m_luettelo, 1);
    asettelu->addWidget(m_tapahtumat, 1);
    AsetaReissujenKorkeus(toPixels(MatalanReissut));

    // Nothing here keeps a pointer to the menu, as it is a child of the grid and is deleted with
    // it.
    new Ponnahdusvalikko(yhteiset, *m_luettelo, "Reissu", {"Lisää uusi reissu", [this] { LisaaReissu(); }},
                         {"Muokkaa reissua", [this] { MuokkaaReissua(); }},
                         {"Poista reissu", [this] { PoistaReissu(); }}, "Tulosta",
                         {"Tulosta valittu reissu", [this] { emit TulostusPyydetty(); }});
    yhteiset.Kytke(m_vuosilista, &QListWidget::itemSelectionChanged, this, &ReissutSivu::ListVuodet_Click);
    // When the list is empty the key is 0, and the frame of catches is still told.
    yhteiset.Kytke(m_luettelo, &CGrid::RiviVaihtui, this,
                   [this] { m_tapahtumat->NaytaReissu(ValittuAvain()); });
    // The new number of fish is written straight into the selected row, so the trips need not be
    // read again.
    yhteiset.Kytke(m_tapahtumat, &Tapahtumakehys::TietueetMuuttuivat, this, [this](int kaloja) {
        m_luettelo->AsetaNykyisenArvo("Kaloja", kaloja);
        emit TiedotMuuttuivat();
    });
    connect(m_tapahtumat, &Tapahtumakehys::MuutTiedotMuuttuivat, this, &ReissutSivu::TiedotMuuttuivat);
    connect(m_tapahtumat, &Tapahtumakehys::TulostusPyydetty, this, &ReissutSivu::TulostusPyydetty);
    // Changed trips are also changed data, so the code that emits ReissutMuuttuivat need not emit
    // the other signal too.
    connect(this, &ReissutSivu::ReissutMuuttuivat, this, &ReissutSivu::TiedotMuuttuivat);
}

void ReissutSivu::NaytaViimeisinReissu()
{
    guarded(m_yhteiset.dialogit, [this] { TaytaVuodet(); });
    NaytaLuettelo();
    ValitseViimeinen();
}

void ReissutSivu::NaytaReissu(int avain)
{
    // A trip already on the list is just selected. Otherwise its year joins the chosen ones: with
    // 2021 chosen, a trip of 2023 leaves both years listed.
    if (const int rivi = m_luettelo->Rivit().find("Avain", avain); rivi >= 0) {
        m_luettelo->ValitseRivi(rivi);
    } else {
        TaytaVuodet(m_vuodet + QList{ReissunVuosi(avain)});
        NaytaLuettelo(avain);
    }
    Kohdista();
}

void ReissutSivu::Avaa()
{
    // After a failed read, entering the tab repeats the warning and does not read again; a later
    // read that succeeds in HaeRivit() clears the flag.
    if (m_lukuEpaonnistui)
        m_yhteiset.dialogit.ask({.text = "Ongelmia reissutietojen näyttämisessä. Tarkista\n"
                                         "virheilmoitukset ja niiden selitykset ohjeista",
                                 .helpContext = VirheidenOhje});
    else
        Luettelosivu::Avaa();
}

std::optional<Raportti> ReissutSivu::TeeRaportti()
{
    if (const int avain = ValittuAvain())
        return ReissunRaportti(m_yhteiset.Tietokanta, m_yhteiset.asetukset, avain,
                               m_tapahtumat->Luettelo().Rivit());
    return {};
}

void ReissutSivu::LisaaReissu()
{
    AvaaLomake(CReissut::Uusi(m_yhteiset.Tietokanta));
}

void ReissutSivu::MuokkaaReissua()
{
    if (const int avain = ValittuAvain())
        AvaaLomake(CReissut::Lue(m_yhteiset.Tietokanta, avain));
}

void ReissutSivu::PoistaReissu()
{
    const auto reissu = m_luettelo->Nykyinen();
    if (!reissu)
        return m_yhteiset.dialogit.tell("Tietokannassa ei ole yhtään reissua!");

    Database& kanta = m_yhteiset.Tietokanta;
    const int avain = ValittuAvain();
    if (!Vahvista(m_yhteiset.dialogit, Poistokysymys(*reissu, CTietueet{kanta, avain}.GetTietueidenMaara())))
        return;

    // What the row and its neighbour can tell is taken now, since they are good only until the
    // grid shows other rows. The next trip is kept by key, not by row number, and 0 means that the
    // deleted trip was the last.
    const Result& reissut = m_luettelo->Rivit();
    const bool ainoa = reissut.rowCount() == 1;
    const int seuraava =
        reissu->index() + 1 < reissut.rowCount() ? reissut[reissu->index() + 1]["Avain"].toInt() : 0;
    const int vuosi = yearOf((*reissu)["ReissunAlku"].toDateTime());
    CReissut::Poista(kanta, avain);

    // If the year has lost its last trip, it must leave the year list, and the choice falls back
    // to the default year.
    if (std::ranges::count(HaeVuodet(kanta), vuosi, &Listarivi::id) == 0)
        TaytaVuodet();
    // The trip that followed is selected, or else the last one; but when the deleted trip was all that the
    // list held, the newest year is listed afresh from its first trip.
    NaytaLuettelo(seuraava);
    // With trips 11, 12 and 13, deleting 12 selects 13. Deleting 13 looks for key 0, which lands
    // on the first row, 11; as 11 is not 0, the selection moves on to the last row, 12.
    if (!ainoa && ValittuAvain() != seuraava)
        ValitseViimeinen();
    emit ReissutMuuttuivat();
}

/// A low tab gives the trips a fixed height, and a high one half of itself less what the catches need.
void ReissutSivu::resizeEvent(QResizeEvent* tapahtuma)
{
    const int valilehdet = toTwips(height()) + 200; // the tab strip, headers and all
    // At 6000 twips the trips get 3000 - 1540 = 1460. Just above the limit, 5232 gives 1076, so
    // the height hardly jumps from the fixed 1080.
    AsetaReissujenKorkeus(toPixels(valilehdet > 5230 ? valilehdet / 2 - 1540 : MatalanReissut));
    Luettelosivu::resizeEvent(tapahtuma);
}

/// The trips grow with the tab only out of the room that a high tab has to spare, so the tab needs no more
/// room than a low one. Its least size is then one and the same at any height, and a window that has been
/// high, as a maximised one is, asks for no more once it is lower.
QSize ReissutSivu::minimumSizeHint() const
{
    QSize koko = Luettelosivu::minimumSizeHint();
    // The fixed height of the grid is also its minimum height. When that is 1460 twips, the 380
    // above the low tab's 1080 are taken off the hint.
    koko.rheight() -= m_luettelo->minimumHeight() - toPixels(MatalanReissut);
    return koko;
}

void ReissutSivu::AsetaReissujenKorkeus(int korkeus)
{
    m_luettelo->setFixedHeight(korkeus);
    // The heading above the years is as high as the grid's header, so taking that off makes both
    // lists end level.
    m_vuosilista->setFixedHeight(korkeus - m_luettelo->horizontalHeader()->height());
}

Result ReissutSivu::HaeRivit()
{
    Result reissut = CReissut::HaeReissut(m_yhteiset.Tietokanta, m_vuodet);
    const int paivia = CReissut::GetKalastuspaivat(m_yhteiset.Tietokanta, m_vuodet);
    // Reading the trips also updates the tab's status texts, so they follow each change of the
    // chosen years.
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Reissut, 1, QString("  Kalastuspäiviä: %1 kpl  ").arg(paivia));
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Reissut, 2, QString(13, ' '));
    // Reached only when both queries have succeeded; an error leaves through LueLuettelo() to
    // IlmoitaLukuvirhe().
    m_lukuEpaonnistui = false;
    return reissut;
}

void ReissutSivu::IlmoitaLukuvirhe(const Error& virhe)
{
    m_lukuEpaonnistui = true;
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Reissut, {});
    // An unknown sort order is passed on as a request for repair and gets no message here, though
    // the read still counts as failed.
    if (virhe.number() == Error::UnknownSortOrder)
        return emit KorjausPyydetty(virhe);
    m_yhteiset.dialogit.ask({.text = "Error " + virhe.text(": ") +
                                     "\nVirhe haettaessa reissuja tietokannasta. Ohjelma"
                                     "\nei toimi tämän jälkeen enää normaalisti. Tarkista"
                                     "\nohjeista virheilmoitukset ja niiden selitykset.",
                             .helpContext = VirheidenOhje});
}

QLayout* ReissutSivu::TeeVuosilista()
{
    m_vuosilista->setSelectionMode(QListWidget::ExtendedSelection);
    m_vuosilista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_vuosilista->setUniformItemSizes(true);
    m_vuosilista->setFixedWidth(toPixels(850));
    // The style marks only the current year, which is nearly always chosen and then shows no focus.
    markFocus(*m_vuosilista);

    QLabel* otsikko = plainLabel("Vuodet");
    // ReissutSivu's height sum relies on this label being exactly as high as the grid's header.
    otsikko->setFixedHeight(m_luettelo->horizontalHeader()->height());

    auto* asettelu = new QVBoxLayout;
    asettelu->setSpacing(0);
    asettelu->addWidget(otsikko, 0, Qt::AlignHCenter);
    asettelu->addWidget(m_vuosilista);
    return asettelu;
}

void ReissutSivu::TaytaVuodet(const QList<int>& valittavat)
{
    const Lista vuodet = HaeVuodet(m_yhteiset.Tietokanta);
    // No wanted years means the first one that HaeVuodet() gives. If there are no years at all the
    // choice stays empty, but then the loop below does not run and last() is not called.
    m_vuodet = valittavat.isEmpty() && !vuodet.isEmpty() ? QList{vuodet.first().id} : valittavat;

    // Clearing and selecting would otherwise call ListVuodet_Click(), which would change m_vuodet
    // and read the trips in the middle of the filling.
    const QSignalBlocker hiljaa(m_vuosilista);
    m_vuosilista->clear();
    for (const auto& [nimi, vuosi] : vuodet) {
        auto* rivi = new QListWidgetItem(nimi, m_vuosilista);
        rivi->setSelected(m_vuodet.contains(vuosi));
        // The last chosen year becomes the current item, to be scrolled to. NoUpdate keeps the
        // other selected years, which an ordinary change of the current item would deselect.
        if (vuosi == m_vuodet.last())
            m_vuosilista->setCurrentItem(rivi, QItemSelectionModel::NoUpdate);
    }
    m_vuosilista->scrollToItem(m_vuosilista->currentItem());
}

/// Taking the last year away leaves the choice as it was.
void ReissutSivu::ListVuodet_Click()
{
    // The selected items replace the whole choice, and the trips are read again even when the
    // choice stays the same.
    if (const auto valitut = m_vuosilista->selectedItems(); !valitut.isEmpty()) {
        m_vuodet.clear();
        for (const QListWidgetItem* rivi : valitut)
            m_vuodet << rivi->text().toInt();
    }
    NaytaLuettelo();
}

void ReissutSivu::AvaaLomake(const CReissut& reissu)
{
    Kohdista();
    FrmReissunSyotto lomake(m_yhteiset, this);
    m_yhteiset.Kytke(&lomake, &FrmReissunSyotto::Tallennettu, this, &ReissutSivu::ReissuTallennettu);
    connect(&lomake, &FrmReissunSyotto::OheistietoTallennettu, this, &ReissutSivu::TiedotMuuttuivat);
    lomake.Alku(reissu);
    lomake.exec();

    // Pictures are stored at once, also when the trip is left unsaved.
    m_tapahtumat->KuvanapinTeksti();
    // The form may ask to go on to the catches, but that happens only if its trip is the selected
    // one. A new trip left unsaved is not on the list, so no catch is added to another trip by
    // mistake.
    if (lomake.JatketaanTapahtumiin() && ValittuAvain() == reissu.Avain)
        m_tapahtumat->LisaaTietue();
}

void ReissutSivu::ReissuTallennettu(int avain)
{
    // Saving narrows the choice to the trip's own year, unlike NaytaReissu(), which adds to it.
    // The date may have been changed, so the year is read from the database.
    TaytaVuodet({ReissunVuosi(avain)});
    NaytaLuettelo(avain);
    emit ReissutMuuttuivat();
}

void ReissutSivu::ValitseViimeinen()
{
    // An empty list gives row -1, which ValitseRivi() ignores.
    m_luettelo->ValitseRivi(m_luettelo->Rivit().rowCount() - 1);
}

int ReissutSivu::ReissunVuosi(int avain) const
{
    return yearOf(CReissut::Lue(m_yhteiset.Tietokanta, avain).ReissunAlku);
}
