#pragma once

// The tables of IDs and names, and what else all code needs to know of a logbook's tables.

#include "core/Asetukset.h"
#include "platform/Database.h"

/// The fourteen lookup tables, and the lures.
enum class Taulu {
    Kalat,
    Saatilat,
    Vesistot,
    Kalastustavat,
    Mallit,
    Savyt,
    Varitykset,
    Valmistajat,
    TSuunnat,
    TNopeudet,
    SiimanPituudet,
    Ottisyvyydet,
    VedenSyvyydet,
    Kaverit,
    Vieheet,
};

/// How a table's values are listed. Winds, lengths and depths have a natural order, which their IDs keep.
enum class Jarjestys { Nimi, ID };

struct TaulunKentat {
    QString taulu;
    QString nimi;
    QString id;
    Jarjestys jarjestys;

    /// What follows ORDER BY to list the table.
    QString Lajittelu() const;
};

constexpr int SuurinID = 32767;
constexpr int NimenPituus = 35;

const TaulunKentat& HaeTaulunKentat(Taulu taulu);

/// Empty when no row has the ID.
QString HaeNimiIDlla(const Database& kanta, Taulu taulu, int id);

/// The first row with the name in any case, or 0.
int HaeIDNimella(const Database& kanta, Taulu taulu, const QString& nimi);

/// The largest key plus one, or 1 in an empty table. Throws Error::Overflow beyond SuurinID.
int SeuraavaID(const Database& kanta, const QString& taulu, const QString& kentta);
int SeuraavaID(const Database& kanta, Taulu taulu);

/// Forgets the default species when the logbook has no such species.
void TarkistaOletuskala(const Database& kanta, Asetukset& asetukset);

/// The SQL expression of a lure's display name, over the tables of VieheLiitos().
QString VieheenNimiLauseke(const Asetukset& asetukset);

/// `Vieheet` joined with the tables that its display name can draw on; one row for each lure.
QString VieheLiitos();

/// Drops a table that the program has made for itself, if it is there.
void PoistaTaulu(Database& kanta, const QString& taulu);

/// Replaces a table that the program makes for itself by `rivit`, in one transaction. `tyypit` holds the SQL
/// type of each column.
void KirjoitaTyotaulu(Database& kanta, const QString& taulu, const Result& rivit, const QStringList& tyypit);
