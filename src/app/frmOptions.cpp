/*
 * Shows the options on three pages and writes them to the shared settings. Each change on a page
 * leads to Muuttui, which enables the m_hyvaksy button, and that enabled state is the only record
 * of pending changes: cmdOK_Click reads it and KaytaAsetukset clears it. A colour goes into the
 * settings as soon as it is picked, the other options in KaytaAsetukset, which then emits
 * Hyvaksytty.
 */
#include "app/frmOptions.h"

#include "app/VieheenNimenValinta.h"
#include "core/CToolBar.h"
#include "core/Listat.h"
#include "core/Sijoittelu.h"
#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace {

// Changes just the text colour, in a copy of the label's palette, so that its other colours stay
// as they were.
void AsetaTekstinVari(QLabel& malli, qint32 vari)
{
    QPalette paletti = malli.palette();
    paletti.setColor(malli.foregroundRole(), fromStoredColor(vari));
    malli.setPalette(paletti);
}

} // namespace

frmOptions::frmOptions(Yhteiset& yhteiset, QWidget* parent)
    : QDialog(parent, DialogFrame), m_yhteiset(yhteiset)
{
    setObjectName("frmOptions");
    setWindowTitle("Asetukset");

    // Must come before the lure name page is made, as that page looks the separator up in its
    // list, where an empty one is not found.
    if (yhteiset.asetukset.Valimerkki.isEmpty())
        yhteiset.asetukset.Valimerkki = " - ";
    m_vieheenNimi = new VieheenNimenValinta(yhteiset.asetukset);
    // Connected only after the page's constructor, which itself emits Muuttui. The slot uses
    // m_hyvaksy, which is not made until Napit runs.
    connect(m_vieheenNimi, &VieheenNimenValinta::Muuttui, this, &frmOptions::Muuttui);

    auto* asettelu = new QVBoxLayout(this);
    // LisaaSivu and the key filter in Napit both use m_sivut, so it is made before them.
    m_sivut = control<QTabWidget>("TabOptions", {}, this);
    LisaaSivu(Yleiset(), "  Yleiset  ");
    LisaaSivu(Varit(), "   Värit   ");
    LisaaSivu(m_vieheenNimi, "Vieheen nimi");
    m_sivut->setTabToolTip(0, "Yleiset asetukset");
    asettelu->addWidget(m_sivut);
    asettelu->addLayout(Napit());

    // The fixed size is a lower bound: where the layout needs more room, as with a large font,
    // expandedTo takes the larger width and height. Centring follows, since it depends on the
    // final size.
    setFixedSize(QSize(toPixels(6150), toPixels(4890)).expandedTo(minimumSizeHint()));
    KeskitaRuudulle(*this);
}

QWidget* frmOptions::Yleiset()
{
    m_oletuskala = control<QComboBox>("cmbOletuskala");
    // A damaged species table must not keep the user from the other options.
    guarded(m_yhteiset.dialogit, [this] {
        if (const Database& kanta = m_yhteiset.Tietokanta; kanta.isOpen())
            TaytaLista(*m_oletuskala, HaeLista(kanta, Taulu::Kalat),
                       HaeIDNimella(kanta, Taulu::Kalat, m_yhteiset.asetukset.Oletuskala), Alkurivi::Tyhja);
    });
    connect(m_oletuskala, &QComboBox::activated, this, &frmOptions::Muuttui);

    m_vapa = control<QCheckBox>("chkVapa", {}, "&Huomioi vapamäärät kalojen syöntiä laskettaessa");
    m_vapa->setChecked(m_yhteiset.asetukset.VapojenMukaan);
    // Unlike activated, toggled is emitted for setChecked too, so it is connected after the stored
    // value is set. Otherwise a ticked box would call Muuttui before m_hyvaksy exists.
    connect(m_vapa, &QCheckBox::toggled, this, &frmOptions::Muuttui);

    auto* oletuskala = control<QGroupBox>("Frame1", {}, " Oletuskala ");
    auto* rivit = new QVBoxLayout(oletuskala);
    rivit->addWidget(plainLabel("Tilastoissa oletuksena valittu kalalaji"));
    rivit->addWidget(m_oletuskala);

    auto* kehys = new QGroupBox(" Yleiset ");
    auto* asettelu = new QVBoxLayout(kehys);
    asettelu->setSpacing(toPixels(200));
    asettelu->addWidget(oletuskala);
    asettelu->addWidget(m_vapa);
    asettelu->addStretch();
    return kehys;
}

QWidget* frmOptions::Varit()
{
    // In the order of Asetukset::TekstiVarit.
    const QStringList aiheet = {"  Reissutiedot", "  Tapahtumatiedot", "  Viehetiedot", "  Oheistiedot"};

    auto* kehys = new QGroupBox(" Värit ");
    auto* asettelu = new QGridLayout(kehys);
    asettelu->addWidget(plainLabel("Taulukoiden tekstien värit aiheittain"), 0, 0, 1, 2);
    for (int i = 0; i < aiheet.size(); ++i) {
        // A reference to the element in the settings, not a copy. The click handler below keeps
        // it, so TekstiVarit must stay in place while the dialog lives.
        qint32& vari = m_yhteiset.asetukset.TekstiVarit.at(i);
        auto* malli = control<QLabel>("lblVarit" + QString::number(i), {}, aiheet[i]);
        malli->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        malli->setBackgroundRole(QPalette::Base);
        malli->setAutoFillBackground(true);
        AsetaTekstinVari(*malli, vari);

        auto* nappi = control<QPushButton>("cmdVarit" + QString::number(i), "Valitse väri");
        nappi->setIcon(CToolBar::Kuvake(CToolBar::Nappi::Muokkaa));
        m_yhteiset.Kytke(nappi, &QPushButton::clicked, this,
                         [this, &vari, malli] { cmdVarit_Click(vari, *malli); });
        asettelu->addWidget(malli, i + 1, 0);
        asettelu->addWidget(nappi, i + 1, 1);
    }
    asettelu->setColumnStretch(0, 1);
    // Rows count from 0, so rowCount is the first unused row: the heading and four colours fill 0
    // to 4, and row 5 takes the spare height.
    asettelu->setRowStretch(asettelu->rowCount(), 1);
    return kehys;
}

QLayout* frmOptions::Napit()
{
    auto* cmdOK = control<QPushButton>("cmdOK", {}, "&OK");
    auto* cmdPeruuta = control<QPushButton>("cmdPeruuta", {}, "&Peruuta");
    m_hyvaksy = control<QPushButton>("cmdHyvaksy", {}, "&Hyväksy");
    cmdOK->setDefault(true);
    m_hyvaksy->setEnabled(false);
    connect(cmdOK, &QPushButton::clicked, this, whileOpen(this, [this] { cmdOK_Click(); }));
    connect(cmdPeruuta, &QPushButton::clicked, this, whileOpen(this, [this] { reject(); }));
    connect(m_hyvaksy, &QPushButton::clicked, this, whileOpen(this, [this] { KaytaAsetukset(); }));

    auto* rivi = new QHBoxLayout;
    rivi->addStretch();
    for (QPushButton* nappi : {cmdOK, cmdPeruuta, m_hyvaksy}) {
        rivi->addWidget(nappi);
        // QTabWidget takes Ctrl+Tab only from the controls on its pages.
        filterKeys(*nappi, [this](const QKeyEvent& nappain) {
            const bool vaihtaa = nappain.keyCombination() == (Qt::CTRL | Qt::Key_Tab);
            // The remainder wraps from the last page to the first: with three pages, index 2 goes
            // to (2 + 1) % 3 = 0.
            if (vaihtaa)
                m_sivut->setCurrentIndex((m_sivut->currentIndex() + 1) % m_sivut->count());
            return vaihtaa;
        });
    }
    return rivi;
}

void frmOptions::LisaaSivu(QWidget* kehys, const QString& otsikko)
{
    // The count is read before the page is added, so the first frame is named fraOptions0.
    kehys->setObjectName("fraOptions" + QString::number(m_sivut->count()));
    auto* sivu = new QWidget;
    (new QVBoxLayout(sivu))->addWidget(kehys);
    m_sivut->addTab(sivu, otsikko);
}

void frmOptions::cmdVarit_Click(qint32& vari, QLabel& malli)
{
    // If no colour is chosen, the setting, the sample and the m_hyvaksy button all stay as they
    // are.
    if (const auto valittu = m_yhteiset.dialogit.chooseColor(fromStoredColor(vari))) {
        vari = toStoredColor(*valittu);
        AsetaTekstinVari(malli, vari);
        Muuttui();
    }
}

void frmOptions::cmdOK_Click()
{
    // With nothing pending the dialog just closes, and Hyvaksytty is not emitted for unchanged
    // settings.
    if (m_hyvaksy->isEnabled())
        KaytaAsetukset();
    accept();
}

void frmOptions::Muuttui()
{
    m_hyvaksy->setEnabled(true);
}

void frmOptions::KaytaAsetukset()
{
    Asetukset& asetukset = m_yhteiset.asetukset;
    asetukset.Oletuskala = m_oletuskala->currentText();
    asetukset.VapojenMukaan = m_vapa->isChecked();
    m_vieheenNimi->KaytaAsetukset(asetukset);
    // Must follow the lure name page's KaytaAsetukset, which emits Muuttui when it has to pick a
    // missing separator and would enable the button again.
    m_hyvaksy->setEnabled(false);
    // Emitted last, so that whoever listens finds all the settings already written.
    emit Hyvaksytty();
}
