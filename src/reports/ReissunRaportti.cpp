// The report of one trip, whose header describes the trip in two columns of labels and values.

#include "core/ModDateTime.h"
#include "core/ModString.h"
#include "records/trip/CReissut.h"
#include "records/trip/CTietueet.h"
#include "records/trip/Kalastusaika.h"
#include "reports/Raportti.h"

namespace {

constexpr int NimikkeenLeveys = 17;
constexpr int VasemmanLeveys = 28;
constexpr int OikeanLeveys = 20;
// Two labels and two values make 2 * 17 + 28 + 20 = 82 characters, the width that the breaks and
// the free text below the columns are fitted to.
constexpr int KokoLeveys = 2 * NimikkeenLeveys + VasemmanLeveys + OikeanLeveys;

QString Nimike(const QString& teksti)
{
    // Aligned to the right, a label ends two blanks before its value however short it is; 15 of
    // the 17 characters are left for its text.
    return SovitaKoko(teksti, NimikkeenLeveys, Tasaus::Oikea);
}

QString Tieto(const QString& nimike, const QString& arvo, int leveys)
{
    return Nimike(nimike) + SovitaKoko(arvo, leveys);
}

/// A value that was not recorded takes its label with it.
QString JosKirjattu(const QString& nimike, const QString& arvo, int leveys)
{
    // The empty string keeps no room either: without a left value, the right-hand pair starts at
    // the left edge of the line.
    return arvo.trimmed().isEmpty() ? QString() : Tieto(nimike, arvo, leveys);
}

QStringList AikaJaSeura(const CReissut& reissu, const Result& tauot, const Result& kaverit)
{
    QStringList valit;
    for (const Row tauko : tauot)
        valit << KloTekstiksi(tauko["TaukoAlku"].toDateTime()) + "-" +
                     KloTekstiksi(tauko["TaukoLoppu"].toDateTime());
    QStringList nimet;
    for (const Row kaveri : kaverit)
        nimet << kaveri["KaverinNimi"].toText();

    // The time and the companions are appended at full length, while the breaks go through Tieto
    // and are fitted to 82 - 17 = 65 characters, the two closing blanks among them.
    QStringList rivit = {Nimike("Aika:") + AikavaliTekstiksi(reissu.ReissunAlku, reissu.ReissunLoppu)};
    if (!valit.isEmpty())
        rivit << Tieto("Tauot:", valit.join(", "), KokoLeveys - NimikkeenLeveys);
    if (!nimet.isEmpty())
        rivit << Nimike("Kaverit") + nimet.join(", ");
    return rivit;
}

QStringList PaikkaJaSaalis(const Database& kanta, const Asetukset& asetukset, const CReissut& reissu,
                           const Result& tauot, int kaloja)
{
    // There may be no fishing time to tell. The duration then stays blank beside its label, and
    // the catch rate is worked out from 0 minutes.
    const auto minuutit = LaskeKalastusaika(reissu.ReissunAlku, reissu.ReissunLoppu, tauot);
    const QString syonti =
        LaskeKalojaTunnissa(kaloja, minuutit.value_or(0), reissu.VapaMaara, asetukset.VapojenMukaan);
    return {
        Tieto("Vesistö:", HaeNimiIDlla(kanta, Taulu::Vesistot, reissu.VesistoID), VasemmanLeveys) +
            Tieto("Kesto:", minuutit ? MuotoileKesto(*minuutit) : QString(), OikeanLeveys),
        Tieto("Säätila:", HaeNimiIDlla(kanta, Taulu::Saatilat, reissu.SaatilaID), VasemmanLeveys) +
            Tieto("Kaloja/h:", syonti + "   yht. " + QString::number(kaloja) + " kpl", OikeanLeveys),
    };
}

/// The last line, that of the humidity, is empty when there is none.
QStringList Olosuhteet(const Database& kanta, const CReissut& reissu)
{
    const auto vasen = [](const QString& nimike, Muoto muoto, const Value& arvo) {
        return JosKirjattu(nimike, MuotoileArvo(muoto, arvo), VasemmanLeveys);
    };
    // A missing id gives an empty name, which JosKirjattu then drops together with its label, so
    // the table of names is not asked.
    const auto tuuli = [&](const QString& nimike, Taulu taulu, std::optional<int> id) {
        return JosKirjattu(nimike, id ? HaeNimiIDlla(kanta, taulu, *id) : QString(), OikeanLeveys);
    };
    return {
        vasen("Ilm. lämpötila:", Muoto::Lampotila, reissu.IlmanLT) +
            tuuli("Tuulen suunta:", Taulu::TSuunnat, reissu.TSuuntaID),
        vasen("Ved. lämpötila:", Muoto::Lampotila, reissu.VedenLT) +
            tuuli("Tuulen nopeus:", Taulu::TNopeudet, reissu.TNopeusID),
        vasen("Ilmanpaine:", Muoto::Ilmanpaine, reissu.IPaine) +
            JosKirjattu("Vapoja:", MuotoileArvo(Muoto::Kappaleet, reissu.VapaMaara), OikeanLeveys),
        vasen("Ilman kosteus:", Muoto::Kosteus, reissu.IKosteus),
    };
}

void TeeReissuHeader(Raportti& raportti, const Database& kanta, const Asetukset& asetukset,
                     const CReissut& reissu)
{
    const CTietueet tietueet{kanta, reissu.Avain};
    const Result tauot = tietueet.GetTauot();
    QStringList rivit = AikaJaSeura(reissu, tauot, tietueet.GetMKaverit());
    // The catches are counted from the rows of the report, so RS has to be filled before the
    // header is made.
    rivit << "" << PaikkaJaSaalis(kanta, asetukset, reissu, tauot, raportti.RS.rowCount());
    rivit << "" << Olosuhteet(kanta, reissu);

    // Counted while the humidity line is still in the list, so the number is the same with and
    // without it: a trip without breaks or companions gives 1 + 1 + 2 + 1 + 4 = 9.
    raportti.HH = int(rivit.size());
    // Olosuhteet returns four lines whatever was recorded, so the last one here is the humidity.
    // Only that one is removed; an empty line higher up stays.
    if (rivit.last().isEmpty())
        rivit.removeLast();
    if (!reissu.Muuta.isEmpty())
        rivit << ""
              << "Muuta:" << RivitaTeksti(reissu.Muuta, KokoLeveys, raportti.HH);
    // The join puts a line end between the lines, and the one added after it closes the last.
    raportti.Header = rivit.join(Rivinvaihto) + Rivinvaihto;
}

} // namespace

Raportti ReissunRaportti(const Database& kanta, const Asetukset& asetukset, int avain, Result tietueet)
{
    // Read first, because the proposed file name carries the day on which the trip began, not
    // today's.
    const CReissut reissu = CReissut::Lue(kanta, avain);
    Raportti raportti{.Tyyppi = Raporttityyppi::Reissu,
                      .RS = std::move(tietueet),
                      .nimiehdotus = Nimiehdotus("Reissu", reissu.ReissunAlku)};
    // After a failed read the grid has no columns at all.
    if (const int tunniste = raportti.RS.column("TietueID"); tunniste >= 0)
        raportti.RS.removeColumn(tunniste);
    TeeReissuHeader(raportti, kanta, asetukset, reissu);
    return raportti;
}
