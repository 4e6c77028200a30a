#include "core/Sijoittelu.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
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

/// The frame that the window manager gives the window, as far as it is known before the window is shown: its
/// own once it has been shown, else that of its owner, or of another of the program's windows.
QMargins Kehys(const QWidget& ikkuna)
{
    if (ikkuna.testAttribute(Qt::WA_WState_Created) && !Reunat(ikkuna).isNull())
        return Reunat(ikkuna);
    QWidgetList muut = QApplication::topLevelWidgets();
    if (const QWidget* omistaja = ikkuna.parentWidget())
        muut.prepend(omistaja->window());
    for (const QWidget* muu : muut) {
        if (muu != &ikkuna && muu->isVisible() && !Reunat(*muu).isNull())
            return Reunat(*muu);
    }
    return {};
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

    // The place is the frame's, and the size the inside's. Until the frame is known, the window is moved by
    // it, and the window manager then puts the frame, title bar and all, where the window was put.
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
    if (reunat.isNull()) {
        ikkuna.resize(kehys.size());
        ikkuna.move(kehys.topLeft());
    } else {
        ikkuna.setGeometry(kehys - reunat);
    }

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
    QRect sisus = ikkuna.geometry();
    sisus.setSize(sisus.size().expandedTo(ikkuna.minimumSizeHint()));
    if (sisus.size() != ennen.size())
        sisus.moveCenter(ennen.center());
    ikkuna.setGeometry(Ruudulle(sisus, Reunat(ikkuna)));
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

    const QRect alue = ikkuna.normalGeometry();
    const QPoint kulma = alue.topLeft() - QPoint(Reunat(ikkuna).left(), Reunat(ikkuna).top());
    kirjoita("WindowState", ikkuna.isMaximized() && !ikkuna.isMinimized() ? Suurennettu : 0);
    kirjoita("XPos", toTwips(kulma.x()));
    kirjoita("YPos", toTwips(kulma.y()));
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
