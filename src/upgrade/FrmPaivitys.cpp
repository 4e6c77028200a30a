#include "upgrade/FrmPaivitys.h"

#include "core/Tuote.h"
#include "platform/Busy.h"
#include "platform/Controls.h"
#include "platform/DatabaseLock.h"
#include "platform/Twips.h"
#include "upgrade/Paivitys.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QInputEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

constexpr int PiirtovaliMs = 100;

/// Drops what the user clicks and types while it lives. Input that was only held back would arrive when the
/// upgrade ends, and press "Jatka" or close the failure message before the user has seen either.
class SyotteenEsto : public QObject {
public:
    SyotteenEsto() { QCoreApplication::instance()->installEventFilter(this); }

    ~SyotteenEsto() override
    {
        QCoreApplication::processEvents(); // what came in after the last repaint
        QCoreApplication::instance()->removeEventFilter(this);
    }

    Q_DISABLE_COPY_MOVE(SyotteenEsto)

protected:
    bool eventFilter(QObject*, QEvent* tapahtuma) override
    {
        return dynamic_cast<const QInputEvent*>(tapahtuma) != nullptr;
    }
};

QString Selitys(KannanLaji laji)
{
    const QString uudetKentat =
        "Uudet kentät kuten tuulen nopeus, tuulen suunta, veden lämpötila "
        "jne. jäävät oletuksena tyhjiksi. Vanhaa tietokantaa "
        "(versiolla 1.47 tehtyä tai vanhempaa) ei voi käyttää tällä uudella versiolla ilman päivitystä.  ";
    return "Tietokanta on päivitettävä yhteensopivaksi uuden version kanssa. Päivitys siirtää kaikki "
           "käsiteltävän tietokannan vanhat tiedot sellaisenaan uuteen tietokantaan. " +
           (laji == KannanLaji::Vanha ? uudetKentat : "") +
           "Päivitys luo vanhasta tietokantatiedostosta varakopion .old -nimellä samaan hakemistoon. "
           "Operaatio voi kestää useita minuutteja, joten kärsivällisyyttä...";
}

QLabel* Selitysruutu(KannanLaji laji)
{
    auto* ruutu = control<QLabel>("txtInfo", {}, Selitys(laji));
    ruutu->setFont(designFont(9.75));
    ruutu->setWordWrap(true);
    ruutu->setAlignment(Qt::AlignTop);
    ruutu->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    ruutu->setBackgroundRole(QPalette::Base);
    ruutu->setAutoFillBackground(true);
    ruutu->setMargin(toPixels(144));
    ruutu->setFixedWidth(toPixels(5400));
    return ruutu;
}

} // namespace

FrmPaivitys::FrmPaivitys(Yhteiset& yhteiset, QString polku, KannanLaji laji, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_yhteiset(yhteiset),
      m_polku(std::move(polku)),
      m_laji(laji),
      m_lblStatus(control<QLabel>("lblStatus", {}, "Ei aloitettu")),
      m_cmdPaivitys(bold(control<QPushButton>("cmdPaivitys", {}, "Päivitä tietokanta"))),
      m_cmdPoistu(bold(control<QPushButton>("cmdPoistu", {}, "Poistu")))
{
    setObjectName("FrmPaivitys");
    setWindowTitle(QDir::toNativeSeparators(m_polku));
    Asettele();
    m_piirretty.start();
    m_yhteiset.Kytke(m_cmdPaivitys, &QPushButton::clicked, this, &FrmPaivitys::cmdPaivitys_Click);
    connect(m_cmdPoistu, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmPaivitys::reject()
{
    if (m_cmdPoistu->isEnabled())
        QDialog::reject();
}

void FrmPaivitys::Asettele()
{
    setFont(designFont());
    auto* otsikko = control<QLabel>("Label2", {}, "Päivityksen status:");
    otsikko->setFont(designFont(9));
    m_lblStatus->setFont(designFont(9.75, QFont::Bold));
    m_lblStatus->setAlignment(Qt::AlignCenter);
    m_lblStatus->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_lblStatus->setMargin(toPixels(30));

    // The status and the buttons are set in from the edges of the explanation, the buttons further.
    auto* tila = new QHBoxLayout;
    tila->setContentsMargins(toPixels(150), 0, toPixels(150), 0);
    tila->addWidget(m_lblStatus);
    auto* napit = new QHBoxLayout;
    napit->setContentsMargins(toPixels(258), 0, toPixels(258), 0);
    napit->setSpacing(toPixels(84));
    napit->addWidget(m_cmdPaivitys, 1);
    napit->addWidget(m_cmdPoistu, 1);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->setSizeConstraint(QLayout::SetFixedSize);
    asettelu->addWidget(Selitysruutu(m_laji));
    asettelu->addWidget(otsikko, 0, Qt::AlignHCenter);
    asettelu->addLayout(tila);
    asettelu->addSpacing(toPixels(90));
    asettelu->addLayout(napit);
}

void FrmPaivitys::cmdPaivitys_Click()
{
    if (!TarkistaTiedostot())
        return;
    // Another copy of the program that has the file open would go on writing into the one that the upgraded
    // logbook replaces. Held to the end, so that none opens it meanwhile.
    std::optional<DatabaseLock> yksin;
    try {
        yksin.emplace(m_polku, DatabaseLock::Kind::Exclusive);
    } catch (const Error& virhe) {
        return m_yhteiset.dialogit.tell("Virhe: " + virhe.text(", "));
    }
    const Paivitys paivitys(m_polku, m_laji, m_yhteiset.Pohja(), m_yhteiset.tyohakemisto,
                            std::bind_front(&FrmPaivitys::NaytaTila, this));
    if (TeeVarakopio(paivitys))
        Paivita(paivitys);
}

bool FrmPaivitys::TarkistaTiedostot()
{
    if (!m_yhteiset.TarkistaPohja())
        return false;
    NaytaTila("Kopioidaan tiedostoja...");

    QString puute;
    if (!QFileInfo(m_polku).isFile())
        puute = "tiedostoa " + QDir::toNativeSeparators(m_polku) + " ei löydy! Päivitys ei onnistu.";
    else if (!QFileInfo(m_yhteiset.Pohja()).isFile())
        puute = "Tiedosto '" + m_yhteiset.ohjelmanHakemisto + "Tyhja.adb' puuttuu. Päivitys ei onnistu.";
    if (!puute.isEmpty())
        m_yhteiset.dialogit.tell(puute);
    return puute.isEmpty();
}

bool FrmPaivitys::TeeVarakopio(const Paivitys& paivitys)
{
    try {
        const Hourglass tiimalasi;
        paivitys.TeeVarakopio();
        return true;
    } catch (const Error& virhe) {
        // Unlike the messages of the upgrade's own steps, this one is titled by the dialog it comes from.
        m_yhteiset.dialogit.ask(
            {.text = "Varakopiota ei voitu tehdä, joten tietokantaa ei päivitetty.\n" + virhe.description(),
             .title = "Tietokannan päivitys"});
        return false;
    }
}

void FrmPaivitys::Paivita(const Paivitys& paivitys)
{
    m_cmdPaivitys->setEnabled(false);
    m_cmdPoistu->setEnabled(false);
    try {
        const Hourglass tiimalasi;
        const SyotteenEsto esto;
        const QScopedValueRollback kaynnissa(m_kaynnissa, true);
        paivitys.Paivita();
        m_onnistui = true;
        m_lblStatus->setText("Päivitys suoritettu onnistuneesti.");
        m_cmdPoistu->setText("Jatka");
    } catch (const std::exception& virhe) {
        PaivitysVirhe(virhe.what());
    }
    m_cmdPoistu->setEnabled(true);
    m_cmdPoistu->setFocus();
}

void FrmPaivitys::PaivitysVirhe(const QString& syy)
{
    // The message asks the user to write to the maker, who will want to know this.
    m_lblStatus->setToolTip(plainToolTip(syy));
    m_yhteiset.dialogit.tell(
        "Nyt otti ohraleipä! Päivityksen aikana sattui semmoinen virhe mitä ei \n"
        "olisi saanut tapahtua. Vaikka koodaajarukka on painanut pitkää päivää, ja yrittänyt \n"
        "ottaa huomioon kaikki mahdolliset asiat ja testannut erilaisia tilanteita päivätolkulla, \n"
        "vaikka senkin ajan olisi voinut olla vaikka haukia narraamassa, siltikin sinne jäi joku \n"
        "bugin poikanen! Tätä uutta versiota ei voi kyllä käyttää jos tietokantaa ei saada päivitettyä. \n"
        "Jos millään aikaa/mielenkiintoa löytyy, naputtelepa semmonen möykkämeili ohjelman tekijälle \n"
        "( " +
        QString(Tuote::Sahkoposti) +
        " ), ja kerro että päivitys ei toimi ja kaikki mättää. Koodaajaparka\n"
        "tästä suivaantuneena ottaa varmasti heti selvää että missä on vika, ja korjaa ongelman pikinmiten.");
}

void FrmPaivitys::NaytaTila(const QString& tila)
{
    const bool vaihtui = !tila.isEmpty() && tila != m_lblStatus->text();
    if (vaihtui)
        m_lblStatus->setText(tila);
    if (vaihtui || m_piirretty.hasExpired(PiirtovaliMs)) {
        // While the upgrade runs, input reaches only the filter that drops it.
        QCoreApplication::processEvents(m_kaynnissa ? QEventLoop::AllEvents
                                                    : QEventLoop::ExcludeUserInputEvents);
        m_piirretty.restart();
    }
}
