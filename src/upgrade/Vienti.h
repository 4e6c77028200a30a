#pragma once

// The export: a logbook of the old tables written as a transfer file.

#include "platform/Database.h"
#include "upgrade/Tilailmoitus.h"

class QIODevice;

/// Every table that the export may read.
QStringList VietavatTaulut();

/// Throws when a table other than the lures' is missing, or a lookup table holds a Null.
void SiirraTiedot(const Database& vanha, QIODevice& tiedosto, const Tilailmoitus& tila);
