#include "core/Lomake.h"

#include "platform/MaskedEdit.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStyle>
#include <QVBoxLayout>

Lomake::Lomake(Yhteiset& yhteiset, const QString& nimi, QWidget* parent, Paikka paikka)
    : QDialog(parent), m_yhteiset(yhteiset), m_paikka(paikka)
{
    setObjectName(nimi);
    setWindowFlags(DialogFrame);
    setFont(designFont());
}

void Lomake::setVisible(bool nakyy)
{
    if (nakyy && !isVisible()) {
        // QDialog would make its first button the default.
        for (QPushButton* nappi : findChildren<QPushButton*>())
            nappi->setAutoDefault(false);
        for (QAbstractButton* nappi : findChildren<QAbstractButton*>())
            nappi->installEventFilter(this);
        if (m_paikka == Paikka::Sijainti && layout()) {
            ensurePolished();
            if (m_vieritys) {
                MitoitaVieritys();
                m_vieritys->verticalScrollBar()->setValue(0); // each showing starts at the top
            } else {
                layout()->setSizeConstraint(QLayout::SetFixedSize);
                layout()->activate();
                VieritaJosEiMahdu();
            }
        }
        PalautaIkkunanPaikka(m_yhteiset.rekisteri, *this, m_paikka);
    }
    QDialog::setVisible(nakyy);
    // Qt marks the focus on lists and buttons only once Tab has moved it, and here Enter moves it too.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

int Lomake::Korkeintaan() const
{
    const QScreen* naytto = parentWidget() ? parentWidget()->screen() : screen();
    const int otsikko = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return naytto->availableGeometry().height() - otsikko - 2 * otsikko / 3;
}

void Lomake::VieritaJosEiMahdu()
{
    if (height() <= Korkeintaan())
        return;

    // Moving the fields into the area takes their focus and reorders their tab chain, which are set back as
    // they were. Only controls that take the focus can be ordered; the others would break the chain.
    QWidget* kohdistettu = focusWidget();
    QWidgetList ketju;
    for (QWidget* kentta = nextInFocusChain(); kentta != this; kentta = kentta->nextInFocusChain()) {
        if (kentta->focusPolicy() != Qt::NoFocus)
            ketju << kentta;
    }

    // The style would give the layout a child's narrower margins once it leaves the window.
    const QMargins reunat = layout()->contentsMargins();
    layout()->setContentsMargins(reunat);
    if (m_napit) {
        layout()->removeItem(m_napit);
        m_napit->setParent(nullptr);
    }
    auto* sisalto = new QWidget;
    sisalto->setLayout(layout());
    m_vieritys = new QScrollArea;
    m_vieritys->setObjectName("vieritys");
    m_vieritys->setFrameShape(QFrame::NoFrame);
    m_vieritys->setFocusPolicy(Qt::NoFocus);
    m_vieritys->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* runko = new QVBoxLayout(this);
    runko->setContentsMargins(QMargins());
    runko->setSpacing(0);
    runko->addWidget(m_vieritys);
    m_vieritys->setWidget(sisalto); // from here on the fields have the dialog's font again
    if (m_napit) {
        m_alaosa = new QVBoxLayout;
        m_alaosa->setContentsMargins(reunat.left(), 0, reunat.right() + Vierityspalkki(), reunat.bottom());
        m_alaosa->addLayout(m_napit);
        runko->addLayout(m_alaosa);
    }
    sisalto->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    MitoitaVieritys();

    AsetaSarkainjarjestys(ketju);
    if (kohdistettu)
        kohdistettu->setFocus();
    connect(qApp, &QApplication::focusChanged, m_vieritys, [this](QWidget*, QWidget* kentta) {
        if (kentta && m_vieritys->widget()->isAncestorOf(kentta))
            NaytaKokonaan(*kentta);
    });
}

int Lomake::Vierityspalkki() const
{
    return m_vieritys->verticalScrollBar()->sizeHint().width();
}

/// Sized anew at every showing, from what the fields need then: as wide as they are, or as the buttons, and
/// as tall as they are with the buttons below them, as far as the screen has room.
void Lomake::MitoitaVieritys()
{
    QWidget* sisalto = m_vieritys->widget();
    const QSize kentat = sisalto->layout()->totalSizeHint();
    const int palkki = Vierityspalkki();
    const QSize napit = m_alaosa ? m_alaosa->totalSizeHint() - QSize(palkki, 0) : QSize(0, 0);
    const int leveys = std::max(kentat.width(), napit.width());
    sisalto->setFixedSize(leveys, kentat.height());
    setFixedSize(leveys + palkki, std::min(Korkeintaan(), kentat.height() + napit.height()));
}

/// Scrolls the whole field into sight, its top first should it be taller than the area. A text box's own
/// scrolling would show only its line with the cursor.
void Lomake::NaytaKokonaan(const QWidget& kentta)
{
    const QRect paikka(kentta.mapTo(m_vieritys->widget(), QPoint()), kentta.size());
    const int reuna = std::max(0, style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this));
    QScrollBar* palkki = m_vieritys->verticalScrollBar();
    const int alin = paikka.bottom() + 1 + reuna - m_vieritys->viewport()->height();
    palkki->setValue(std::min(std::max(palkki->value(), alin), paikka.top() - reuna));
}

void Lomake::done(int tulos)
{
    m_jatetty = nullptr;
    TallennaIkkunanPaikka(m_yhteiset.rekisteri, *this, m_paikka);
    QDialog::done(tulos);
}

void Lomake::PoistaSulkunappi()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Lomake::AsetaSarkainjarjestys(const QWidgetList& kentat)
{
    for (qsizetype i = 1; i < kentat.size(); ++i)
        setTabOrder(kentat[i - 1], kentat[i]);
}

void Lomake::NapitAlle(QLayout* napit)
{
    auto* sivu = qobject_cast<QBoxLayout*>(layout());
    Q_ASSERT(sivu);
    sivu->addLayout(napit);
    m_napit = napit;
}

void Lomake::EnterSiirtaa(const QWidgetList& kentat)
{
    for (QWidget* kentta : kentat) {
        filterKeys(*kentta, [this](const QKeyEvent& nappain) {
            if (isEnter(nappain))
                focusNextChild();
            return isEnter(nappain);
        });
    }
}

void Lomake::TarkastaPoistuessa(QWidget* kentta, Tarkastus tarkastus, int raja)
{
    m_vahdit[kentta] = {std::move(tarkastus), raja};
    kentta->installEventFilter(this);
}

void Lomake::Huomauta(const QStringList& viestit, QWidget* kentta)
{
    for (const QString& viesti : viestit)
        m_yhteiset.dialogit.tell(viesti);
    if (auto* maski = dynamic_cast<MaskedEdit*>(kentta))
        maski->enter();
    else
        kentta->setFocus();
}

Answer Lomake::KysyTallennetaanko()
{
    return m_yhteiset.dialogit.ask({"Haluatko tallentaa muutokset?", Buttons::YesNoCancel});
}

bool Lomake::focusNextPrevChild(bool eteenpain)
{
    return !SaakoPoistua(focusWidget()) || QDialog::focusNextPrevChild(eteenpain);
}

/// A click takes the focus before it arrives at its control. The check of the field that was left waits for
/// it there, so that a refusal can swallow the click; if the click goes elsewhere, the check runs right after
/// it. A button's Alt letter presses it and leaves the focus in the field, whose check runs first all the
/// same.
bool Lomake::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() == QEvent::MouseButtonPress)
        return !TarkastaJatetty();

    if (tapahtuma->type() == QEvent::Shortcut && qobject_cast<QAbstractButton*>(kohde) &&
        !static_cast<QShortcutEvent*>(tapahtuma)->isAmbiguous())
        return !SaakoPoistua(focusWidget());

    if (tapahtuma->type() == QEvent::FocusOut && m_vahdit.contains(static_cast<QWidget*>(kohde))) {
        const Qt::FocusReason syy = static_cast<QFocusEvent*>(tapahtuma)->reason();
        QWidget* uusi = QApplication::focusWidget();
        if ((syy == Qt::MouseFocusReason || syy == Qt::ShortcutFocusReason) && uusi &&
            uusi->window() == this) {
            m_jatetty = static_cast<QWidget*>(kohde);
            uusi->installEventFilter(this);
            QMetaObject::invokeMethod(this, &Lomake::TarkastaJatetty, Qt::QueuedConnection);
        }
    }
    return false;
}

void Lomake::keyPressEvent(QKeyEvent* nappain)
{
    if (auto* nappi = qobject_cast<QPushButton*>(focusWidget()); nappi && isEnter(*nappain))
        nappi->click();
    else
        guarded(m_yhteiset.dialogit, [&] { QDialog::keyPressEvent(nappain); });
}

bool Lomake::SaakoPoistua(QWidget* kentta)
{
    const auto loytynyt = m_vahdit.find(kentta);
    if (loytynyt == m_vahdit.end())
        return true;

    Vahti& vahti = loytynyt->second;
    QStringList viestit;
    guarded(m_yhteiset.dialogit, [&] { viestit = vahti.tarkastus(); });
    if (viestit.isEmpty())
        return true;
    if (++vahti.ViestiLaskuri == vahti.raja) {
        vahti.ViestiLaskuri = 0;
        return true;
    }
    // The focus is back before the message shows, so that it returns to the field with the dialog.
    kentta->setFocus();
    Huomauta(viestit, kentta);
    return false;
}

bool Lomake::TarkastaJatetty()
{
    return SaakoPoistua(std::exchange(m_jatetty, nullptr));
}
