#include "statistics/CTilastot.h"

#include "core/ModDateTime.h"
#include "platform/Numbers.h"
#include "statistics/Tilastotekstit.h"

#include <array>

namespace {

/// Whole seconds of a stored date-time, so that differences count every second.
QString Sekunnit(const QString& sarake)
{
    return "strftime('%s', " + sarake + ")";
}

/// Minutes from the beginning of the calendar, which count the minute boundaries between two moments.
QString Minuutit(const QString& sarake)
{
    return "((" + Sekunnit(sarake) + " + 62135596800) / 60)";
}

/// The moon's age in whole days, 0 to 30: the minutes to the full moon of 22.12.1999 12:00, the remainder of
/// a cycle of 42524 minutes with the sign of the minutes, and its days rounded with halves to the even day.
QString KuunIka(const QString& sarake)
{
    const QString ero = "abs((" + Minuutit("'1999-12-22 12:00:00'") + " - " + Minuutit(sarake) + ") % 42524)";
    return "(SELECT e / 1440 + (e % 1440 > 720 OR (e % 1440 = 720 AND e / 1440 % 2 = 1)) FROM (SELECT " +
           ero + " AS e))";
}

/// The ages that a moon phase of the condition's list stands for, by its ID.
QString KuunVaiheenIat(int vaihe)
{
    constexpr std::array<const char*, 3> iat = {"0, 1, 29, 30", "7, 23", "14, 15"};
    return vaihe >= 1 && vaihe <= 3 ? iat[vaihe - 1] : "-1";
}

const QString Kellonaika = "CAST(strftime('%H', Tietueet.Klo) AS INTEGER)";

/// What puts a trip, or for the time of day a catch, into its bin. The expression gives the bin's key.
QString Avain(const Olosuhde& olosuhde)
{
    switch (olosuhde.laji) {
    case Olosuhdelaji::Kellonaika:
        return Kellonaika;
    case Olosuhdelaji::Viikonpaiva: // Monday is 0
        return "(CAST(strftime('%w', Reissut.ReissunAlku) AS INTEGER) + 6) % 7";
    case Olosuhdelaji::Kuukausi:
        return "(CAST(strftime('%m', Reissut.ReissunAlku) AS INTEGER) - 1)";
    case Olosuhdelaji::Vuosi:
        return "CAST(strftime('%Y', Reissut.ReissunAlku) AS INTEGER)";
    case Olosuhdelaji::KuunVaihe: // the last minutes of a cycle belong to the new one
        return "(" + KuunIka("Reissut.ReissunAlku") + " % 30)";
    case Olosuhdelaji::Oheistieto:
        return "Reissut." + HaeTaulunKentat(olosuhde.taulu).id;
    case Olosuhdelaji::Lukuarvo: // humidity is stored as a fraction and compared by whole per cent
        return QString(olosuhde.tyyppi) == "IKosteus" ? "CAST(round(Reissut.IKosteus * 100) AS INTEGER)"
                                                      : QString("Reissut.") + olosuhde.tyyppi;
    case Olosuhdelaji::Kaveri:
        return "MKaverit.KaveriID";
    }
    return {};
}

/// A trip with a companion is in the bin of each companion, and one without in the bin of Null.
QString Kaverit(const Olosuhde& olosuhde)
{
    return olosuhde.laji == Olosuhdelaji::Kaveri ? " LEFT JOIN MKaverit ON MKaverit.Avain = Reissut.Avain"
                                                 : "";
}

/// The bins of a trip's catches are those of the trip, or for the time of day those of the catches.
bool SaaliinAvain(const Olosuhde& olosuhde)
{
    return olosuhde.laji == Olosuhdelaji::Kellonaika;
}

QString Rivinimi(const Olosuhde& olosuhde, double avain)
{
    if (olosuhde.laji == Olosuhdelaji::Lukuarvo && QString(olosuhde.tyyppi) == "IKosteus")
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

struct Ajat {
    double kesto = 0;
    double vapaKesto = 0;
    double tauot = 0;
    double vapaTauot = 0;

    /// A bin whose breaks use up its trips keeps half of its time.
    void Vienti(Tilastorivi& rivi, bool puolitus) const
    {
        rivi.aika = kesto - tauot;
        rivi.vapaAika = vapaKesto - vapaTauot;
        if (puolitus && rivi.aika <= 0)
            rivi.aika = kesto / 2;
        if (puolitus && rivi.vapaAika <= 0)
            rivi.vapaAika = vapaKesto / 2;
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
        LisaaPaivalle(alku, alkupaiva + std::chrono::minutes(23 * 60 + 59), vapoja);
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

const QString Vapoja = "CASE WHEN ifnull(Reissut.Vapamaara, 0) = 0 THEN 1 ELSE Reissut.Vapamaara END";

} // namespace

/// Conditions joined by AND, with the values of their parameters.
struct CTilastot::Ehdot {
    QStringList ehdot;
    Values arvot;

    Ehdot& Lisaa(const QString& ehto, const Values& uudet = {})
    {
        ehdot << ehto;
        arvot.insert(arvot.end(), uudet.begin(), uudet.end());
        return *this;
    }

    Ehdot& Lisaa(const Ehdot& muut)
    {
        ehdot << muut.ehdot;
        arvot.insert(arvot.end(), muut.arvot.begin(), muut.arvot.end());
        return *this;
    }

    QString Where() const { return ehdot.isEmpty() ? QString() : " WHERE " + ehdot.join(" AND "); }
};

CTilastot::Ehdot CTilastot::Reissuehdot() const
{
    Ehdot ehdot;
    if (m_valinta.vuosi > 0)
        ehdot.Lisaa("Reissut.ReissunAlku >= ? AND Reissut.ReissunAlku < ?",
                    {makeDateTime(m_valinta.vuosi, 1, 1), makeDateTime(m_valinta.vuosi + 1, 1, 1)});
    if (m_valinta.vesisto > 0)
        ehdot.Lisaa("Reissut.VesistoID = ?", {m_valinta.vesisto});
    return ehdot;
}

Tilasto CTilastot::TeeTilasto() const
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
            LaskeTapahtumaTilasto(tilasto);
        return tilasto;
    }
    if (!olosuhde) {
        tilasto.tyhja = true;
        return tilasto;
    }

    tilasto.tiedonTyyppi = olosuhde->TiedonTyyppi();
    std::map<double, int> rivinAvain;
    tilasto.rivit = LaskeAjat(tilasto, rivinAvain);
    if (tilasto.tyhja || m_valinta.laji == Tilastolaji::Kalastusajat)
        return tilasto;

    Ehdot saaliit;
    if (m_valinta.kala > 0)
        saaliit.Lisaa("Tietueet.KalaID = ?", {m_valinta.kala});
    if (m_valinta.laji == Tilastolaji::Syonti) {
        // A count of the catches of every trip has a row for each bin of trips, with catches or without.
        const bool loytyiko = LaskeSaaliit(tilasto, rivinAvain, saaliit);
        const bool saaliinAjat = SaaliinAvain(*olosuhde) || olosuhde->laji == Olosuhdelaji::KuunVaihe;
        tilasto.tyhja =
            !loytyiko && olosuhde->laji != Olosuhdelaji::Kaveri && (saaliinAjat || m_valinta.kala > 0);
    } else {
        if (!ominaisuus || !m_valinta.ominaisuudenArvo) {
            tilasto.tyhja = true;
            return tilasto;
        }
        tilasto.liittyvatSaaliit = LaskeLiittyvatSaaliit();
        const TaulunKentat& kentat = HaeTaulunKentat(ominaisuus->taulu);
        const int arvo = m_valinta.ominaisuudenArvo->id;
        if (ominaisuus->vieheen)
            saaliit.Lisaa("Tietueet.VieheID IN (SELECT VieheID FROM Vieheet WHERE " + kentat.id + " = ?)",
                          {arvo});
        else
            saaliit.Lisaa("Tietueet." + kentat.id + " = ?", {arvo});
        tilasto.tyhja = !LaskeSaaliit(tilasto, rivinAvain, saaliit);
        tilasto.tyhjatSaaliit = 0;
    }
    if (tilasto.tyhja) {
        for (Tilastorivi& rivi : tilasto.rivit)
            rivi.saaliit = 0;
    }
    return tilasto;
}

QList<Tilastorivi> CTilastot::LaskeAjat(Tilasto& tilasto, std::map<double, int>& rivinAvain) const
{
    const Olosuhde& olosuhde = *m_valinta.OlosuhdeRivi();
    QList<Tilastorivi> rivit;
    const QStringList kiinteat = KiinteatRivit(olosuhde);
    for (int i = 0; i < kiinteat.size(); ++i) {
        rivit.append({kiinteat[i]});
        rivinAvain[i] = i;
    }
    if (olosuhde.laji == Olosuhdelaji::Kellonaika) {
        LaskeKellonaikaAjat(rivit);
        return rivit;
    }

    const Ehdot reissut = Reissuehdot();
    const QString sql =
        "SELECT " + Avain(olosuhde) +
        ", sum(kesto), sum(kesto * vapoja), sum(tauot), sum(tauot * vapoja) FROM (SELECT Reissut.*, (" +
        Sekunnit("ReissunLoppu") + " - " + Sekunnit("ReissunAlku") +
        ") / 3600.0 AS kesto, ifnull((SELECT sum(" + Sekunnit("TaukoLoppu") + " - " + Sekunnit("TaukoAlku") +
        ") FROM Tauot WHERE Tauot.Avain = Reissut.Avain), 0) / 3600.0 AS tauot, " + Vapoja +
        " AS vapoja FROM Reissut" + reissut.Where() + ") AS Reissut" + Kaverit(olosuhde) + " GROUP BY 1";
    const Result ajat = m_kanta.query(sql, reissut.arvot);

    std::map<double, Ajat> binit;
    std::optional<Ajat> ilmanArvoa;
    for (const Row rivi : ajat) {
        const Ajat bin{rivi[1].toDouble(), rivi[2].toDouble(), rivi[3].toDouble(), rivi[4].toDouble()};
        if (rivi[0].isNull())
            ilmanArvoa = bin;
        else
            binit[rivi[0].toDouble()] = bin;
    }

    const bool rajattu = !reissut.ehdot.isEmpty();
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
        if (const auto paikka = rivinAvain.find(avain); paikka != rivinAvain.end())
            bin.Vienti(rivit[paikka->second], true);
    }
    if (ilmanArvoa && olosuhde.laji == Olosuhdelaji::Kaveri) {
        rivit.append({"Yksin"});
        ilmanArvoa->Vienti(rivit.last(), false);
    } else if (ilmanArvoa) {
        tilasto.tyhjatAjat = ilmanArvoa->kesto - ilmanArvoa->tauot;
    }

    tilasto.tyhja = rivit.isEmpty() || (!kiinteat.isEmpty() && ajat.isEmpty());
    return rivit;
}

void CTilastot::LaskeKellonaikaAjat(QList<Tilastorivi>& rivit) const
{
    const Ehdot reissut = Reissuehdot();
    Minuuttilaskuri matkat, tauot;
    const QString alku = "SELECT %1, %2, " + Vapoja + " FROM ";
    for (const Row rivi :
         m_kanta.query(alku.arg("ReissunAlku", "ReissunLoppu") + "Reissut" + reissut.Where(), reissut.arvot))
        matkat.Lisaa(rivi[0].toDateTime(), rivi[1].toDateTime(), rivi[2].toInt());
    for (const Row rivi :
         m_kanta.query(alku.arg("TaukoAlku", "TaukoLoppu") +
                           "Tauot JOIN Reissut ON Reissut.Avain = Tauot.Avain" + reissut.Where(),
                       reissut.arvot))
        tauot.Lisaa(rivi[0].toDateTime(), rivi[1].toDateTime(), rivi[2].toInt());

    for (int tunti = 0; tunti < 24; ++tunti) {
        rivit[tunti].aika = double(matkat.Minuutit(tunti) - tauot.Minuutit(tunti)) / 60;
        rivit[tunti].vapaAika = double(matkat.VapaMinuutit(tunti) - tauot.VapaMinuutit(tunti)) / 60;
    }
}

bool CTilastot::LaskeSaaliit(Tilasto& tilasto, const std::map<double, int>& rivinAvain,
                             const Ehdot& saaliit) const
{
    const Olosuhde& olosuhde = *m_valinta.OlosuhdeRivi();
    const Ehdot reissut = Reissuehdot();
    QString sql;
    Values arvot;
    if (SaaliinAvain(olosuhde)) {
        Ehdot ehdot = saaliit;
        if (!reissut.ehdot.isEmpty())
            ehdot.Lisaa("Tietueet.Avain IN (SELECT Avain FROM Reissut" + reissut.Where() + ")",
                        reissut.arvot);
        sql = "SELECT " + Avain(olosuhde) + ", count(*) FROM Tietueet" + ehdot.Where() + " GROUP BY 1";
        arvot = ehdot.arvot;
    } else {
        // The catches are counted for each trip first, which needs only the index of their trips.
        sql = "SELECT " + Avain(olosuhde) +
              ", sum(Saaliit.maara) FROM Reissut JOIN (SELECT Avain, count(*) AS maara FROM Tietueet" +
              saaliit.Where() + " GROUP BY Avain) AS Saaliit ON Saaliit.Avain = Reissut.Avain" +
              Kaverit(olosuhde) + reissut.Where() + " GROUP BY 1";
        arvot = Ehdot(saaliit).Lisaa(reissut).arvot;
    }

    bool loytyiko = false;
    for (const Row rivi : m_kanta.query(sql, arvot)) {
        const qint64 maara = rivi[1].toInt64();
        if (rivi[0].isNull()) {
            if (olosuhde.laji == Olosuhdelaji::Kaveri && !tilasto.rivit.isEmpty() &&
                tilasto.rivit.last().nimi == "Yksin") {
                tilasto.rivit.last().saaliit = maara;
                loytyiko = loytyiko || maara > 0;
            } else if (olosuhde.laji != Olosuhdelaji::Kaveri) {
                tilasto.tyhjatSaaliit = maara;
            }
            continue;
        }
        loytyiko = loytyiko || maara > 0;
        if (const auto paikka = rivinAvain.find(rivi[0].toDouble()); paikka != rivinAvain.end())
            tilasto.rivit[paikka->second].saaliit = maara;
    }
    return loytyiko;
}

qint64 CTilastot::LaskeLiittyvatSaaliit() const
{
    const Olosuhde& olosuhde = *m_valinta.OlosuhdeRivi();
    Ehdot reissut = Reissuehdot();
    if (olosuhde.laji == Olosuhdelaji::Oheistieto || olosuhde.laji == Olosuhdelaji::Lukuarvo)
        reissut.Lisaa(Avain(olosuhde) + " IS NOT NULL");
    if (reissut.ehdot.isEmpty())
        return m_kanta.scalar("SELECT count(*) FROM Tietueet").toInt64();
    return m_kanta
        .scalar("SELECT count(*) FROM Tietueet WHERE Avain IN (SELECT Avain FROM Reissut" + reissut.Where() +
                    ")",
                reissut.arvot)
        .toInt64();
}

void CTilastot::LaskeTapahtumaTilasto(Tilasto& tilasto) const
{
    const Olosuhde& olosuhde = *m_valinta.OlosuhdeRivi();
    const Ominaisuus& ominaisuus = *m_valinta.OminaisuusRivi();
    const TaulunKentat& kentat = HaeTaulunKentat(ominaisuus.taulu);

    // Every value of the attribute is a row, used or not, in the order of the IDs.
    std::map<double, int> rivinAvain;
    for (const Row rivi : m_kanta.query(
             QString("SELECT %1, %2 FROM %3 ORDER BY %1").arg(kentat.id, kentat.nimi, kentat.taulu))) {
        rivinAvain[rivi[0].toDouble()] = int(tilasto.rivit.size());
        tilasto.rivit.append({rivi[1].toText(), 1, 0});
    }
    if (tilasto.rivit.isEmpty()) {
        tilasto.tyhja = true;
        return;
    }

    const int arvo = m_valinta.olosuhteenArvo->id;
    Ehdot saaliit;
    if (m_valinta.kala > 0)
        saaliit.Lisaa("Tietueet.KalaID = ?", {m_valinta.kala});
    Ehdot reissut = Reissuehdot();
    switch (olosuhde.laji) {
    case Olosuhdelaji::Kellonaika:
        if (arvo == 0)
            saaliit.Lisaa("Tietueet.Klo IS NOT NULL");
        else
            saaliit.Lisaa(Kellonaika + " IN (?, ?)", {2 * arvo - 2, 2 * arvo - 1});
        break;
    case Olosuhdelaji::Viikonpaiva:
    case Olosuhdelaji::Kuukausi:
        reissut.Lisaa(Avain(olosuhde) + " = ?", {arvo - 1});
        break;
    case Olosuhdelaji::KuunVaihe:
        reissut.Lisaa(KuunIka("Reissut.ReissunAlku") + " IN (" + KuunVaiheenIat(arvo) + ")");
        break;
    case Olosuhdelaji::Kaveri:
        if (arvo == YksinID)
            reissut.Lisaa("NOT EXISTS (SELECT 1 FROM MKaverit WHERE MKaverit.Avain = Reissut.Avain)");
        else
            reissut.Lisaa(
                "EXISTS (SELECT 1 FROM MKaverit WHERE MKaverit.Avain = Reissut.Avain AND KaveriID = ?)",
                {arvo});
        break;
    default:
        reissut.Lisaa(Avain(olosuhde) + " = ?", {arvo});
    }
    if (!reissut.ehdot.isEmpty())
        saaliit.Lisaa("Tietueet.Avain IN (SELECT Avain FROM Reissut" + reissut.Where() + ")", reissut.arvot);

    // Lure attributes are reached through the lures, whose catches are counted first.
    QString sql;
    if (ominaisuus.vieheen)
        sql = "SELECT Vieheet." + kentat.id +
              ", sum(maara) FROM (SELECT VieheID, count(*) AS maara FROM Tietueet" + saaliit.Where() +
              " GROUP BY VieheID) AS Saaliit JOIN Vieheet ON Vieheet.VieheID = Saaliit.VieheID GROUP BY 1";
    else
        sql = "SELECT Tietueet." + kentat.id + ", count(*) FROM Tietueet" + saaliit.Where() + " GROUP BY 1";

    bool loytyiko = false;
    for (const Row rivi : m_kanta.query(sql, saaliit.arvot)) {
        if (const auto paikka = rivinAvain.find(rivi[0].toDouble());
            !rivi[0].isNull() && paikka != rivinAvain.end()) {
            tilasto.rivit[paikka->second].saaliit = rivi[1].toInt64();
            loytyiko = true;
        }
    }
    tilasto.tyhja = !loytyiko;
}
