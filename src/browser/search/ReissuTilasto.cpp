/*
 * Builds the statistics of fishing trips: one row a trip, with its length, catch and catch rate.
 * ReissujenKysely selects the trips and leaves placeholder columns, ReissujenSaaliit adds up the
 * catches in a separate pass, and TeeReissuTilasto joins the two by the trip's key while it reads
 * the rows. The finished rows go to the work table ReissuTilasto in order of time, and are
 * returned sorted by catch rate.
 */
#include "browser/search/Haku.h"
#include "browser/search/Hakukysely.h"
#include "core/ModDateTime.h"
#include "platform/Numbers.h"
#include "records/trip/Kalastusaika.h"

namespace {

// Looks the types up by column name, since the user's choice of fields decides which columns there
// are and where. A name not listed here is text.
QStringList Tyypit(const QStringList& sarakkeet)
{
    const QHash<QString, QString> muutKuinTekstit = {
        {"ReissunAlku", "DATETIME"}, {"ReissunLoppu", "DATETIME"}, {"IlmanLT", "INTEGER"},
        {"VedenLT", "INTEGER"},      {"IPaine", "INTEGER"},        {"IKosteus", "REAL"},
        {"Vapamaara", "INTEGER"},    {"Kaloja", "INTEGER"},        {"Paino", "REAL"},
        {"Syonti", "REAL"},
    };
    QStringList tyypit;
    for (const QString& sarake : sarakkeet)
        tyypit << muutKuinTekstit.value(sarake, "TEXT");
    return tyypit;
}

/// Kesto comes as the minutes of the trip's breaks, and Syonti empty.
Hakukysely ReissujenKysely(const Database& kanta, const Asetukset& asetukset, const Hakuehdot& ehdot)
{
    Hakukysely kysely(kanta, asetukset, ehdot);
    kysely.LisaaSarake("Avain", "Reissut.Avain");
    kysely.LisaaKentta(Hakukentta::Aloitusaika);
    kysely.LisaaKentta(Hakukentta::Lopetusaika);
    for (const Hakukentta kentta : ehdot.kentat) {
        // The number of rods is skipped here because it is added after the loop in any case: the
        // catch rate needs it even when the user has not chosen it.
        if (OnkoValittavissa(Hakutapa::Reissut, kentta) && kentta != Hakukentta::Vapamaara)
            kysely.LisaaKentta(kentta);
    }
    kysely.LisaaKentta(Hakukentta::Vapamaara);
    kysely.RajaaKaveri(ehdot.kaveri);

    const auto reissun = [](const QString& kooste, const QString& taulu) {
        return QString("(SELECT %1 FROM %2 WHERE Avain = Reissut.Avain)").arg(kooste, taulu);
    };
    // Each end is cut to a whole minute before subtracting, so a break from 10:00:50 to 10:05:10
    // counts as 5 minutes, not 4. A trip without breaks gets NULL.
    kysely.LisaaSarake("Kesto",
                       reissun("sum(unixepoch(TaukoLoppu) / 60 - unixepoch(TaukoAlku) / 60)", "Tauot"));
    // These three only reserve their places in the row; TeeReissuTilasto fills them in.
    kysely.LisaaSarake("Kaloja", "NULL");
    kysely.LisaaSarake("Paino", "NULL");
    kysely.LisaaSarake("Syonti", "NULL");
    return kysely;
}

struct Saalis {
    int kaloja = 0;
    Value paino; ///< Null while no catch has a weight
};

/// The catches of every trip of the year, or of every year, and their total weight. One pass through the
/// catches in the order they are stored is quicker than looking up each trip's catches, whose weights the
/// index does not hold.
QHash<int, Saalis> ReissujenSaaliit(const Database& kanta, const Listarivi& vuosi)
{
    QString kysely = "SELECT Avain, Paino FROM Tietueet";
    Values arvot;
    // The range is half open: for 2020 it takes trips from the start of 2020 up to, but not
    // including, the start of 2021. Only the year narrows this pass. Sums for trips that the other
    // criteria drop are simply never looked up.
    if (vuosi.id) {
        kysely += " WHERE Avain IN (SELECT Avain FROM Reissut WHERE ReissunAlku >= ? AND ReissunAlku < ?)";
        arvot = {makeDateTime(vuosi.id, 1, 1), makeDateTime(vuosi.id + 1, 1, 1)};
    }
    QHash<int, Saalis> saaliit;
    Statement tietueet = kanta.prepare(kysely, arvot);
    while (tietueet.step()) {
        Saalis& saalis = saaliit[int(tietueet.integer(0))];
        ++saalis.kaloja;
        // A catch without a weight still counts as a fish. Three catches weighing null, 500 and
        // 700 give 3 fish and 1200.
        if (const Value paino = tietueet.value(1); !paino.isNull())
            saalis.paino = saalis.paino.isNull() ? paino : Value(saalis.paino.toDouble() + paino.toDouble());
    }
    return saaliit;
}

} // namespace

Result TeeReissuTilasto(Database& kanta, const Asetukset& asetukset, const Hakuehdot& ehdot)
{
    const Hakukysely kysely = ReissujenKysely(kanta, asetukset, ehdot);
    Result tulos(kysely.Sarakkeet());
    const int avain = tulos.column("Avain");
    const int alku = tulos.column("ReissunAlku");
    const int loppu = tulos.column("ReissunLoppu");
    const int vapoja = tulos.column("Vapamaara");
    const int kesto = tulos.column("Kesto");
    const int kaloja = tulos.column("Kaloja");
    const int paino = tulos.column("Paino");
    const int syonti = tulos.column("Syonti");

    const QHash<int, Saalis> saaliit = ReissujenSaaliit(kanta, ehdot.vuosi);
    kysely.Lue("ORDER BY ReissunAlku", [&](Values& rivi) {
        // A trip without catches is not in the hash, and gets the default: no fish and a null
        // weight.
        const Saalis saalis = saaliit.value(rivi[avain].toInt());
        rivi[kaloja] = saalis.kaloja;
        rivi[paino] = saalis.paino;
        // Must come before Kesto is overwritten below, as the column still holds the minutes of
        // the breaks here.
        const qint64 minuutit =
            minutesBetween(rivi[alku].toDateTime(), rivi[loppu].toDateTime()) - rivi[kesto].toInt64();
        // Breaks as long as the trip, or longer, show as "0", while the rate below is still given
        // the minutes as calculated.
        rivi[kesto] = minuutit > 0 ? MuotoileKesto(minuutit) : "0";
        // Reads the number of fish back from the row, so it has to follow the assignment above.
        rivi[syonti] = roundTo(
            LaskeSyonti(rivi[kaloja].toInt(), minuutit, rivi[vapoja].toInt(), asetukset.VapojenMukaan), 2);
        tulos.append(rivi);
    });

    // Written before the sort, so the work table keeps the trips in the order they began.
    KirjoitaTyotaulu(kanta, "ReissuTilasto", tulos, Tyypit(tulos.columns()));
    tulos.sort({{syonti, Qt::DescendingOrder}}, kanta.sortOrder());
    return tulos;
}
