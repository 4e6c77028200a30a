/*
 * Fills a copy of Tyhja.adb with random rows in one transaction. Names go in first, because lures
 * and trips pick their ids from the counts taken then; each trip is followed by its break,
 * companions and catches. All choices come from one generator with a fixed seed, so an added or
 * moved draw changes the rows that come after it.
 */
#include "support/GeneratedLogbook.h"

#include "core/Listat.h"
#include "platform/Files.h"

#include <QRandomGenerator>
#include <cmath>
#include <map>

using namespace std::chrono_literals;

namespace {

constexpr int LastYear = 2025;

class Generator {
public:
    Generator(Database& db, const LogbookSize& size) : m_db(db), m_size(size) {}

    void run()
    {
        addNames();
        for (int lure = 1; lure <= m_size.lures; ++lure)
            addLure(lure);
        for (int trip = 1, catches = 0; trip <= m_size.trips; ++trip) {
            // Around the even share, so that some trips are blank and the total still comes out.
            const int due = int(qint64(m_size.catches) * trip / m_size.trips) - catches;
            // With 10 catches over 4 trips, trip 1 may take 0 to 2; if it takes none, trip 2 may
            // take 0 to 5. The last trip takes all that is left, which makes the total exact.
            const int count = trip == m_size.trips ? due : between(0, due);
            addTrip(trip, count);
            catches += count;
        }
    }

private:
    // bounded() excludes its upper end, so the added 1 makes `high` possible.
    int between(int low, int high) { return m_random.bounded(low, high + 1); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    // The value is drawn before chance() is asked, so a dropped value still uses up its random
    // number.
    Value maybe(int percent, const Value& value) { return chance(percent) ? value : Value(); }

    /// 1 to `count`, the first ones most often.
    int favourite(int count) { return 1 + int(count * std::pow(m_random.generateDouble(), 2)); }
    // Takes the ids to run from 1 to the count. Squaring favours low ids: a draw of 0.5 among 6
    // gives 1 + int(1.5) = 2.
    int anyOf(Taulu table) { return favourite(m_counts.at(table)); }

    void insert(const QString& table, const Values& row)
    {
        // One statement per table, sized by its first row. No columns are named, so each row must
        // give every column in table order.
        if (!m_inserts.contains(table))
            m_inserts.emplace(
                table, m_db.prepare("INSERT INTO " + table + " VALUES (" + placeholders(row.size()) + ")"));
        m_inserts.at(table).execute(row);
    }

    void addNames()
    {
        int id = 0;
        for (const QString start : {"Koti", "Hauki", "Valkea", "Särki", "Äijän", "Musta", "Pitkä", "Kivi"}) {
            for (const QString end : {"järvi", "lampi", "selkä"})
                insert("Vesistot", {++id, start + end, id % 2 ? "Ylälä" : "Alava", ""});
        }
        id = 0;
        for (const char* name : {"Pekka", "Aino", "Isä", "Väinö", "Liisa", "Örnulf", "Matti", "Helmi"})
            insert("Kaverit", {++id, name});
        // Has to follow the inserts above, so that the counts include them. Vieheet is left out;
        // catches pick lures by m_size.lures.
        for (int table = 0; table < int(Taulu::Vieheet); ++table)
            m_counts[Taulu(table)] = int(HaeLista(m_db, Taulu(table)).size());
    }

    void addLure(int id)
    {
        static const QStringList names = {"Välke",  "Sukeltaja", "Pyörre", "Kuje",
                                          "Salama", "Vipeltäjä", "Ukko"};
        // The id keeps names distinct when the list starts over: 7 gives "Välke 7", 14 "Välke 14".
        insert("Vieheet", {id, names[id % names.size()] + ' ' + QString::number(id), anyOf(Taulu::Mallit),
                           anyOf(Taulu::Savyt), anyOf(Taulu::Varitykset), anyOf(Taulu::Valmistajat),
                           maybe(85, between(3, 18)), maybe(80, between(4, 60)), chance(80),
                           chance(15) ? "Toimii parhaiten hämärässä" : ""});
    }

    void addTrip(int key, int catches)
    {
        // Years since the start of the first year, always below `years`. With 2 years and 4 trips,
        // trip 4 gets 1.5: year 2025, day 1 + int(181.5) = 182.
        const double progress = double(key - 1) * m_size.years / m_size.trips;
        const int year = LastYear - m_size.years + 1 + int(progress);
        const int day = 1 + int((progress - int(progress)) * 363);
        const DateTime start = makeDateTime(year, 1, day, between(4, 22), 5 * between(0, 11));
        const int minutes = 5 * between(18, 110);
        // A yearly wave, as 58 times two pi is about 364 days: -6 on day 20 and about 21 half a
        // year later.
        const int warmth = int(8 - 14 * std::cos((day - 20) / 58.0));
        insert("Reissut",
               {key, start, start + minutes * 1min, anyOf(Taulu::Vesistot), anyOf(Taulu::Saatilat),
                maybe(85, warmth + between(-5, 5)), maybe(70, std::max(warmth - 2, 1)),
                maybe(60, between(985, 1035)), maybe(50, between(35, 99) / 100.0),
                maybe(75, anyOf(Taulu::TSuunnat)), maybe(75, anyOf(Taulu::TNopeudet)),
                maybe(80, favourite(6)),
                chance(40) ? "Aamulla tyyntä, iltaa kohti tuuli nousi.\r\nKala oli matalassa." : ""});

        // A break takes the twenty minutes after the middle, which no catch falls in.
        const int middle = minutes / 2;
        if (chance(35))
            insert("Tauot", {key, start + middle * 1min, start + (middle + 20) * 1min});

        // Consecutive ids that wrap round, so nobody joins twice: with 8 names and 7 drawn, the
        // companions are 8, then 1, then 2.
        const int firstCompanion = anyOf(Taulu::Kaverit);
        for (int i = 0, count = favourite(4) - 1; i < count; ++i)
            insert("MKaverit", {key, 1 + (firstCompanion + i) % m_counts.at(Taulu::Kaverit)});

        for (int i = 0; i < catches; ++i) {
            // For 90 minutes the middle is 45 and the break lasts to 65: 44 stays, 45 becomes 66,
            // and the highest draw, 68, becomes 89, still within the trip.
            const int minute = between(0, minutes - 22);
            addCatch(key, start + (minute < middle ? minute : minute + 21) * 1min);
        }
    }

    void addCatch(int trip, DateTime time)
    {
        const int length = 15 + favourite(85);
        // The fifth value grows with the cube of the length: 50 gives 960 plus 10 to 90. The
        // division is between integers, so the result stays a multiple of 10.
        insert("Tietueet", {trip, maybe(80, time), anyOf(Taulu::Kalat), favourite(m_size.lures),
                            maybe(85, length * length * length / 1300 * 10 + 10 * between(1, 9)),
                            maybe(70, length), chance(55), maybe(75, anyOf(Taulu::Kalastustavat)),
                            maybe(50, anyOf(Taulu::Ottisyvyydet)), maybe(50, anyOf(Taulu::VedenSyvyydet)),
                            maybe(40, anyOf(Taulu::SiimanPituudet)), maybe(50, between(4, 9) / 20.0),
                            maybe(10, QString::asprintf("E25°%02d.789 N61°%02d.345", trip % 60, length % 60)),
                            chance(8) ? "Otti aivan veneen vierestä" : ""});
    }

    Database& m_db;
    LogbookSize m_size;
    QRandomGenerator m_random{1};
    std::map<Taulu, int> m_counts;
    std::map<QString, Statement> m_inserts;
};

} // namespace

void generateLogbook(const QString& path, const LogbookSize& size)
{
    copyDatabaseFile(OhjelmanHakemisto() + "Tyhja.adb", path);
    Database db(path);
    // The generator and its prepared statements are gone before transaction() finishes.
    db.transaction([&] { Generator(db, size).run(); });
}
