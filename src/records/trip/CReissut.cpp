/*
 * Reads, stores and deletes whole trips with the rows that hang on them. A new trip has its key
 * before it is stored, and Muokkaus decides whether saving inserts or updates. Breaks and
 * companions are taken from the working tables tmpTauot and tmpMKaverit in the same transaction as
 * the trip's own row. The queries by year share the condition that Vuosiehto() builds.
 */
#include "records/trip/CReissut.h"

#include "records/Taulurivit.h"

#include <algorithm>

namespace {

constexpr int Oletusvuosi = 1999;

struct Ehto {
    QString sql;
    Values arvot;
};

/// The range lets the index of start times find the trips, and give them in order.
Ehto Vuosiehto(QList<int> vuodet)
{
    // minmax() needs at least one year, so the default has to be in before it.
    if (vuodet.isEmpty())
        vuodet << Oletusvuosi;
    const auto [vanhin, uusin] = std::ranges::minmax(vuodet);
    // The values follow the order of the placeholders: the two ends of the range, then the years.
    // For 2019 and 2021 the range runs from the start of 2019 to the last second of 2021, and the
    // IN list drops 2020.
    Values arvot = {makeDateTime(vanhin, 1, 1), makeDateTime(uusin, 12, 31, 23, 59, 59)};
    arvot.insert(arvot.end(), vuodet.begin(), vuodet.end());
    return {"ReissunAlku BETWEEN ? AND ? AND CAST(substr(ReissunAlku, 1, 4) AS INTEGER) IN (" +
                placeholders(vuodet.size()) + ")",
            arvot};
}

std::optional<int> KokonaislukuTaiTyhja(const Value& arvo)
{
    // A NULL stays without a value and does not turn into the key 0.
    return arvo.isNull() ? std::nullopt : std::optional(arvo.toInt());
}

void KopioiTyotaulut(Database& kanta, int avain)
{
    // The old rows go first, so that a break or companion removed in the form disappears and the
    // kept ones are not doubled. The caller's transaction covers both steps.
    kanta.execute("DELETE FROM Tauot WHERE Avain = ?", {avain});
    kanta.execute(
        "INSERT INTO Tauot (Avain, TaukoAlku, TaukoLoppu) SELECT ?, TaukoAlku, TaukoLoppu FROM tmpTauot",
        {avain});
    kanta.execute("DELETE FROM MKaverit WHERE Avain = ?", {avain});
    kanta.execute("INSERT INTO MKaverit (Avain, KaveriID) SELECT ?, MKaveriID FROM tmpMKaverit", {avain});
}

} // namespace

CReissut CReissut::Uusi(const Database& kanta)
{
    return {.Avain = SeuraavaID(kanta, "Reissut", "Avain")};
}

CReissut CReissut::Lue(const Database& kanta, int avain)
{
    const Result rivit = LueRivi(kanta, "Reissut", avain);
    const Row rivi = rivit[0];
    // Muokkaus makes a later save update this row. The initializers must keep the order in which
    // the fields are declared.
    return {.Muokkaus = true,
            .Avain = avain,
            .ReissunAlku = rivi["ReissunAlku"].toDateTime(),
            .ReissunLoppu = rivi["ReissunLoppu"].toDateTime(),
            .VesistoID = rivi["VesistoID"].toInt(),
            .SaatilaID = rivi["SaatilaID"].toInt(),
            .IlmanLT = LukuTaiTyhja(rivi["IlmanLT"]),
            .VedenLT = LukuTaiTyhja(rivi["VedenLT"]),
            .IPaine = LukuTaiTyhja(rivi["IPaine"]),
            .IKosteus = LukuTaiTyhja(rivi["IKosteus"]),
            .TSuuntaID = KokonaislukuTaiTyhja(rivi["TSuuntaID"]),
            .TNopeusID = KokonaislukuTaiTyhja(rivi["TNopeusID"]),
            .VapaMaara = KokonaislukuTaiTyhja(rivi["Vapamaara"]),
            .Muuta = rivi["Muuta"].toText()};
}

bool CReissut::LisaaReissuKantaan(Database& kanta) const
{
    const Sarakearvot arvot = {
        {"Avain", Avain},         {"ReissunAlku", ReissunAlku}, {"ReissunLoppu", ReissunLoppu},
        {"VesistoID", VesistoID}, {"SaatilaID", SaatilaID},     {"IlmanLT", IlmanLT},
        {"VedenLT", VedenLT},     {"IPaine", IPaine},           {"IKosteus", IKosteus},
        {"TSuuntaID", TSuuntaID}, {"TNopeusID", TNopeusID},     {"Vapamaara", VapaMaara},
        {"Muuta", Muuta},
    };
    // It turns false only when the row to be changed is gone. The working tables are then not
    // copied, so no breaks or companions are left under a missing trip.
    bool kirjoitettu = true;
    kanta.transaction([&] {
        if (Muokkaus)
            kirjoitettu = MuutaRivi(kanta, "Reissut", Avain, arvot);
        else
            LisaaRivi(kanta, "Reissut", arvot);
        if (kirjoitettu)
            KopioiTyotaulut(kanta, Avain);
    });
    return kirjoitettu;
}

void CReissut::Poista(Database& kanta, int avain)
{
    kanta.transaction([&] {
        // The trip's own row goes last, so that at no step do the others belong to a trip that is
        // gone.
        for (const QString taulu : {"Tauot", "MKaverit", "Kuvat", "Tietueet", "Reissut"})
            kanta.execute("DELETE FROM " + taulu + " WHERE Avain = ?", {avain});
    });
}

Result CReissut::HaeReissut(const Database& kanta, const QList<int>& vuodet)
{
    // This is the first list to be read, so an unknown sort order comes to light as the logbook opens.
    kanta.sortOrder().requireKnown();

    const Ehto ehto = Vuosiehto(vuodet);
    // Water and weather are joined plainly because a trip must have them. Wind may be missing, and
    // without LEFT JOIN such a trip would drop out of the list. The catches are counted in a
    // subquery, so they do not multiply the rows.
    return kanta.query(
        "SELECT Avain, ReissunAlku, ReissunLoppu, Vesisto, Saatila, IlmanLT, VedenLT, IPaine, IKosteus, "
        "TSuunta, TNopeus, Vapamaara, "
        "(SELECT count(*) FROM Tietueet WHERE Tietueet.Avain = Reissut.Avain) AS Kaloja "
        "FROM Reissut JOIN Vesistot USING (VesistoID) JOIN Saatilat USING (SaatilaID) "
        "LEFT JOIN TSuunnat USING (TSuuntaID) LEFT JOIN TNopeudet USING (TNopeusID) "
        "WHERE " +
            ehto.sql + " ORDER BY ReissunAlku, Avain",
        ehto.arvot);
}

int CReissut::PaivanEnsimmainen(const Database& kanta, DateTime paiva)
{
    const DateTime alku = startOfDay(paiva);
    // The end is the next midnight and is left out: 23:59:59 belongs to the day, 00:00 after it
    // does not.
    return kanta
        .scalar(
            "SELECT Avain FROM Reissut WHERE ReissunAlku >= ? AND ReissunAlku < ? ORDER BY ReissunAlku, Avain",
            {alku, DateTime(alku + std::chrono::days(1))})
        .toInt();
}

int CReissut::GetKalastuspaivat(const Database& kanta, const QList<int>& vuodet)
{
    const Ehto ehto = Vuosiehto(vuodet);
    // The first ten characters of the stored time are its date, so trips at 6:00 and 18:00 on one
    // day count once.
    return kanta
        .scalar("SELECT count(DISTINCT substr(ReissunAlku, 1, 10)) FROM Reissut WHERE " + ehto.sql,
                ehto.arvot)
        .toInt();
}
