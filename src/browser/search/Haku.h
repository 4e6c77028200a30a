#pragma once

// The three kinds of search. A ranking also leaves its rows in the logbook, as a table of its own.

#include "browser/search/Hakuehdot.h"

/// The catches that meet the criteria with the chosen fields, and the trips without catches unless a
/// criterion is about the catch. The heaviest come first if the weight is shown; otherwise the order is that
/// of time.
Result HaeKaikkiTiedot(const Database& kanta, const Asetukset& asetukset, const Hakuehdot& ehdot);

/// The trips by their catch rate, best first. Writes the table ReissuTilasto.
Result TeeReissuTilasto(Database& kanta, const Asetukset& asetukset, const Hakuehdot& ehdot);

/// The lures that have caught something, with a column for each species caught: best first for the default
/// species, and then by their totals. Writes the table VieheTilastot.
Result TeeVieheTilastot(Database& kanta, const Asetukset& asetukset, const Hakuehdot& ehdot);
