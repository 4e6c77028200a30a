#pragma once

// A search as a report, headed by its criteria.

#include "browser/search/Hakuehdot.h"
#include "reports/Raportti.h"

/// Why the rows cannot be made a report; empty when they can.
QString RaportinEste(const Result& rivit);

Raportti HaunRaportti(const Hakuehdot& ehdot, Result rivit);
