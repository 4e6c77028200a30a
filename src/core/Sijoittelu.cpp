#include "core/Sijoittelu.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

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
    const QRect tila = (naytto ? naytto : QGuiApplication::primaryScreen())->availableGeometry() - reunat;
    alue.setSize(alue.size().boundedTo(tila.size()));
    if (!naytto)
        alue.moveCenter(tila.center());
    alue.moveLeft(std::clamp(alue.left(), tila.left(), tila.left() + tila.width() - alue.width()));
    alue.moveTop(std::clamp(alue.top(), tila.top(), tila.top() + tila.height() - alue.height()));
    return alue;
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

    const QRect naytto = QGuiApplication::primaryScreen()->geometry();
    QSize koko = ikkuna.size();
    if (paikka == Paikka::SijaintiJaKoko)
        koko = {pikselit("Width", 4000, 0.7 * naytto.width()),
                pikselit("Height", 3000, 0.7 * naytto.height())};
    const QPoint kulma(pikselit("XPos", 0, naytto.left() + (naytto.width() - koko.width()) / 2.0),
                       pikselit("YPos", 0, naytto.top() + (naytto.height() - koko.height()) / 2.0));
    ikkuna.setGeometry(Ruudulle({kulma, koko}));

    if (paikka == Paikka::SijaintiJaKoko &&
        LueMitta(rekisteri, ikkuna.objectName(), "WindowState") == Suurennettu)
        ikkuna.setWindowState(Qt::WindowMaximized);
}

void PidaRuudulla(QWidget& ikkuna)
{
    if (ikkuna.isMaximized() || ikkuna.isFullScreen())
        return;
    if (ikkuna.layout())
        ikkuna.layout()->activate();
    const QRect sisus = ikkuna.geometry();
    const QRect kehys = ikkuna.frameGeometry();
    const QMargins reunat(sisus.left() - kehys.left(), sisus.top() - kehys.top(),
                          kehys.right() - sisus.right(), kehys.bottom() - sisus.bottom());
    ikkuna.setGeometry(
        Ruudulle({sisus.topLeft(), sisus.size().expandedTo(ikkuna.minimumSizeHint())}, reunat));
}

void TallennaIkkunanPaikka(Registry& rekisteri, const QWidget& ikkuna, Paikka paikka)
{
    const auto kirjoita = [&](const QString& nimi, int arvo) {
        rekisteri.KirjoitaRekisteriArvo(ikkuna.objectName(), nimi, QString::number(std::max(arvo, 0)));
    };

    const QRect alue = ikkuna.normalGeometry();
    kirjoita("WindowState", ikkuna.isMaximized() && !ikkuna.isMinimized() ? Suurennettu : 0);
    kirjoita("XPos", toTwips(alue.left()));
    kirjoita("YPos", toTwips(alue.top()));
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
