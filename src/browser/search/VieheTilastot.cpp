/*
 * Cross-tabulates catches by lure and species, as numbers of fish or as grams. LaskeSaaliit adds
 * the catches up in nested hashes, SaadutLajit picks the species that get a column, and
 * Ristiintaulukoi lays both out beside the lures' names. TeeVieheTilastot does the layout twice:
 * once in alphabetical order for the work table, and once with the default species first for the
 * caller.
 */
#include "browser/search/Haku.h"
#include "browser/search/Hakukysely.h"

#include <numeric>

namespace {

constexpr const char* Tyotaulu = "VieheTilastot";

/// Fish or grams by the ID of their species.
using Saalis = QHash<int, qint64>;

/// By the ID of the lure. Adding up here is several times quicker than having SQLite group the catches.
QHash<int, Saalis> LaskeSaaliit(const Database& kanta, const Asetukset& asetukset, const Hakuehdot& ehdot)
{
    Hakukysely kysely(kanta, asetukset, ehdot);
    kysely.Liita("JOIN Tietueet USING (Avain)");
    kysely.LisaaSarake("VieheID", "VieheID");
    kysely.LisaaSarake("KalaID", "KalaID");
    kysely.LisaaSarake("Maara", ehdot.painoina ? "Paino" : "1");

    QHash<int, Saalis> saaliit;
    // The indexes follow the order of the LisaaSarake calls above. A missing lure or species
    // starts from zero, so three catches of one species with one lure add up to 3 when fish are
    // counted.
    kysely.Lue({}, [&](const Values& rivi) { saaliit[rivi[0].toInt()][rivi[1].toInt()] += rivi[2].toInt(); });
    return saaliit;
}

/// In alphabetical order. A species without a name gets no column, and counts only in the totals.
Lista SaadutLajit(const Database& kanta, const QHash<int, Saalis>& saaliit)
{
    Lista lajit = HaeLista(kanta, Taulu::Kalat);
    lajit.removeIf([&](const Listarivi& laji) {
        return laji.nimi.isEmpty() ||
               std::ranges::none_of(saaliit, [&](const Saalis& saalis) { return saalis.contains(laji.id); });
    });
    return lajit;
}

// One row for each lure that has caught something, in the order of `vieheet`: the lure's own
// columns, one for each of `lajit`, and the total.
Result Ristiintaulukoi(const Result& vieheet, const Lista& lajit, const QHash<int, Saalis>& saaliit)
{
    QStringList sarakkeet = vieheet.columns();
    for (const Listarivi& laji : lajit)
        sarakkeet << laji.nimi;

    Result tulos(sarakkeet << "Yhteensa");
    for (const Row viehe : vieheet) {
        const Saalis saalis = saaliit.value(viehe[0].toInt());
        if (saalis.isEmpty())
            continue;
        Values rivi = viehe.values();
        for (const Listarivi& laji : lajit)
            rivi.emplace_back(saalis.value(laji.id));
        // Sums the hash and not the row, which is how species without a column get into the total.
        // The qint64 start value keeps the sum in 64 bits.
        rivi.emplace_back(std::accumulate(saalis.begin(), saalis.end(), qint64(0)));
        tulos.append(rivi);
    }
    return tulos;
}

void Talleta(Database& kanta, const Result& tilasto)
{
    // With nothing to store the table is removed, so that no earlier result stays behind.
    if (tilasto.isEmpty())
        return PoistaTaulu(kanta, Tyotaulu);
    QStringList tyypit = {"INTEGER", "TEXT", "TEXT"};
    // The three types above belong to the lure's columns, and the rest are numbers: two species
    // make six columns, of which the last three are filled in here.
    tyypit.resize(tilasto.columnCount(), "INTEGER");
    KirjoitaTyotaulu(kanta, Tyotaulu, tilasto, tyypit);
}

} // namespace

Result TeeVieheTilastot(Database& kanta, const Asetukset& asetukset, const Hakuehdot& ehdot)
{
    const QHash<int, Saalis> saaliit = LaskeSaaliit(kanta, asetukset, ehdot);
    const Result vieheet = kanta.query("SELECT VieheID, " + VieheenNimiLauseke(asetukset) +
                                       " AS Viehe, iif(Kaytossa, 'Kyllä', 'Ei') AS FixKaytossa FROM " +
                                       VieheLiitos() + " ORDER BY VieheID");
    Lista lajit = SaadutLajit(kanta, saaliit);
    // Stored before the default species is moved, so the table's column order does not depend on
    // that setting.
    Talleta(kanta, Ristiintaulukoi(vieheet, lajit, saaliit));

    QList<Result::SortKey> jarjestys;
    const int oletusID = HaeIDNimella(kanta, Taulu::Kalat, asetukset.Oletuskala);
    // A default species that was not caught has no column, and then the total alone decides the
    // order.
    if (const auto oletus = std::ranges::find(lajit, oletusID, &Listarivi::id); oletus != lajit.end()) {
        // Moves one species to the front and keeps the others in order: A, B, C with C as the
        // default becomes C, A, B.
        std::rotate(lajit.begin(), oletus, oletus + 1);
        // The species columns begin right after the lure's own, so this index is that of the
        // default species.
        jarjestys.append({vieheet.columnCount(), Qt::DescendingOrder});
    }
    Result tulos = Ristiintaulukoi(vieheet, lajit, saaliit);
    jarjestys.append({tulos.columnCount() - 1, Qt::DescendingOrder});
    tulos.sort(jarjestys, kanta.sortOrder());
    return tulos;
}
