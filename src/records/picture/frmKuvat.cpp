/*
 * Shows one picture of a trip large with its description, in one of three setups that the static
 * functions choose. Each builds the window on the stack, fills it, adds either the editing buttons
 * or the thumbnail strip, and only then runs it with exec(). While m_kuvaID is 0 a save adds
 * m_tiedosto as a new picture; otherwise it changes the description of that stored one. m_cmd1
 * stays null when looking only, and m_pikkukuvat when editing, and the event handlers tell the
 * setups apart by that.
 */
#include "records/picture/frmKuvat.h"

#include "platform/Busy.h"
#include "platform/Files.h"
#include "platform/NotesEdit.h"
#include "platform/Twips.h"
#include "records/picture/Kuvanauha.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>

frmKuvat::frmKuvat(Yhteiset& yhteiset, int avain, QWidget* parent)
    : Lomake(yhteiset, "frmKuvat", parent, Paikka::SijaintiJaKoko),
      m_valokuvat(yhteiset.Tietokanta, yhteiset.tyohakemisto, avain),
      m_kuva(control<Kuvaruutu>("Image1")),
      m_kuvaus(control<NotesEdit>("txtKuvaus")),
      m_alaosa(new QHBoxLayout)
{
    setWindowTitle("Valokuvia reissulta");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_kuva->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_kuva->setMinimumHeight(toPixels(1500));

    auto* kuvaus = new QVBoxLayout;
    kuvaus->setSpacing(toPixels(30));
    kuvaus->addWidget(bold(plainLabel("Kommenttia valokuvasta")));
    kuvaus->addWidget(m_kuvaus);
    m_alaosa->addLayout(kuvaus, 1);
    m_alaosa->addStretch();

    auto* sivu = new QVBoxLayout(this);
    sivu->addWidget(m_kuva, 1);
    sivu->addLayout(m_alaosa);
}

void frmKuvat::LisaaKuva(Yhteiset& yhteiset, int avain, QWidget* parent)
{
    frmKuvat ikkuna(yhteiset, avain, parent);
    ikkuna.m_tiedosto = ikkuna.KysyTiedosto();
    if (ikkuna.m_tiedosto.isEmpty())
        return;
    // This image is only for the screen. Saving hands Lisaa() the path, not these scaled pixels.
    const QImage kuva = LueKuvatiedosto(ikkuna.m_tiedosto, ikkuna.KuvanSivu());
    if (kuva.isNull())
        return;

    ikkuna.m_kuva->AsetaKuva(kuva);
    ikkuna.setWindowTitle(ikkuna.m_tiedosto);
    ikkuna.LisaaMuokkausnapit();
    ikkuna.exec();
}

void frmKuvat::MuokkaaKuvaa(Yhteiset& yhteiset, int avain, qint64 id, QWidget* parent)
{
    frmKuvat ikkuna(yhteiset, avain, parent);
    if (const auto kuva = ikkuna.NaytaKuva(id)) {
        ikkuna.setWindowTitle(kuva->Tiedostonimi);
        ikkuna.LisaaMuokkausnapit();
        ikkuna.exec();
    }
}

void frmKuvat::LataaKuvat(Yhteiset& yhteiset, int avain, QWidget* parent)
{
    frmKuvat ikkuna(yhteiset, avain, parent);
    const QList<Valokuva> kuvat = ikkuna.m_valokuvat.Hae();
    if (kuvat.isEmpty())
        return;

    ikkuna.m_kuvaus->setReadOnly(true);
    // The keys go through the description and select from it, as the mouse does.
    ikkuna.m_kuvaus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ikkuna.LisaaPikkukuvat();
    ikkuna.Img_Click(kuvat.first().id);
    ikkuna.resize(toPixels(7455), toPixels(5130));
    ikkuna.exec();
}

// exec() shows the window through here, so m_pikkukuvat must be set before it, as LataaKuvat()
// does.
void frmKuvat::setVisible(bool nakyy)
{
    // For looking, the window opens in its own size and not where it was last closed.
    if (!m_pikkukuvat)
        return Lomake::setVisible(nakyy);
    QDialog::setVisible(nakyy);
    // The focus on "Sulje" shows from the start, as it does in every dialog of the program.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void frmKuvat::resizeEvent(QResizeEvent* tapahtuma)
{
    Lomake::resizeEvent(tapahtuma);
    // A narrow window gives the description all the width there is. From 11550 twips on it is held
    // to 7500, and the stretch beside it takes the rest.
    m_kuvaus->setMaximumWidth(width() < toPixels(11550) ? QWIDGETSIZE_MAX : toPixels(7500));
}

void frmKuvat::keyPressEvent(QKeyEvent* nappain)
{
    // For looking only, the dialog's own Esc closes it as "Sulje" does.
    if (!nappain->matches(QKeySequence::Cancel) || !m_cmd1)
        return Lomake::keyPressEvent(nappain);
    // With something to store the key ends here, and Lomake does not see it.
    if (!m_tallennettavaa)
        m_cmd1->click();
}

void frmKuvat::LisaaMuokkausnapit()
{
    m_cmd1 = bold(Nappi(this, "cmd1", {}, "Ota kuva mukaan reissulle", &frmKuvat::cmd1_Click));
    auto* napit = new QVBoxLayout;
    napit->addStretch();
    napit->addWidget(m_cmd1);
    napit->addWidget(Nappi(this, "cmd2", "&Poista kuva reissulta", {}, &frmKuvat::cmd2_Click));
    m_alaosa->insertLayout(0, napit);

    // A new picture can be stored at once. A stored one starts with "Sulje" and turns to
    // "Tallenna" at the first change of its text. The connection is made after NaytaKuva() has
    // filled in the description, so that filling does not count as a change.
    AsetaNapit(m_kuvaID == 0);
    connect(m_kuvaus, &NotesEdit::textChanged, this, [this] { AsetaNapit(true); });
    m_kuvaus->setFocus();
}

void frmKuvat::LisaaPikkukuvat()
{
    const Hourglass tiimalasi;
    m_pikkukuvat = new Kuvanauha;
    m_pikkukuvat->Paivita(m_valokuvat);
    m_yhteiset.Kytke(m_pikkukuvat, &Kuvanauha::Napsautettu, this, &frmKuvat::Img_Click);
    QPushButton* sulje = bold(Nappi(this, "cmdSulje", "Sulje", {}, &frmKuvat::reject));
    // Enter does not press this button, as it would an auto-default one.
    sulje->setAutoDefault(false);

    auto* selaus = new QVBoxLayout;
    selaus->addWidget(m_pikkukuvat);
    selaus->addWidget(sulje);
    m_alaosa->insertLayout(0, selaus);
    sulje->setFocus();
}

// The flag and the label change together, since cmd1_Click() goes by the flag and the user by the
// label.
void frmKuvat::AsetaNapit(bool tallennettavaa)
{
    m_tallennettavaa = tallennettavaa;
    m_cmd1->setText(tallennettavaa ? "&Tallenna" : "&Sulje");
}

/// Empty when the user chooses no file that the trip could take.
QString frmKuvat::KysyTiedosto()
{
    // A reference into the shared settings, so the folder chosen here is where the next dialog
    // opens.
    QString& hakemisto = m_yhteiset.asetukset.ViimeisinHakemisto;
    // Only a name that the trip already has brings the dialog back. Cancelling, or a path that is
    // no file, ends the loop with an empty string.
    for (;;) {
        const QString polku = m_yhteiset.dialogit.chooseFileToOpen(
            {"Lisää kuva", hakemisto, "Pictures(*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg|"});
        if (polku.isEmpty())
            return {};
        if (!QFileInfo(polku).isFile()) {
            m_yhteiset.dialogit.tell("Tiedostoa " + polku + " ei löytynyt");
            return {};
        }
        hakemisto = HakemistoPolusta(polku);
        if (!m_valokuvat.OnkoSamanniminen(polku))
            return polku;
        m_yhteiset.dialogit.tell("Reissulla on jo samanniminen kuva.");
    }
}

/// A picture is decoded no larger than the screen can show.
int frmKuvat::KuvanSivu() const
{
    // The screen gives its size in logical pixels: 1920 x 1080 at a ratio of 1.5 is 2880 x 1620,
    // which gives 2880. The longer side is taken because the one limit holds for width and height
    // alike.
    const QSize naytto = screen()->size() * screen()->devicePixelRatio();
    return std::max(naytto.width(), naytto.height());
}

/// Nothing when the picture is gone. One that cannot be decoded still opens, so that it can be deleted.
std::optional<Valokuva> frmKuvat::NaytaKuva(qint64 id)
{
    const auto kuva = m_valokuvat.Hae(id);
    if (!kuva) {
        m_yhteiset.dialogit.tell("Virhe ladattaessa kuvaa tietokannasta!");
        return std::nullopt;
    }
    // Made after the message above, so that the message is not shown under an hourglass.
    const Hourglass tiimalasi;
    m_kuva->AsetaKuva(m_valokuvat.LueKuva(id, KuvanSivu()));
    m_kuvaus->setNotes(kuva->Kuvaus);
    // Set last: if the picture is gone or reading it throws, m_kuvaID still names the earlier one.
    m_kuvaID = id;
    return kuva;
}

void frmKuvat::TallennaValokuva()
{
    const Hourglass tiimalasi;
    try {
        const QString kuvaus = m_kuvaus->notes();
        if (!(m_kuvaID == 0 ? m_valokuvat.Lisaa(m_tiedosto, kuvaus)
                            : m_valokuvat.MuutaKuvaus(m_kuvaID, kuvaus)))
            m_yhteiset.dialogit.tell("Kuvaa ei jostain syystä löydykään!");
    } catch (const Error& virhe) {
        // Only an unwritable database is told here. Any other error passes on, and cmd1_Click()
        // then does not reach accept().
        if (virhe.number() != Error::NotWritable)
            throw;
        m_yhteiset.dialogit.tell("Kuvan tallennuksessa on jotain häikkää..!");
    }
}

void frmKuvat::cmd1_Click()
{
    if (m_tallennettavaa)
        TallennaValokuva();
    accept();
}

void frmKuvat::cmd2_Click()
{
    // The ID 0 is a picture not stored yet, so there is nothing to delete and the window just
    // closes.
    if (m_kuvaID != 0)
        m_valokuvat.Poista(m_kuvaID);
    reject();
}

void frmKuvat::Img_Click(qint64 id)
{
    // A second click on the picture already shown would only decode it again.
    if (id == 0 || id == m_kuvaID)
        return;
    // The mark is painted at once with repaint(), because decoding keeps the event loop waiting
    // and an ordinary update would show only afterwards. If the picture is gone, the mark goes
    // back to the one still on view.
    m_pikkukuvat->Korosta(id);
    m_pikkukuvat->repaint();
    if (!NaytaKuva(id))
        m_pikkukuvat->Korosta(m_kuvaID);
}
