#pragma once

// The import: a transfer file read into a new logbook.

#include "platform/Database.h"
#include "upgrade/Tilailmoitus.h"

class QIODevice;

/// Fills `uusi`, a copy of the template, in one transaction. Only the lookup tables that the old format lacks
/// keep their rows. Names become IDs, everything gets a new key, and what the file holds twice is written
/// once. A line that cannot be stored is thrown as an Error that quotes it.
void Luetiedostoa(QIODevice& tiedosto, Database& uusi, const Tilailmoitus& tila);
