#pragma once

// What a report is made from. Each tab makes its own and hands it to the printing tab.

#include "core/Taulut.h"
#include "reports/ModMuokkaus.h"

/// The most rows that the lures or a search may bring to one report.
constexpr int RaportinRiviraja = 1400;

/// The most columns that a report shows, its key columns not counted.
constexpr int RaportinSarakeraja = 14;

enum class Raporttityyppi { Reissu = 1, Vieheet, Oheistiedot, Haku, ParhaatVieheet, ParhaatReissut, Tilasto };

/// A copy of what was on show: later changes to the logbook do not reach it.
struct Raportti {
    Raporttityyppi Tyyppi;

    /// The rows. The first column is a key, which is left out; a trip's catches have two. A column's name
    /// decides its caption and format, and its cells are plain numbers, date-times and texts without units.
    Result RS;

    QString Header;      ///< the lines above the table, each ending in Rivinvaihto
    int HH = 0;          ///< what the header adds to the report's count of lines
    QString nimiehdotus; ///< the file name proposed on saving

    QString ulottuvuus;    ///< Tilasto: the caption of the column Ajankohta, Olosuhde or Ominaisuus
    bool painoina = false; ///< ParhaatVieheet: the catches are grams, not counts
};

/// The trip with its catches, which are the rows of the catches grid in the order that it shows them.
Raportti ReissunRaportti(const Database& kanta, const Asetukset& asetukset, int avain, Result tietueet);

Raportti VieheidenRaportti(Result vieheet);
Raportti OheistietojenRaportti(Taulu taulu, Result arvot);

/// The text cut or padded to `koko` characters, of which the last two are blanks.
QString SovitaKoko(const QString& teksti, int koko, Tasaus tasaus = Tasaus::Vasen);

/// `alku`, the day as ddmmyy, and ".txt".
QString Nimiehdotus(const QString& alku, DateTime paiva = now());
