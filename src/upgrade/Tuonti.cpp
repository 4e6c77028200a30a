/*
 * Reads a transfer file line by line and stores its rows in the new logbook within one
 * transaction. A header line selects a section's handler and status text, and the rows below it go
 * to that handler until the next header. The handlers share maps, kept in memory for one import,
 * that turn names into IDs and old trip keys into new trips. The file's order therefore matters:
 * lookup names come before the lures and trips that use them, and trips come before their catches,
 * breaks and companions.
 */
#include "upgrade/Tuonti.h"

#include "core/ModString.h"
#include "core/Syotevahdit.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "upgrade/Siirtorivi.h"
#include "upgrade/Siirtotiedosto.h"

#include <QIODevice>
#include <map>
#include <set>
#include <sqlite3.h>

namespace {

/// A trip of the old file, which has one date and only times of day.
struct VanhaReissu {
    DateTime paiva;
    std::chrono::minutes alku;
    std::chrono::minutes loppu;
    // Stays 0 until InsertReissu has found or made the new trip.
    int uusiAvain = 0;

    /// On a trip that runs over midnight, the times before its start belong to the next day.
    DateTime Hetki(std::chrono::minutes klo) const
    {
        // On a trip from 22:00 to 02:00, a catch at 01:30 gets the next day and one at 23:00 keeps
        // the trip's date. On a trip from 06:30 to 11:30 no time is moved, not even 05:00. Equal
        // start and end count as the same day.
        return paiva + klo + std::chrono::days(loppu < alku && klo < alku ? 1 : 0);
    }
};

/// Writes the lines of the transfer file into empty tables, and remembers what it has written.
class Tuonti {
public:
    explicit Tuonti(Database& uusi) : m_uusi(uusi) {}

    // A name that differs from an earlier one only in case is skipped, so the first spelling is
    // the one stored.
    void InsertOheistieto(Taulu taulu, const Siirtorivi& rivi)
    {
        const QString nimi = rivi.Nimi(0);
        const TaulunKentat& kentat = HaeTaulunKentat(taulu);
        if (const auto id = VaraaID(taulu, nimi))
            m_uusi.execute(
                QString("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(kentat.taulu, kentat.id, kentat.nimi),
                {*id, nimi});
    }

    void InsertViehe(const Siirtorivi& rivi)
    {
        // Positions of the fields in a line; they have to match the order in which the export
        // writes the columns.
        enum { Nimi, Malli, Varitys, Savy, Valmistaja, Pituus, Muuta };
        // The name alone decides whether a lure is a duplicate: a second line with it is dropped
        // even if its other fields differ.
        const auto id = VaraaID(Taulu::Vieheet, rivi.Nimi(Nimi));
        if (!id)
            return;
        // A length that reads as 0 is stored as Null.
        const double pituus = leadingNumber(rivi.Teksti(Pituus));
        m_viehe.execute({*id, rivi.Nimi(Nimi), HaeID(Taulu::Mallit, rivi.Nimi(Malli)),
                         HaeID(Taulu::Varitykset, rivi.Nimi(Varitys)), HaeID(Taulu::Savyt, rivi.Nimi(Savy)),
                         HaeID(Taulu::Valmistajat, rivi.Nimi(Valmistaja)), pituus != 0 ? pituus : Value(),
                         Katkaise(rivi.Teksti(Muuta), MuutaPituus)});
    }

    void InsertReissu(const Siirtorivi& rivi)
    {
        enum { Avain, Pvm, Vesisto, Saatila, IlmanLT, Alku, Loppu, Muuta };
        VanhaReissu reissu{rivi.Pvm(Pvm), rivi.Klo(Alku), rivi.Klo(Loppu)};
        // The start itself never moves to the next day, since it is not earlier than itself.
        const DateTime alku = reissu.Hetki(reissu.alku);
        const int vesisto = HaeID(Taulu::Vesistot, rivi.Nimi(Vesisto));

        // A trip with the start and the water of an earlier one joins it.
        int& avain = m_reissut[{alku, vesisto}];
        // The map's operator[] has just made a 0 for an unseen trip. As avain is a reference,
        // setting it also records the new key for later lines.
        if (avain == 0) {
            avain = SeuraavaID(m_uusi, "Reissut", "Avain");
            m_reissu.execute({avain, alku, reissu.Hetki(reissu.loppu), vesisto,
                              HaeID(Taulu::Saatilat, rivi.Nimi(Saatila)), rivi.Luku16(IlmanLT),
                              Katkaise(rivi.Teksti(Muuta), MuistionPituus)});
        }
        reissu.uusiAvain = avain;
        // A joined trip is remembered too, so that rows under either old key reach the same new
        // trip. It keeps its own times, by which Hetki places those rows. If an old key comes
        // twice, the first trip holds it.
        m_reissuAvaimet.try_emplace(rivi.Luku16(Avain).value_or(0), reissu);
    }

    void InsertTietue(const Siirtorivi& rivi)
    {
        // Numbering starts at 1 because field 0 of the line is not used.
        enum { Avain = 1, Klo, Kala, Viehe, Paino, Pituus, Otettu, Muuta };
        const VanhaReissu& reissu = HaeReissu(rivi.Avain(Avain));
        const DateTime klo = reissu.Hetki(rivi.Klo(Klo));
        const int kala = HaeID(Taulu::Kalat, rivi.Nimi(Kala));
        const int viehe = HaeID(Taulu::Vieheet, rivi.Nimi(Viehe));
        const std::optional<int> paino = rivi.Luku32(Paino);
        // A missing length becomes 0 here, and a length that is not positive is stored as Null
        // below.
        const int pituus = rivi.Luku16(Pituus).value_or(0);

        // Without both measures, two rows that are alike may well be two fish.
        if (paino && pituus > 0 &&
            !m_tietueet.emplace(reissu.uusiAvain, klo, kala, viehe, *paino, pituus).second)
            return;
        // Only the exact text "True" counts as yes, which is the word the export writes for a
        // number that is true.
        m_tietue.execute({reissu.uusiAvain, klo, kala, viehe, paino, pituus > 0 ? pituus : Value(),
                          rivi.Teksti(Otettu) == "True", Katkaise(rivi.Teksti(Muuta), MuutaPituus)});
    }

    void InsertTauko(const Siirtorivi& rivi)
    {
        enum { Avain = 1, Alku, Loppu };
        const VanhaReissu& reissu = HaeReissu(rivi.Avain(Avain));
        const DateTime alku = reissu.Hetki(rivi.Klo(Alku));
        // Trip and start identify a break. A second one with the same start is dropped, whatever
        // its end.
        if (m_tauot.emplace(reissu.uusiAvain, alku).second)
            m_tauko.execute({reissu.uusiAvain, alku, reissu.Hetki(rivi.Klo(Loppu))});
    }

    void InsertMKaverit(const Siirtorivi& rivi)
    {
        enum { Avain = 1, Nimi };
        const auto reissu = m_reissuAvaimet.find(rivi.Avain(Avain));
        // Unlike a catch or a break, a companion of an unknown trip is passed over without an
        // error. An unknown companion name still throws in HaeID.
        if (reissu == m_reissuAvaimet.end())
            return;
        const int avain = reissu->second.uusiAvain;
        const int kaveri = HaeID(Taulu::Kaverit, rivi.Nimi(Nimi));
        if (m_kaverit.emplace(avain, kaveri).second)
            m_kaveri.execute({avain, kaveri});
    }

private:
    /// The ID for a new name; none when the table already has the name in any case.
    std::optional<int> VaraaID(Taulu taulu, const QString& nimi)
    {
        // Looking up a new name adds it with ID 0, which the assignment below replaces. "Kuha" and
        // "KUHA" fold to the same key.
        int& id = m_nimet[taulu][nimi.toCaseFolded()];
        if (id != 0)
            return std::nullopt;
        id = SeuraavaID(m_uusi, taulu);
        return id;
    }

    int HaeID(Taulu taulu, const QString& nimi)
    {
        // A name that is not there gives 0, which is never a valid ID here.
        if (const int id = m_nimet[taulu].value(nimi.toCaseFolded()))
            return id;
        throw Error(SQLITE_CONSTRAINT, "Nimeä '" + nimi + "' ei ole taulussa " +
                                           NaytettavaNimi(HaeTaulunKentat(taulu).taulu, Nimilaji::Taulu) +
                                           '.');
    }

    // The reference stays valid while later trips are added, since a std::map does not move its
    // elements.
    const VanhaReissu& HaeReissu(int vanhaAvain) const
    {
        const auto reissu = m_reissuAvaimet.find(vanhaAvain);
        if (reissu == m_reissuAvaimet.end())
            throw Error(SQLITE_CONSTRAINT, QString("Reissua %1 ei ole.").arg(vanhaAvain));
        return reissu->second;
    }

    // Has to be declared before the statements, because members are initialised in this order and
    // each statement is prepared through it.
    Database& m_uusi;
    Statement m_viehe = m_uusi.prepare(
        "INSERT INTO Vieheet (VieheID, VieheenNimi, MalliID, VaritysID, SavyID, ValmistajaID, Pituus, Muuta, "
        "Kaytossa) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)");
    Statement m_reissu = m_uusi.prepare(
        "INSERT INTO Reissut (Avain, ReissunAlku, ReissunLoppu, VesistoID, SaatilaID, IlmanLT, Muuta) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    Statement m_tietue =
        m_uusi.prepare("INSERT INTO Tietueet (Avain, Klo, KalaID, VieheID, Paino, Pituus, Otettu, Muuta) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    Statement m_tauko = m_uusi.prepare("INSERT INTO Tauot (Avain, TaukoAlku, TaukoLoppu) VALUES (?, ?, ?)");
    Statement m_kaveri = m_uusi.prepare("INSERT INTO MKaverit (Avain, KaveriID) VALUES (?, ?)");

    // Knows only the names of this import, not rows already in the tables, which is why those are
    // emptied first.
    std::map<Taulu, QHash<QString, int>> m_nimet;      ///< IDs by case-folded names
    std::map<int, VanhaReissu> m_reissuAvaimet;        ///< by old keys
    std::map<std::pair<DateTime, int>, int> m_reissut; ///< new keys by start and water
    // Trip, time, fish, lure, weight and length of the catches that have both measures.
    std::set<std::tuple<int, DateTime, int, int, int, int>> m_tietueet;
    std::set<std::pair<int, DateTime>> m_tauot;
    std::set<std::pair<int, int>> m_kaverit;
};

struct Osio {
    QString tila;
    // Empty for a section that the import does not know.
    std::function<void(const Siirtorivi&)> lisaa;
};

/// By their header lines.
QHash<QString, Osio> Osiot(Tuonti& tuonti)
{
    QHash<QString, Osio> osiot;
    for (const Oheisosio& osio : Oheisosiot()) {
        // The handler holds a pointer to `tuonti`, so the hash must not be used after that object
        // is gone.
        osiot['[' + osio.nimi + ']'] = {TaytonTila(HaeTaulunKentat(osio.taulu).taulu),
                                        std::bind_front(&Tuonti::InsertOheistieto, &tuonti, osio.taulu)};
    }
    const std::pair<QString, void (Tuonti::*)(const Siirtorivi&)> tietueosiot[] = {
        {"Vieheet", &Tuonti::InsertViehe},     {"Reissut", &Tuonti::InsertReissu},
        {"Tietueet", &Tuonti::InsertTietue},   {"Tauot", &Tuonti::InsertTauko},
        {"MKaverit", &Tuonti::InsertMKaverit},
    };
    for (const auto& [taulu, lisaa] : tietueosiot)
        osiot['[' + taulu + ']'] = {TaytonTila(taulu), std::bind_front(lisaa, &tuonti)};
    return osiot;
}

void TyhjennaUusiKanta(Database& uusi)
{
    // Rows that refer to others go first: catches, breaks and companions before trips, and these
    // and the lures before the lookup tables.
    for (const QString taulu : {"Tietueet", "Tauot", "MKaverit", "Reissut", "Vieheet"})
        uusi.execute("DELETE FROM " + taulu);
    for (const Oheisosio& osio : Oheisosiot())
        uusi.execute("DELETE FROM " + HaeTaulunKentat(osio.taulu).taulu);
}

QString LueRivi(QIODevice& tiedosto)
{
    const QByteArray rivi = tiedosto.readLine();
    // A last line without its line break counts as a read error, so a file cut off in the middle
    // of a line is not taken as complete. A failed read, which gives an empty array, ends here
    // too.
    if (!rivi.endsWith(Rivinvaihto))
        throw Error(SQLITE_IOERR);
    return QString::fromUtf8(rivi.chopped(qstrlen(Rivinvaihto)));
}

void TuoRivi(const Osio& osio, const QString& rivi)
{
    constexpr int LainauksenPituus = 120;
    try {
        // The line is split inside the try block, so that an error from the splitting quotes the
        // line as well.
        osio.lisaa(Siirtorivi(rivi));
    } catch (const Error& virhe) {
        throw Error(virhe.number(), virhe.description() + '\n' + Katkaise(rivi, LainauksenPituus));
    }
}

} // namespace

void Luetiedostoa(QIODevice& tiedosto, Database& uusi, const Tilailmoitus& tila)
{
    uusi.transaction([&] {
        TyhjennaUusiKanta(uusi);
        // Made after the emptying, since its maps start empty as the tables do.
        Tuonti tuonti(uusi);
        const QHash<QString, Osio> osiot = Osiot(tuonti);
        Osio osio;
        while (!tiedosto.atEnd()) {
            const QString rivi = LueRivi(tiedosto);
            if (rivi.startsWith('[')) {
                // An unknown header gives an Osio without a handler, and its rows are skipped up
                // to the next header.
                osio = osiot.value(rivi);
            } else if (!rivi.isEmpty() && osio.lisaa) {
                tila(osio.tila);
                TuoRivi(osio, rivi);
            }
        }
    });
}
