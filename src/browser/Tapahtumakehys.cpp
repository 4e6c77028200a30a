/*
 * Shows one trip's notes, breaks, companions and catches, and runs the commands on its catches.
 * NaytaReissu loads the trip into m_reissu, on which the buttons, the picture count and the status
 * texts depend. Adding and editing go through one entry form, whose signal returns to
 * TietueTallennettu; deleting reloads the grid directly. Both ways end in KerroMuutoksesta, which
 * refreshes the status texts and tells listeners the new number of catches.
 */
#include "browser/Tapahtumakehys.h"

#include "browser/Apurit.h"
#include "browser/Ponnahdusvalikko.h"
#include "browser/Sivuruudukko.h"
#include "core/CToolBar.h"
#include "core/ModDateTime.h"
#include "platform/Controls.h"
#include "platform/NotesEdit.h"
#include "records/event/CEditT.h"
#include "records/event/frmTapahtumienSyotto.h"
#include "records/picture/frmKuvat.h"
#include "records/trip/CTietueet.h"
#include "records/trip/Kalastusaika.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>

namespace {

// A catch without a time is identified by its lure instead.
QString Poistokysymys(const Row& tietue)
{
    const QString kala = tietue["Kala"].toText();
    if (tietue["Klo"].isNull())
        return "Haluatko poistaa tapahtuman '" + kala + ", " + tietue["Viehe"].toText() + "' ?";
    return "Haluatko poistaa tapahtuman klo " + KloTekstiksi(tietue["Klo"].toDateTime()) + ", " + kala + " ?";
}

} // namespace

Tapahtumakehys::Tapahtumakehys(Yhteiset& yhteiset)
    : QGroupBox("Tapahtumat"),
      m_yhteiset(yhteiset),
      m_tietueet(new CGrid(yhteiset, CGrid::Laji::Tietueet)),
      m_tauot(control<Sivuruudukko>("GTauot", {}, yhteiset.GridRivinKorkeus(),
                                    QStringList{"Tauolle", "Kalalle"}, 1485)),
      m_kaverit(control<Sivuruudukko>("GKaverit", {}, yhteiset.GridRivinKorkeus(),
                                      QStringList{"Kavereita mukana"}, 2280)),
      m_muuta(control<NotesEdit>("txtMuuta")),
      m_kuvia(control<QPushButton>("cmdKuvia"))
{
    setObjectName("frameMiddle");
    auto* asettelu = Tiivis(new QVBoxLayout(this));
    auto* ylarivi = new QHBoxLayout;
    asettelu->addLayout(ylarivi);
    ylarivi->addLayout(TeeNapit());
    ylarivi->addWidget(m_tauot);
    ylarivi->addWidget(m_kaverit);
    ylarivi->addLayout(TeeMuistio(), 1);
    ylarivi->addStretch(); // the notes grow no wider than they can be read
    asettelu->addWidget(m_tietueet, 1);

    new Ponnahdusvalikko(yhteiset, *m_tietueet, "Tietue", {"Lisää uusi tapahtuma", [this] { LisaaTietue(); }},
                         {"Muokkaa tapahtumaa", [this] { MuokkaaTietuetta(); }},
                         {"Poista tapahtuma", [this] { PoistaTietue(); }}, "Tulosta",
                         {"Tulosta valittu reissu", [this] { emit TulostusPyydetty(); }});
    connect(m_tietueet, &CGrid::RiviVaihtui, this, &Tapahtumakehys::PaivitaNapit);
    yhteiset.Kytke(m_kuvia, &QPushButton::clicked, this, &Tapahtumakehys::cmdKuvia_Click);
    // Must come last: it writes to all the grids and may bring on PaivitaNapit, which needs the
    // actions that TeeNapit created.
    Tyhjenna();
}

void Tapahtumakehys::NaytaReissu(int avain)
{
    // A read can fail when part of the new trip is already on show. Clearing the frame avoids a
    // mix of two trips, and the same exception goes on to the caller.
    try {
        LueReissu(avain);
    } catch (...) {
        Tyhjenna();
        throw;
    }
}

void Tapahtumakehys::KuvanapinTeksti()
{
    // Without a trip the database is not asked; the button then reads "Kuvia (0 kpl)" and is
    // disabled.
    const int kuvia = m_reissu ? CTietueet{m_yhteiset.Tietokanta, Avain()}.GetPicCount() : 0;
    m_kuvia->setText(QString("Kuvia (%1 kpl)").arg(kuvia));
    m_kuvia->setEnabled(kuvia > 0);
}

void Tapahtumakehys::LisaaTietue()
{
    try {
        // The popup menu calls this command without going through m_lisaa, so the trip is tested
        // here too. The error is caught below and shown in the same message as a failure to create
        // the record or open the form.
        if (!m_reissu)
            throw Error(Error::NotFound, "Reissua ei ole valittu.");
        AvaaLomake(CEditT::Uusi(m_yhteiset.Tietokanta, Avain()));
    } catch (const Error& virhe) {
        m_yhteiset.dialogit.ask({.text = "Error " + virhe.text(": ") +
                                         "\nVirhe lisättäessä tietuetta. Tarkista"
                                         "\nohjeista virheilmoitukset ja niiden selitykset.",
                                 .helpContext = VirheidenOhje});
    }
}

void Tapahtumakehys::MuokkaaTietuetta()
{
    // Without a current row the command does nothing.
    if (const auto tietue = m_tietueet->Nykyinen())
        AvaaLomake(CEditT::Lue(m_yhteiset.Tietokanta, (*tietue)["TietueID"].toInt64()));
}

void Tapahtumakehys::PoistaTietue()
{
    const auto tietue = m_tietueet->Nykyinen();
    if (!tietue || !Vahvista(m_yhteiset.dialogit, Poistokysymys(*tietue)))
        return;
    // The record goes first, because the reload and the count that follow both read the database.
    // If this throws, the grid keeps its rows and no change is announced.
    CEditT::Poista(m_yhteiset.Tietokanta, (*tietue)["TietueID"].toInt64());
    m_tietueet->Virkista(HaeTietueet(), "TietueID");
    KerroMuutoksesta();
}

QLayout* Tapahtumakehys::TeeNapit()
{
    auto* palkki = control<QToolBar>("TietueToolbar");
    palkki->setIconSize(QSize(16, 16) * screenScale());
    palkki->layout()->setContentsMargins({});
    // Makes a tool button and returns its action, which PaivitaNapit later enables or disables.
    const auto nappi = [&](CToolBar::Nappi kuva, const QString& nimi, const QString& vihje, auto komento) {
        QAction* toiminto = palkki->addAction(CToolBar::Kuvake(kuva), vihje);
        toiminto->setObjectName(nimi);
        m_yhteiset.Kytke(toiminto, &QAction::triggered, this, komento);
        return toiminto;
    };
    using enum CToolBar::Nappi;
    m_lisaa = nappi(Lisaa, "Lisaa", "Luo uusi tietue (tapahtuma)", &Tapahtumakehys::LisaaTietue);
    m_muokkaa =
        nappi(Muokkaa, "Muokkaa", "Muokkaa valittuna olevaa tapahtumaa", &Tapahtumakehys::MuokkaaTietuetta);
    m_poista = nappi(Poista, "Poista", "Poista valittuna oleva tapahtuma", &Tapahtumakehys::PoistaTietue);

    auto* asettelu = new QVBoxLayout;
    asettelu->addWidget(palkki, 0, Qt::AlignHCenter | Qt::AlignTop);
    asettelu->addWidget(m_kuvia, 0, Qt::AlignBottom);
    return asettelu;
}

QLayout* Tapahtumakehys::TeeMuistio()
{
    // A grid without rows gives the notes a heading like those of the grids beside them.
    auto* otsikko = control<Sivuruudukko>("MuutaOtsikko", {}, m_yhteiset.GridRivinKorkeus(),
                                          QStringList{"Muuta tietoa reissusta"}, 0);
    // Cuts the grid down to its header and one frame edge, so no row area shows.
    otsikko->setFixedHeight(otsikko->horizontalHeader()->height() + otsikko->frameWidth());
    // Heading and notes together are as high as the grid of breaks: with 70 px there and 18 px for
    // the heading, the notes get 52.
    m_muuta->setFixedHeight(m_tauot->height() - otsikko->height());
    m_muuta->setReadOnly(true);
    m_muuta->setFont(otsikko->font());
    m_muuta->setPalette(otsikko->palette());
    m_muuta->document()->setDocumentMargin(1);
    // Focus meant for the notes goes to the catches.
    m_muuta->setFocusProxy(m_tietueet);

    auto* asettelu = new QVBoxLayout;
    asettelu->setSpacing(0);
    for (QWidget* osa : QWidgetList{otsikko, m_muuta}) {
        // Replaces the fixed width of 0 that the heading got from its constructor, and lets both
        // parts grow equally.
        osa->setMinimumWidth(toPixels(2130));
        osa->setMaximumWidth(toPixels(5000));
        asettelu->addWidget(osa);
    }
    return asettelu;
}

// Runs once, when the form is first needed. The form belongs to this frame and is used again, so
// its signals must not be connected a second time.
void Tapahtumakehys::TeeLomake()
{
    m_lomake = new frmTapahtumienSyotto(m_yhteiset, this);
    m_yhteiset.Kytke(m_lomake, &frmTapahtumienSyotto::Tallennettu, this, &Tapahtumakehys::TietueTallennettu);
    connect(m_lomake, &frmTapahtumienSyotto::VieheTallennettu, this, &Tapahtumakehys::MuutTiedotMuuttuivat);
    connect(m_lomake, &frmTapahtumienSyotto::OheistietoTallennettu, this,
            &Tapahtumakehys::MuutTiedotMuuttuivat);
}

void Tapahtumakehys::LueReissu(int avain)
{
    // Key 0 stands for no trip.
    if (!avain) {
        Tyhjenna();
        return m_tietueet->Nayta(HaeTietueet()); // no rows, but the headers
    }

    const CTietueet tiedot{m_yhteiset.Tietokanta, avain};
    // Set before the steps below that depend on it. PaivitaTilarivi comes last since it also reads
    // the rows of the breaks and catches grids.
    m_reissu = CReissut::Lue(m_yhteiset.Tietokanta, avain);
    m_muuta->setNotes(m_reissu->Muuta);
    m_tauot->Nayta(tiedot.GetTauot());
    m_kaverit->Nayta(tiedot.GetMKaverit());
    m_tietueet->Nayta(HaeTietueet());
    KuvanapinTeksti();
    PaivitaTilarivi();
}

void Tapahtumakehys::Tyhjenna()
{
    m_reissu.reset();
    m_muuta->setNotes({});
    m_tauot->Nayta({});
    m_kaverit->Nayta({});
    m_tietueet->Nayta({});
    KuvanapinTeksti();
    PaivitaTilarivi();
}

// A logbook error is told here and yields an empty result, so the trip's other details stay on
// show. Exceptions of other types pass through.
Result Tapahtumakehys::HaeTietueet()
{
    try {
        return CTietueet{m_yhteiset.Tietokanta, Avain()}.GetTietueet(m_yhteiset.asetukset);
    } catch (const Error& virhe) {
        m_yhteiset.dialogit.tell("Virhe luettaessa reissun tapahtumia, Error " + virhe.text(" - "));
        return {};
    }
}

void Tapahtumakehys::TietueTallennettu(qint64 tietueID)
{
    const Result tietueet = HaeTietueet();
    // Passes the row of the stored record along with the new rows, so the grid can stay on that
    // record.
    m_tietueet->Nayta(tietueet, tietueet.find("TietueID", tietueID));
    KerroMuutoksesta();
}

// The count is read from the database, so call this only after the change is stored and the grid
// reloaded.
void Tapahtumakehys::KerroMuutoksesta()
{
    PaivitaTilarivi();
    emit TietueetMuuttuivat(CTietueet{m_yhteiset.Tietokanta, Avain()}.GetTietueidenMaara());
}

void Tapahtumakehys::AvaaLomake(const CEditT& tietue)
{
    // Focus is moved before the modal form opens, so that it comes back to the catches when the
    // form closes.
    m_tietueet->setFocus();
    if (!m_lomake)
        TeeLomake();
    m_lomake->Alku(tietue);
    m_lomake->exec();
}

// Adding needs only a trip; editing and deleting need at least one row.
void Tapahtumakehys::PaivitaNapit()
{
    m_lisaa->setEnabled(m_reissu.has_value());
    m_muokkaa->setEnabled(!m_tietueet->Rivit().isEmpty());
    m_poista->setEnabled(!m_tietueet->Rivit().isEmpty());
}

void Tapahtumakehys::PaivitaTilarivi()
{
    // The blanks remain when there is no trip or its fishing time cannot be worked out, and they
    // overwrite the previous trip's texts.
    QString aika(33, ' ');
    QString syonti = aika;
    if (const auto minuutit =
            m_reissu ? LaskeKalastusaika(m_reissu->ReissunAlku, m_reissu->ReissunLoppu, m_tauot->Rivit())
                     : std::nullopt) {
        // The number of rows in the grid is taken as the number of fish. m_reissu may be read here
        // because `minuutit` has a value only when there is a trip.
        const QString tunnissa = LaskeKalojaTunnissa(m_tietueet->Rivit().rowCount(), *minuutit,
                                                     m_reissu->VapaMaara, m_yhteiset.asetukset.VapojenMukaan);
        aika = "  Kalastusaika: " + MuotoileKesto(*minuutit) + "  ";
        syonti = "  Kaloja / h: " + tunnissa + "  ";
    }
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Reissut, 3, aika);
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Reissut, 4, syonti);
}

// KuvanapinTeksti enables the button only for a trip with pictures, so a click implies a selected
// trip.
void Tapahtumakehys::cmdKuvia_Click()
{
    frmKuvat::LataaKuvat(m_yhteiset, Avain(), this);
}
