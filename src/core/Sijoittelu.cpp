#include "core/Sijoittelu.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace {

constexpr int Suurennettu = 2;

/// No screen is this many twips across, so a larger stored value is rubbish.
constexpr int SuurinMitta = 1'000'000;

std::optional<int> LueMitta(const Registry& rekisteri, const QString& avain, const QString& nimi)
{
    bool kelpaa = false;
    const int mitta = rekisteri.LueRekisteriArvo(avain, nimi).toInt(&kelpaa);
    return kelpaa && mitta >= 0 && mitta <= SuurinMitta ? std::optional(mitta) : std::nullopt;
}

/// Moves the rectangle wholly onto the screen that its middle is on, or to the middle of the primary one,
/// with room around it for the window frame's `reunat`.
QRect Ruudulle(QRect alue, const QMargins& reunat = {})
{
    const QScreen* naytto = QGuiApplication::screenAt(alue.center());
    const QScreen& nayttoTaiEnsimmainen = naytto ? *naytto : *QGuiApplication::primaryScreen();
    QRect tila = nayttoTaiEnsimmainen.availableGeometry() - reunat;
    // At a scale of a fraction, the window and its frame's edges are rounded to whole pixels of the screen,
    // which can take a pixel more than the program is told.
    if (const qreal suhde = nayttoTaiEnsimmainen.devicePixelRatio(); suhde != std::floor(suhde))
        tila.adjust(0, 0, -1, -1);
    alue.setSize(alue.size().boundedTo(tila.size()));
    if (!naytto)
        alue.moveCenter(tila.center());
    alue.moveLeft(std::clamp(alue.left(), tila.left(), tila.left() + tila.width() - alue.width()));
    alue.moveTop(std::clamp(alue.top(), tila.top(), tila.top() + tila.height() - alue.height()));
    return alue;
}

QMargins Reunat(const QWidget& ikkuna)
{
    const QRect sisus = ikkuna.geometry();
    const QRect kehys = ikkuna.frameGeometry();
    return {sisus.left() - kehys.left(), sisus.top() - kehys.top(), kehys.right() - sisus.right(),
            kehys.bottom() - sisus.bottom()};
}

/// Whether the window manager has given the window its frame, as it does when the window is first shown.
bool KehysTiedossa(const QWidget& ikkuna)
{
    return ikkuna.windowHandle() && !Reunat(ikkuna).isNull();
}

/// The frame that the window manager gives the window, as far as it is known before the window is shown: its
/// own once it has been shown, else that of its owner, or of another of the program's windows. A maximised
/// window has a frame of another kind, often without its side edges.
QMargins Kehys(const QWidget& ikkuna)
{
    if (KehysTiedossa(ikkuna))
        return Reunat(ikkuna);
    QWidgetList muut = QApplication::topLevelWidgets();
    if (const QWidget* omistaja = ikkuna.parentWidget())
        muut.prepend(omistaja->window());
    for (const QWidget* muu : muut) {
        if (muu != &ikkuna && muu->isVisible() && !(muu->windowState() & ~Qt::WindowActive) &&
            !Reunat(*muu).isNull())
            return Reunat(*muu);
    }
    return {};
}

/// The frame of the window as it stands, with `reunat` around its inside until the window has a frame of its
/// own. A window not yet shown has been moved by its frame's corner.
QRect Kehyksineen(const QWidget& ikkuna, const QMargins& reunat)
{
    if (KehysTiedossa(ikkuna))
        return ikkuna.frameGeometry();
    return {ikkuna.pos(), ikkuna.size().grownBy(reunat)};
}

void AsetaKehys(QWidget& ikkuna, const QRect& kehys, const QMargins& reunat);

/// Keeps the place of the window's frame in its normal state, which the window has also while it is maximised
/// or minimised: Qt knows only the inside of the normal state, and the frame of a maximised window differs. A
/// window shown maximised from the start keeps the place that it was given, and goes there when it is first
/// restored. Once it is restored, it is kept on the screen, which it may not fit for a frame that was not
/// known when it was placed.
class Normaalipaikka : public QObject {
public:
    Normaalipaikka(QWidget& ikkuna, const QRect& kehys, const QMargins& reunat)
        : QObject(&ikkuna), m_ikkuna(ikkuna), m_kulma(kehys.topLeft()), m_koko((kehys - reunat).size())
    {
        // A window manager may give a window its maximised place a moment before it tells that the window is
        // maximised, so a place counts once the window has kept its normal state for a while.
        m_ajastin.setSingleShot(true);
        m_ajastin.setInterval(Vakiintumisaika);
        connect(&m_ajastin, &QTimer::timeout, this, &Normaalipaikka::Vakiintui);
        ikkuna.installEventFilter(this);
    }

    /// Where the frame is in the normal state, and how large the inside is.
    QRect Paikka() const
    {
        if (Normaali())
            return {Kulma(), Koko()};
        return {m_kulma, m_koko};
    }

    bool eventFilter(QObject*, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::WindowStateChange) {
            const auto& muutos = static_cast<const QWindowStateChangeEvent&>(*tapahtuma);
            if (!Normaali())
                m_ajastin.stop();
            if (Normaali() && (muutos.oldState() & Qt::WindowMaximized)) {
                m_palautettu = true;
                m_ajastin.start(); // the window manager may have given the normal place already
            }
        } else if ((tapahtuma->type() == QEvent::Move || tapahtuma->type() == QEvent::Resize ||
                    tapahtuma->type() == QEvent::WindowActivate) &&
                   Normaali()) {
            // The window manager may tell of the frame only after it has put the window in its place.
            m_ajastin.start();
        }
        return false;
    }

    /// The window, not yet shown, has been put there.
    void Sijoitettu(const QPoint& kulma, const QSize& koko)
    {
        m_kulma = kulma;
        m_koko = koko;
    }

    static Normaalipaikka* Ikkunan(const QWidget& ikkuna)
    {
        for (QObject* lapsi : ikkuna.children()) {
            if (auto* paikka = dynamic_cast<Normaalipaikka*>(lapsi))
                return paikka;
        }
        return nullptr;
    }

private:
    static constexpr int Vakiintumisaika = 250; // ms

    bool Normaali() const
    {
        return !(m_ikkuna.windowState() & ~Qt::WindowActive) && m_ikkuna.isVisible() &&
               KehysTiedossa(m_ikkuna);
    }

    /// The corner of the frame as it stands. At a scale of a fraction, Qt rounds the inside and the frame's
    /// edges to whole pixels of its own each, so a frame put at a corner can read back a pixel off it, and
    /// would creep by a pixel at each start. A corner as near as that is the one kept.
    QPoint Kulma() const
    {
        const QPoint kulma = m_ikkuna.frameGeometry().topLeft();
        return PikselinPaassa(kulma - m_kulma) ? m_kulma : kulma;
    }

    /// The size of the inside as it stands. One that the program has set reads back a pixel off at a scale of
    /// a fraction in the same way, as where the window manager sizes the window in steps of two of the
    /// screen's pixels, and is then the size kept.
    QSize Koko() const
    {
        const QSize koko = m_ikkuna.size();
        const QSize ero = koko - m_koko;
        return m_asetettu && PikselinPaassa({ero.width(), ero.height()}) ? m_koko : koko;
    }

    bool PikselinPaassa(const QPoint& ero) const
    {
        const qreal suhde = m_ikkuna.devicePixelRatio();
        return suhde != std::floor(suhde) && std::abs(ero.x()) <= 1 && std::abs(ero.y()) <= 1;
    }

    /// Whether the window manager has restored a window that was shown maximised to a normal place of its own
    /// choosing, as where the user drags the window out of its maximised state: at the normal size, and
    /// further off than by its frame's edges. A window manager that has not known the normal frame restores
    /// the window to the frame of the maximised one, or works it out from that frame, which can lack the side
    /// edges.
    bool OmaPaikka() const
    {
        const QMargins reunat = Reunat(m_ikkuna);
        const QPoint ero = m_ikkuna.frameGeometry().topLeft() - m_kulma;
        return Koko() == m_koko && (std::abs(ero.x()) > std::max(reunat.left(), reunat.right()) ||
                                    std::abs(ero.y()) > reunat.top());
    }

    void Vakiintui()
    {
        if (!Normaali())
            return;
        const bool palautettu = std::exchange(m_palautettu, false);
        if (palautettu && !m_normaaliNahty && !OmaPaikka()) {
            // The window was shown maximised, so the window manager has never had it in its normal frame.
            const QMargins reunat = Reunat(m_ikkuna);
            AsetaKehys(m_ikkuna, {m_kulma, m_koko.grownBy(reunat)}, reunat);
            m_asetettu = true;
        } else {
            m_kulma = Kulma();
            m_koko = Koko();
            m_asetettu = false;
        }
        m_normaaliNahty = true;
        if (palautettu)
            PidaRuudulla(m_ikkuna);
    }

    QWidget& m_ikkuna;
    QPoint m_kulma;
    QSize m_koko;
    QTimer m_ajastin;
    bool m_palautettu = false;
    bool m_normaaliNahty = false; ///< whether the window has stood in its normal state since it was placed
    bool m_asetettu = false;      ///< whether the size kept is the one that the program last set
};

/// Puts the window's frame at `kehys`, which holds the frame `reunat` around the window's inside. Until the
/// window has its frame, it is moved by the corner of its frame, where the window manager then puts the frame
/// exactly, whatever its size proves to be.
void AsetaKehys(QWidget& ikkuna, const QRect& kehys, const QMargins& reunat)
{
    if (KehysTiedossa(ikkuna)) {
        ikkuna.setGeometry(kehys - Reunat(ikkuna));
    } else {
        ikkuna.resize((kehys - reunat).size());
        ikkuna.move(kehys.topLeft());
        if (Normaalipaikka* normaali = Normaalipaikka::Ikkunan(ikkuna))
            normaali->Sijoitettu(kehys.topLeft(), ikkuna.size());
    }
}

int Oletusleveys(const Asetukset& asetukset, const QString& otsikko)
{
    if (otsikko == "Viehe")
        return 2200 + 250 * !asetukset.VieheenNimeen[1].isEmpty() +
               250 * !asetukset.VieheenNimeen[2].isEmpty();

    static const std::pair<int, QStringList> leveydet[] = {
        {1800, {"Muuta", "Vieheen nimi"}},
        {1600,
         {"Paikkakunta", "Kaverit", "Säätilat", "Kalastustavat", "Väritykset", "Mallit", "Sävyt",
          "Valmistajat", "Kalat", "Tuulen suunnat", "Tuulen nopeudet", "Siiman pituudet", "Ottisyvyydet",
          "Veden syvyydet"}},
        {1400, {"Aloitusaika"}},
        {1300, {"Vesistö", "Säätila"}},
        {1100, {"Tapahtumia"}},
        {1000, {"Kalastustapa", "Malli", "Sävy", "Väritys", "Valmistaja"}},
        {900, {"Suurin kala"}},
        {700, {"TSuunta", "TNopeus", "Ved.syv."}},
        {650, {"Lopetus", "Ottisyv.", "IKosteus", "IPaine", "Kesto", "Syönti"}},
        {600, {"Pituus", "S.pak.", "Kaloja", "Paino"}},
        {550, {"Ilm.lt.", "Ved.lt.", "Vapoja", "Otettu"}},
        {500, {"Klo", "S.pit."}},
    };
    for (const auto& [leveys, otsikot] : leveydet) {
        if (otsikot.contains(otsikko))
            return leveys;
    }
    return 750;
}

} // namespace

void PalautaIkkunanPaikka(const Registry& rekisteri, QWidget& ikkuna, Paikka paikka)
{
    const auto pikselit = [&](const QString& nimi, int alaraja, double oletus) {
        const auto mitta = LueMitta(rekisteri, ikkuna.objectName(), nimi);
        return mitta > alaraja ? toPixels(*mitta) : qRound(oletus);
    };

    // The place is the frame's, and the size the inside's.
    const QRect naytto = QGuiApplication::primaryScreen()->geometry();
    const QMargins reunat = Kehys(ikkuna);
    QSize koko = ikkuna.size();
    if (paikka == Paikka::SijaintiJaKoko)
        koko = {pikselit("Width", 4000, 0.7 * naytto.width()),
                pikselit("Height", 3000, 0.7 * naytto.height())};
    const QSize ulkomitat = koko.grownBy(reunat);
    const QPoint kulma(pikselit("XPos", 0, naytto.left() + (naytto.width() - ulkomitat.width()) / 2.0),
                       pikselit("YPos", 0, naytto.top() + (naytto.height() - ulkomitat.height()) / 2.0));
    const QRect kehys = Ruudulle({kulma, ulkomitat});
    AsetaKehys(ikkuna, kehys, reunat);
    delete Normaalipaikka::Ikkunan(ikkuna);
    new Normaalipaikka(ikkuna, kehys, reunat);

    if (paikka == Paikka::SijaintiJaKoko &&
        LueMitta(rekisteri, ikkuna.objectName(), "WindowState") == Suurennettu)
        ikkuna.setWindowState(Qt::WindowMaximized);
}

void KeskitaRuudulle(QWidget& ikkuna)
{
    QRect kehys({}, ikkuna.size().grownBy(Kehys(ikkuna)));
    kehys.moveCenter(ikkuna.screen()->availableGeometry().center());
    ikkuna.move(Ruudulle(kehys).topLeft());
}

void PidaRuudulla(QWidget& ikkuna, const QRect& ennen)
{
    if (ikkuna.isMaximized() || ikkuna.isFullScreen())
        return;
    if (ikkuna.layout())
        ikkuna.layout()->activate();
    // At a scale of a fraction, Qt asks the window manager for sizes in steps of two pixels from the base
    // size, which the least size must be to be one of them.
    ikkuna.setBaseSize(ikkuna.minimumSize());
    const QMargins reunat = Kehys(ikkuna);
    QRect kehys = Kehyksineen(ikkuna, reunat);
    kehys.setSize((kehys - reunat).size().expandedTo(ikkuna.minimumSizeHint()).grownBy(reunat));
    const QRect kehysEnnen(ennen.topLeft() + kehys.topLeft() - ikkuna.geometry().topLeft(),
                           ennen.size().grownBy(reunat));
    if (kehys.size() != kehysEnnen.size())
        kehys.moveCenter(kehysEnnen.center());
    AsetaKehys(ikkuna, Ruudulle(kehys), reunat);
}

void PidaRuudulla(QWidget& ikkuna)
{
    PidaRuudulla(ikkuna, ikkuna.geometry());
}

void TallennaIkkunanPaikka(Registry& rekisteri, const QWidget& ikkuna, Paikka paikka)
{
    const auto kirjoita = [&](const QString& nimi, int arvo) {
        rekisteri.KirjoitaRekisteriArvo(ikkuna.objectName(), nimi, QString::number(std::max(arvo, 0)));
    };

    QRect alue = ikkuna.normalGeometry().translated(-Reunat(ikkuna).left(), -Reunat(ikkuna).top());
    if (const Normaalipaikka* normaali = Normaalipaikka::Ikkunan(ikkuna))
        alue = normaali->Paikka();
    kirjoita("WindowState", ikkuna.isMaximized() && !ikkuna.isMinimized() ? Suurennettu : 0);
    kirjoita("XPos", toTwips(alue.x()));
    kirjoita("YPos", toTwips(alue.y()));
    if (paikka == Paikka::SijaintiJaKoko) {
        kirjoita("Width", toTwips(alue.width()));
        kirjoita("Height", toTwips(alue.height()));
    }
}

QList<int> PalautaSarakeLeveydet(const Registry& rekisteri, const Asetukset& asetukset,
                                 const QString& ruudukko, const QStringList& otsikot)
{
    QList<int> leveydet;
    for (const QString& otsikko : otsikot)
        leveydet << LueMitta(rekisteri, ruudukko, otsikko).value_or(Oletusleveys(asetukset, otsikko));
    return leveydet;
}

void TallennaSarakeLeveydet(Registry& rekisteri, const QString& ruudukko, const QStringList& otsikot,
                            const QList<int>& leveydet)
{
    for (qsizetype sarake = 0; sarake < otsikot.size(); ++sarake) {
        if (!otsikot[sarake].endsWith("ID", Qt::CaseInsensitive))
            rekisteri.KirjoitaRekisteriArvo(ruudukko, otsikot[sarake], QString::number(leveydet[sarake]));
    }
}
