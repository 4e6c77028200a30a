#include "statistics/CTilastot.h"

#include "core/ModDateTime.h"
#include "platform/Numbers.h"
#include "statistics/Tilastotekstit.h"

#include <QVarLengthArray>
#include <array>
#include <unordered_map>

// The logbook is read in a few plain passes, and the bins are counted here: SQLite would sort the catches
// to group them, which takes longer than reading them all.

namespace {

using namespace std::chrono_literals;

/// A trip within the criteria.
struct Matka {
    qint64 avain;
    DateTime alku, loppu;
    int vapoja;                 ///< a trip without a rod count has one
    std::optional<double> arvo; ///< of the condition's column, when it has one
    std::chrono::seconds tauot{};
};

struct Tauko {
    int matka; ///< its place among the trips
    DateTime alku, loppu;
};

std::chrono::seconds Kesto(DateTime alku, DateTime loppu)
{
    return std::chrono::duration_cast<std::chrono::seconds>(loppu - alku);
}

double Tunnit(TarkkaAika aika)
{
    return std::chrono::duration<double, std::ratio<3600>>(aika).count();
}

/// The moon's age in whole days, 0 to 30: the minutes to the full moon of 22.12.1999 12:00, the remainder of
/// a cycle of 42524 minutes, in days rounded with halves to the even day.
int KuunIka(DateTime hetki)
{
    const qint64 minuutit = std::abs(minutesBetween(hetki, makeDateTime(1999, 12, 22, 12)) % 42524);
    const qint64 paivat = minuutit / 1440, yli = minuutit % 1440;
    return int(paivat + (yli > 720 || (yli == 720 && paivat % 2 == 1)));
}

/// The ages that a moon phase of the condition's list stands for, by its ID.
bool KuunVaiheessa(int ika, int vaihe)
{
    static const std::array<QList<int>, 3> iat = {{{0, 1, 29, 30}, {7, 23}, {14, 15}}};
    return vaihe >= 1 && vaihe <= 3 && iat[vaihe - 1].contains(ika);
}

/// The column of Reissut that holds the condition, or none for the times and the companions.
QString Sarake(const Olosuhde& olosuhde)
{
    if (olosuhde.laji == Olosuhdelaji::Oheistieto)
        return "Reissut." + HaeTaulunKentat(olosuhde.taulu).id;
    return olosuhde.laji == Olosuhdelaji::Lukuarvo ? QString("Reissut.") + olosuhde.tyyppi : "NULL";
}

bool OnkoKosteus(const Olosuhde& olosuhde)
{
    return QString(olosuhde.tyyppi) == "IKosteus";
}

/// The key of a trip's bin. A companion's bin is the companion's, and a trip's without companions is none.
std::optional<double> Avain(const Olosuhde& olosuhde, const Matka& matka)
{
    switch (olosuhde.laji) {
    case Olosuhdelaji::Viikonpaiva: // Monday is 0
        return weekdayOf(matka.alku) - 1;
    case Olosuhdelaji::Kuukausi:
        return monthOf(matka.alku) - 1;
    case Olosuhdelaji::Vuosi:
        return yearOf(matka.alku);
    case Olosuhdelaji::KuunVaihe: // 0 to 30; the last minutes of a cycle are added to the row of age 0
        return KuunIka(matka.alku);
    case Olosuhdelaji::Lukuarvo: // humidity is stored as a fraction and compared by whole per cent
        if (matka.arvo && OnkoKosteus(olosuhde))
            return std::round(*matka.arvo * 100);
        return matka.arvo;
    default:
        return matka.arvo;
    }
}

QString Rivinimi(const Olosuhde& olosuhde, double avain)
{
    if (olosuhde.laji == Olosuhdelaji::Lukuarvo && OnkoKosteus(olosuhde))
        return formatNumber(avain / 100);
    return olosuhde.laji == Olosuhdelaji::Vuosi ? QString::number(qint64(avain)) : formatNumber(avain);
}

/// The rows that always stand, whether trips fall in them or not.
QStringList KiinteatRivit(const Olosuhde& olosuhde)
{
    QStringList nimet;
    switch (olosuhde.laji) {
    case Olosuhdelaji::Kellonaika:
        for (int tunti = 0; tunti < 24; ++tunti)
            nimet << QString::number(tunti);
        break;
    case Olosuhdelaji::Viikonpaiva:
        for (int paiva = 1; paiva <= 7; ++paiva)
            nimet << ViikonpaivanNimi(paiva);
        break;
    case Olosuhdelaji::Kuukausi:
        for (int kuukausi = 1; kuukausi <= 12; ++kuukausi)
            nimet << KuukaudenNimi(kuukausi).chopped(3);
        break;
    case Olosuhdelaji::KuunVaihe:
        for (int ika = 0; ika < 30; ++ika)
            nimet << QString::number(ika);
        break;
    default:
        break;
    }
    return nimet;
}

/// The times are added up exactly and turn into hours only in the row, so that the totals of the rows come
/// out exact too.
struct Ajat {
    std::chrono::seconds kesto{};
    std::chrono::seconds vapaKesto{};
    std::chrono::seconds tauot{};
    std::chrono::seconds vapaTauot{};

    void Lisaa(const Matka& matka)
    {
        const std::chrono::seconds kesto = Kesto(matka.alku, matka.loppu);
        this->kesto += kesto;
        vapaKesto += kesto * matka.vapoja;
        tauot += matka.tauot;
        vapaTauot += matka.tauot * matka.vapoja;
    }

    TarkkaAika AikaIlmanTaukoja() const { return kesto - tauot; }

    /// A bin whose breaks use up its trips keeps half of its time.
    void Vie(Tilastorivi& rivi, bool puolitus) const
    {
        rivi.tarkkaAika = AikaIlmanTaukoja();
        if (puolitus && rivi.tarkkaAika <= TarkkaAika::zero())
            rivi.tarkkaAika = TarkkaAika(kesto) / 2;
        const TarkkaAika vapaAika = vapaKesto - vapaTauot;
        rivi.aika = Tunnit(rivi.tarkkaAika);
        rivi.vapaAika =
            Tunnit(puolitus && vapaAika <= TarkkaAika::zero() ? TarkkaAika(vapaKesto) / 2 : vapaAika);
    }
};

/// Hours of trips, and of breaks, from minutes counted into the hours of the day in which they fall.
class Minuuttilaskuri {
public:
    /// Cuts the interval at midnights. Seconds do not count.
    void Lisaa(DateTime alku, DateTime loppu, int vapoja)
    {
        const DateTime alkupaiva = startOfDay(alku);
        const DateTime loppupaiva = startOfDay(loppu);
        if (alkupaiva == loppupaiva)
            return LisaaPaivalle(alku, loppu, vapoja);

        // The first day ends at 23:59, which counts up to midnight.
        LisaaPaivalle(alku, alkupaiva + 23h + 59min, vapoja);
        const auto paivia = std::chrono::floor<std::chrono::days>(loppupaiva - alkupaiva).count() - 1;
        for (int tunti = 0; tunti < 24; ++tunti) {
            m_minuutit[tunti] += 60 * paivia;
            m_vapaMinuutit[tunti] += 60 * vapoja * paivia;
        }
        LisaaPaivalle(loppupaiva, loppu, vapoja);
    }

    qint64 Minuutit(int tunti) const { return m_minuutit[tunti]; }
    qint64 VapaMinuutit(int tunti) const { return m_vapaMinuutit[tunti]; }

private:
    void LisaaPaivalle(DateTime alku, DateTime loppu, int vapoja)
    {
        const int alkutunti = hourOf(alku), lopputunti = hourOf(loppu);
        const int alkuminuutti = int(minutesBetween(startOfDay(alku), alku) % 60);
        const int loppuminuutti = int(minutesBetween(startOfDay(loppu), loppu) % 60);
        const auto lisaa = [&](int tunti, int minuutteja) {
            m_minuutit[tunti] += minuutteja;
            m_vapaMinuutit[tunti] += qint64(minuutteja) * vapoja;
        };
        if (alkutunti == lopputunti) {
            lisaa(alkutunti, loppuminuutti - alkuminuutti);
        } else {
            lisaa(alkutunti, 60 - alkuminuutti);
            for (int tunti = alkutunti + 1; tunti < lopputunti; ++tunti)
                lisaa(tunti, 60);
            lisaa(lopputunti, loppuminuutti);
        }
        if (lopputunti == 23 && loppuminuutti == 59)
            lisaa(23, 1);
    }

    std::array<qint64, 24> m_minuutit{};
    std::array<qint64, 24> m_vapaMinuutit{};
};

/// The hour of a catch's stored time, or -1 for a catch without one.
const QString Kellonaika = "ifnull(CAST(substr(Tietueet.Klo, 12, 2) AS INTEGER), -1)";

/// The trips within the year and water criteria, with their breaks and companions.
struct Matkat {
    std::vector<Matka> matkat;
    std::vector<Tauko> tauot;
    std::unordered_map<qint64, QVarLengthArray<int, 4>> kaverit; ///< of the trips that had companions

    void Lisaa(const Matka& matka)
    {
        // Trip keys are small numbers, so a catch finds its trip by an index of them.
        if (matka.avain >= 0 && matka.avain < SuurinAvain) {
            if (matka.avain >= qint64(m_paikat.size()))
                m_paikat.resize(matka.avain + 1, -1);
            m_paikat[matka.avain] = int(matkat.size());
        } else {
            m_muutPaikat[matka.avain] = int(matkat.size());
        }
        matkat.push_back(matka);
    }

    /// The place of the trip among the trips, or -1 when it is not within the criteria.
    int Paikka(qint64 avain) const
    {
        if (avain >= 0 && avain < qint64(m_paikat.size()))
            return m_paikat[avain];
        const auto paikka = m_muutPaikat.find(avain);
        return paikka == m_muutPaikat.end() ? -1 : paikka->second;
    }

private:
    static constexpr qint64 SuurinAvain = 1 << 20;
    std::vector<int> m_paikat;
    std::unordered_map<qint64, int> m_muutPaikat;
};

/// The attribute value that the counted catches have: a column of the catch, or of its lure.
struct Ominaisuusehto {
    QString sarake;
    qint64 arvo;
    std::optional<std::unordered_map<qint64, qint64>> vieheidenArvot; ///< by lure, for an attribute of lures
};

/// One computation of a statistic.
class Laskenta {
public:
    Laskenta(const Database& kanta, const Tilastovalinta& valinta) : m_kanta(kanta), m_valinta(valinta) {}

    Tilasto TeeTilasto() const;

private:
    Matkat HaeMatkat() const;
    QVarLengthArray<std::optional<double>, 4> Avaimet(const Matkat& matkat, const Matka& matka) const;

    /// The rows of the condition with their hours. Empty when no trip meets the criteria.
    QList<Tilastorivi> LaskeAjat(Tilasto& tilasto, const Matkat& matkat,
                                 std::map<double, int>& rivinAvain) const;
    void LaskeKellonaikaAjat(QList<Tilastorivi>& rivit, const Matkat& matkat) const;

    /// Writes the counts of the catches of the species, and of the attribute value when one is given, into
    /// the rows. Returns how many catches were counted, in a row or beside the rows.
    qint64 LaskeSaaliit(Tilasto& tilasto, const Matkat& matkat, const std::map<double, int>& rivinAvain,
                        const std::optional<Ominaisuusehto>& ominaisuus) const;
    std::unordered_map<qint64, qint64> VieheidenArvot(const TaulunKentat& kentat) const;
    void LaskeTapahtumaTilasto(Tilasto& tilasto, const Matkat& matkat) const;

    const Database& m_kanta;
    const Tilastovalinta& m_valinta;
};

/// The keys of the bins that a trip counts in: one, none for no value, or one for each companion.
QVarLengthArray<std::optional<double>, 4> Laskenta::Avaimet(const Matkat& matkat, const Matka& matka) const
{
    const Olosuhde& olosuhde = *m_valinta.OlosuhdeRivi();
    if (olosuhde.laji != Olosuhdelaji::Kaveri)
        return {Avain(olosuhde, matka)};
    const auto kaverit = matkat.kaverit.find(matka.avain);
    if (kaverit == matkat.kaverit.end())
        return {std::nullopt};
    QVarLengthArray<std::optional<double>, 4> avaimet;
    for (const int kaveri : kaverit->second)
        avaimet.append(kaveri);
    return avaimet;
}

Matkat Laskenta::HaeMatkat() const
{
    QStringList ehdot;
    Values arvot;
    if (m_valinta.vuosi > 0) {
        ehdot << "ReissunAlku >= ? AND ReissunAlku < ?";
        arvot = {makeDateTime(m_valinta.vuosi, 1, 1), makeDateTime(m_valinta.vuosi + 1, 1, 1)};
    }
    if (m_valinta.vesisto > 0) {
        ehdot << "VesistoID = ?";
        arvot.emplace_back(m_valinta.vesisto);
    }
    const QString rajaus = ehdot.isEmpty() ? QString() : " WHERE " + ehdot.join(" AND ");
    const Olosuhde& olosuhde = *m_valinta.OlosuhdeRivi();

    Matkat matkat;
    Statement reissut = m_kanta.prepare("SELECT Avain, ReissunAlku, ReissunLoppu, Vapamaara, " +
                                            Sarake(olosuhde) + " FROM Reissut" + rajaus,
                                        arvot);
    while (reissut.step()) {
        const Value arvo = reissut.value(4);
        matkat.Lisaa({reissut.integer(0), reissut.value(1).toDateTime(), reissut.value(2).toDateTime(),
                      int(std::max<qint64>(reissut.integer(3), 1)),
                      arvo.isNull() ? std::nullopt : std::optional(arvo.toDouble())});
    }

    Statement tauot = m_kanta.prepare("SELECT Avain, TaukoAlku, TaukoLoppu FROM Tauot");
    while (tauot.step()) {
        if (const int paikka = matkat.Paikka(tauot.integer(0)); paikka >= 0) {
            const Tauko tauko{paikka, tauot.value(1).toDateTime(), tauot.value(2).toDateTime()};
            matkat.matkat[tauko.matka].tauot += Kesto(tauko.alku, tauko.loppu);
            matkat.tauot.push_back(tauko);
        }
    }

    if (olosuhde.laji == Olosuhdelaji::Kaveri) {
        Statement kaverit = m_kanta.prepare("SELECT Avain, KaveriID FROM MKaverit");
        while (kaverit.step()) {
            if (matkat.Paikka(kaverit.integer(0)) >= 0)
                matkat.kaverit[kaverit.integer(0)].append(int(kaverit.integer(1)));
        }
    }
    return matkat;
}

Tilasto Laskenta::TeeTilasto() const
{
    Tilasto tilasto;
    const auto [otsikko, selitys] = TeeSelitykset(m_valinta);
    tilasto.otsikko = otsikko;
    tilasto.selitys = selitys;

    const Olosuhde* olosuhde = m_valinta.OlosuhdeRivi();
    const Ominaisuus* ominaisuus = m_valinta.OminaisuusRivi();
    if (m_valinta.laji == Tilastolaji::TapahtumienMukaan) {
        tilasto.tiedonTyyppi = Tiedontyyppi::Ominaisuus;
        if (!olosuhde || !ominaisuus || !m_valinta.olosuhteenArvo)
            tilasto.tyhja = true;
        else
            LaskeTapahtumaTilasto(tilasto, HaeMatkat());
        return tilasto;
    }
    if (!olosuhde) {
        tilasto.tyhja = true;
        return tilasto;
    }

    tilasto.tiedonTyyppi = olosuhde->TiedonTyyppi();
    const Matkat matkat = HaeMatkat();
    std::map<double, int> rivinAvain;
    tilasto.rivit = LaskeAjat(tilasto, matkat, rivinAvain);
    if (tilasto.tyhja || m_valinta.laji == Tilastolaji::Kalastusajat)
        return tilasto;

    const Olosuhdelaji laji = olosuhde->laji;
    if (m_valinta.laji == Tilastolaji::Syonti) {
        // Every bin of trips is counted, with catches or without; the time of day and the moon count only the
        // bins that have catches, and a species only the bins of its catches. A reading's trips without a
        // value are a bin of the count, too. The companions are always drawn.
        LaskeSaaliit(tilasto, matkat, rivinAvain, std::nullopt);
        qint64 riveilla = 0;
        for (const Tilastorivi& rivi : tilasto.rivit)
            riveilla += rivi.saaliit;
        if (laji == Olosuhdelaji::Lukuarvo)
            riveilla += tilasto.tyhjatSaaliit;
        const bool saaliinAjat = laji == Olosuhdelaji::Kellonaika || laji == Olosuhdelaji::KuunVaihe;
        tilasto.tyhja = riveilla == 0 && laji != Olosuhdelaji::Kaveri && (saaliinAjat || m_valinta.kala > 0);
    } else {
        if (!ominaisuus || !m_valinta.ominaisuudenArvo) {
            tilasto.tyhja = true;
            return tilasto;
        }
        const TaulunKentat& kentat = HaeTaulunKentat(ominaisuus->taulu);
        const qint64 arvo = m_valinta.ominaisuudenArvo->id;
        Ominaisuusehto ehto{ominaisuus->vieheen ? "VieheID" : kentat.id, arvo, {}};
        if (ominaisuus->vieheen)
            ehto.vieheidenArvot = VieheidenArvot(kentat);
        const qint64 valitut = LaskeSaaliit(tilasto, matkat, rivinAvain, ehto);
        tilasto.tyhjatSaaliit = 0;

        // Without criteria the bins of the time of day, the dates and the lookup values are drawn, with
        // counts of 0 when no catch has the value. The moon, the readings and the companions (by an attribute
        // of the catch) count only the catches that have it, and so does any bin under criteria. By an
        // attribute of the lure, the companions are drawn while some lure has the value.
        const bool rajattu = m_valinta.vuosi > 0 || m_valinta.vesisto > 0 || m_valinta.kala > 0;
        const bool vainSaaliit = laji == Olosuhdelaji::KuunVaihe || laji == Olosuhdelaji::Lukuarvo ||
                                 (laji == Olosuhdelaji::Kaveri && !ominaisuus->vieheen);
        bool tyhja = valitut == 0 && (rajattu || vainSaaliit);
        if (valitut == 0 && !rajattu && laji == Olosuhdelaji::Kaveri && ominaisuus->vieheen)
            tyhja = std::ranges::none_of(*ehto.vieheidenArvot,
                                         [arvo](const auto& viehe) { return viehe.second == arvo; });
        tilasto.tyhja = tyhja;
    }
    if (tilasto.tyhja) {
        for (Tilastorivi& rivi : tilasto.rivit)
            rivi.saaliit = 0;
    }
    return tilasto;
}

QList<Tilastorivi> Laskenta::LaskeAjat(Tilasto& tilasto, const Matkat& matkat,
                                       std::map<double, int>& rivinAvain) const
{
    const Olosuhde& olosuhde = *m_valinta.OlosuhdeRivi();
    QList<Tilastorivi> rivit;
    const QStringList kiinteat = KiinteatRivit(olosuhde);
    for (int i = 0; i < kiinteat.size(); ++i) {
        rivit.append({kiinteat[i]});
        rivinAvain[i] = i;
    }
    if (olosuhde.laji == Olosuhdelaji::KuunVaihe)
        rivinAvain[30] = 0;
    if (olosuhde.laji == Olosuhdelaji::Kellonaika) {
        LaskeKellonaikaAjat(rivit, matkat);
        return rivit;
    }

    std::map<double, Ajat> binit;
    std::optional<Ajat> ilmanArvoa;
    for (const Matka& matka : matkat.matkat) {
        for (const std::optional<double> avain : Avaimet(matkat, matka))
            (avain ? binit[*avain] : ilmanArvoa ? *ilmanArvoa : ilmanArvoa.emplace()).Lisaa(matka);
    }

    const bool rajattu = m_valinta.vuosi > 0 || m_valinta.vesisto > 0;
    if (olosuhde.laji == Olosuhdelaji::Oheistieto || olosuhde.laji == Olosuhdelaji::Kaveri) {
        // Without criteria every value is a row; with them, the values of the trips that meet them.
        for (const auto& [nimi, id] : HaeLista(m_kanta, olosuhde.taulu)) {
            if (!rajattu || binit.contains(id)) {
                rivinAvain[id] = int(rivit.size());
                rivit.append({nimi});
            }
        }
    } else if (olosuhde.laji == Olosuhdelaji::Vuosi || olosuhde.laji == Olosuhdelaji::Lukuarvo) {
        for (const auto& [avain, bin] : binit) {
            rivinAvain[avain] = int(rivit.size());
            rivit.append({Rivinimi(olosuhde, avain)});
        }
    }

    for (const auto& [avain, bin] : binit) {
        const auto paikka = rivinAvain.find(avain);
        if (paikka == rivinAvain.end())
            continue;
        if (olosuhde.laji == Olosuhdelaji::KuunVaihe && avain == 30) {
            // Age 30 is a bin of its own, whose hours are added to those of age 0.
            Tilastorivi ika;
            bin.Vie(ika, true);
            rivit[0].aika += ika.aika;
            rivit[0].vapaAika += ika.vapaAika;
            rivit[0].tarkkaAika += ika.tarkkaAika;
        } else {
            bin.Vie(rivit[paikka->second], true);
        }
    }
    if (ilmanArvoa && olosuhde.laji == Olosuhdelaji::Kaveri) {
        rivit.append({"Yksin"});
        ilmanArvoa->Vie(rivit.last(), false);
    } else if (ilmanArvoa) {
        tilasto.tyhjatAjat = ilmanArvoa->AikaIlmanTaukoja();
    }

    // Without trips the weekdays, months, moon ages and companions leave the chart its bars, and the other
    // conditions have none.
    if (!kiinteat.isEmpty() && matkat.matkat.empty())
        rivit.clear();
    tilasto.tyhja = rivit.isEmpty();
    tilasto.edellisetPalkit = tilasto.tyhja && (!kiinteat.isEmpty() || olosuhde.laji == Olosuhdelaji::Kaveri);
    return rivit;
}

void Laskenta::LaskeKellonaikaAjat(QList<Tilastorivi>& rivit, const Matkat& matkat) const
{
    Minuuttilaskuri ajat, tauot;
    for (const Matka& matka : matkat.matkat)
        ajat.Lisaa(matka.alku, matka.loppu, matka.vapoja);
    for (const Tauko& tauko : matkat.tauot)
        tauot.Lisaa(tauko.alku, tauko.loppu, matkat.matkat[tauko.matka].vapoja);

    for (int tunti = 0; tunti < 24; ++tunti) {
        rivit[tunti].tarkkaAika = std::chrono::minutes(ajat.Minuutit(tunti) - tauot.Minuutit(tunti));
        rivit[tunti].aika = Tunnit(rivit[tunti].tarkkaAika);
        rivit[tunti].vapaAika =
            Tunnit(std::chrono::minutes(ajat.VapaMinuutit(tunti) - tauot.VapaMinuutit(tunti)));
    }
}

qint64 Laskenta::LaskeSaaliit(Tilasto& tilasto, const Matkat& matkat, const std::map<double, int>& rivinAvain,
                              const std::optional<Ominaisuusehto>& ominaisuus) const
{
    const Olosuhde& olosuhde = *m_valinta.OlosuhdeRivi();
    const bool tunneittain = olosuhde.laji == Olosuhdelaji::Kellonaika;
    std::vector<qint64> matkoittain(matkat.matkat.size());
    std::array<qint64, 25> tunneittaiset{}; // the last for the catches without a time
    qint64 laskettu = 0;

    if (!tunneittain && !ominaisuus) {
        // The catches of each trip are counted by the index of their trips.
        const QString lajista = m_valinta.kala > 0 ? " WHERE KalaID = ?" : "";
        Statement tietueet =
            m_kanta.prepare("SELECT Avain, count(*) FROM Tietueet" + lajista + " GROUP BY Avain",
                            m_valinta.kala > 0 ? Values{m_valinta.kala} : Values{});
        while (tietueet.step()) {
            if (const int paikka = matkat.Paikka(tietueet.integer(0)); paikka >= 0) {
                matkoittain[paikka] += tietueet.integer(1);
                laskettu += tietueet.integer(1);
            }
        }
    } else {
        // One pass over the catches, which counts the catches that a row could hold too.
        const QString sarake = ominaisuus ? "ifnull(" + ominaisuus->sarake + ", -1)" : "-1";
        Statement tietueet = m_kanta.prepare("SELECT Avain, " + (tunneittain ? Kellonaika : "-1") + ", " +
                                             sarake + ", KalaID FROM Tietueet");
        const bool arvolliset =
            olosuhde.laji == Olosuhdelaji::Oheistieto || olosuhde.laji == Olosuhdelaji::Lukuarvo;
        while (tietueet.step()) {
            const int paikka = matkat.Paikka(tietueet.integer(0));
            if (paikka < 0)
                continue;
            if (!arvolliset || matkat.matkat[paikka].arvo)
                ++tilasto.liittyvatSaaliit;
            if (m_valinta.kala > 0 && tietueet.integer(3) != m_valinta.kala)
                continue;
            if (ominaisuus) {
                qint64 arvo = tietueet.integer(2);
                if (ominaisuus->vieheidenArvot) {
                    const auto viehe = ominaisuus->vieheidenArvot->find(arvo);
                    arvo = viehe == ominaisuus->vieheidenArvot->end() ? -1 : viehe->second;
                }
                if (arvo != ominaisuus->arvo)
                    continue;
            }
            ++laskettu;
            if (!tunneittain)
                ++matkoittain[paikka];
            else if (const qint64 tunti = tietueet.integer(1); tunti >= 0 && tunti < 24)
                ++tunneittaiset[tunti];
            else
                ++tunneittaiset[24];
        }
    }

    std::map<double, qint64> maarat;
    qint64 ilmanArvoa = 0;
    if (tunneittain) {
        for (int tunti = 0; tunti < 24; ++tunti)
            maarat[tunti] = tunneittaiset[tunti];
        ilmanArvoa = tunneittaiset[24];
    } else {
        for (size_t i = 0; i < matkat.matkat.size(); ++i) {
            if (matkoittain[i] == 0)
                continue;
            for (const std::optional<double> avain : Avaimet(matkat, matkat.matkat[i]))
                (avain ? maarat[*avain] : ilmanArvoa) += matkoittain[i];
        }
    }

    // Each key has a row of its own, but for the moon's age 30, which is added to age 0.
    for (const auto& [avain, maara] : maarat) {
        if (const auto paikka = rivinAvain.find(avain); paikka != rivinAvain.end())
            tilasto.rivit[paikka->second].saaliit += maara;
    }
    if (olosuhde.laji == Olosuhdelaji::Kaveri) {
        if (ilmanArvoa > 0 && !tilasto.rivit.isEmpty() && tilasto.rivit.last().nimi == "Yksin")
            tilasto.rivit.last().saaliit = ilmanArvoa;
    } else {
        tilasto.tyhjatSaaliit = ilmanArvoa;
    }
    return laskettu;
}

std::unordered_map<qint64, qint64> Laskenta::VieheidenArvot(const TaulunKentat& kentat) const
{
    std::unordered_map<qint64, qint64> arvot;
    Statement vieheet = m_kanta.prepare("SELECT VieheID, " + kentat.id + " FROM Vieheet");
    while (vieheet.step())
        arvot[vieheet.integer(0)] = vieheet.integer(1);
    return arvot;
}

void Laskenta::LaskeTapahtumaTilasto(Tilasto& tilasto, const Matkat& matkat) const
{
    const Olosuhde& olosuhde = *m_valinta.OlosuhdeRivi();
    const Ominaisuus& ominaisuus = *m_valinta.OminaisuusRivi();
    const TaulunKentat& kentat = HaeTaulunKentat(ominaisuus.taulu);

    // Every value of the attribute is a row, used or not, in the order of the IDs.
    std::unordered_map<qint64, int> rivinAvain;
    for (const Row rivi : m_kanta.query(
             QString("SELECT %1, %2 FROM %3 ORDER BY %1").arg(kentat.id, kentat.nimi, kentat.taulu))) {
        rivinAvain[rivi[0].toInt64()] = int(tilasto.rivit.size());
        tilasto.rivit.append({rivi[1].toText(), 1, 0, 0, 1h});
    }
    if (tilasto.rivit.isEmpty()) {
        tilasto.tyhja = tilasto.edellisetPalkit = true;
        return;
    }

    // The trips whose condition has the value, and for the time of day the hours of the catches.
    const int arvo = m_valinta.olosuhteenArvo->id;
    std::vector<bool> ehdossa(matkat.matkat.size(), true);
    std::optional<std::pair<int, int>> tunnit;
    if (olosuhde.laji == Olosuhdelaji::Kellonaika) {
        tunnit = arvo == 0 ? std::pair(0, 23) : std::pair(2 * arvo - 2, 2 * arvo - 1);
    } else {
        std::unordered_map<qint64, QVarLengthArray<int, 4>> kaverit;
        if (olosuhde.laji == Olosuhdelaji::Kaveri) {
            Statement rivit = m_kanta.prepare("SELECT Avain, KaveriID FROM MKaverit");
            while (rivit.step())
                kaverit[rivit.integer(0)].append(int(rivit.integer(1)));
        }
        for (size_t i = 0; i < matkat.matkat.size(); ++i) {
            const Matka& matka = matkat.matkat[i];
            if (olosuhde.laji == Olosuhdelaji::KuunVaihe) {
                ehdossa[i] = KuunVaiheessa(KuunIka(matka.alku), arvo);
            } else if (olosuhde.laji == Olosuhdelaji::Kaveri) {
                const auto mukana = kaverit.find(matka.avain);
                ehdossa[i] = arvo == YksinID ? mukana == kaverit.end()
                                             : mukana != kaverit.end() && mukana->second.contains(arvo);
            } else {
                const auto avain = Avain(olosuhde, matka);
                ehdossa[i] = avain && *avain == (olosuhde.laji == Olosuhdelaji::Viikonpaiva ||
                                                         olosuhde.laji == Olosuhdelaji::Kuukausi
                                                     ? arvo - 1
                                                     : arvo);
            }
        }
    }

    // A lure attribute is found through the catch's lure.
    const auto vieheenArvo =
        ominaisuus.vieheen ? VieheidenArvot(kentat) : std::unordered_map<qint64, qint64>();

    QString sql = "SELECT Avain, ifnull(" + QString(ominaisuus.vieheen ? "VieheID" : kentat.id) + ", -1), " +
                  (tunnit ? Kellonaika : "-1") + " FROM Tietueet";
    Values arvot;
    if (m_valinta.kala > 0) {
        sql += " WHERE KalaID = ?";
        arvot.emplace_back(m_valinta.kala);
    }
    Statement tietueet = m_kanta.prepare(sql, arvot);
    bool loytyiko = false;
    while (tietueet.step()) {
        const int paikka = matkat.Paikka(tietueet.integer(0));
        if (paikka < 0 || !ehdossa[paikka] || tietueet.integer(1) < 0)
            continue;
        const qint64 tunti = tietueet.integer(2);
        if (tunnit && (tunti < tunnit->first || tunti > tunnit->second))
            continue;
        qint64 id = tietueet.integer(1);
        if (ominaisuus.vieheen) {
            const auto viehe = vieheenArvo.find(id);
            if (viehe == vieheenArvo.end())
                continue;
            id = viehe->second;
        }
        if (const auto rivi = rivinAvain.find(id); rivi != rivinAvain.end()) {
            ++tilasto.rivit[rivi->second].saaliit;
            loytyiko = true;
        }
    }
    tilasto.tyhja = !loytyiko;
}

} // namespace

Tilasto CTilastot::TeeTilasto() const
{
    return Laskenta(m_kanta, m_valinta).TeeTilasto();
}
