#pragma once

#include "reports/Raportti.h"
#include "statistics/CTilastot.h"

/// The statistic as a table, one row to a bar, which is also written into the logbook's table
/// TilastoTulostus. `ulottuvuus` is the caption of the column that names the bars.
Raportti TilastotLukuina(Database& kanta, const Tilasto& tilasto, const Tilastovalinta& valinta,
                         const QString& ulottuvuus);

/// The year, the water and the species of the criteria as the user reads them, "Kaikki" for all.
std::array<QString, 3> Kriteerit(const Database& kanta, const Tilastovalinta& valinta);
