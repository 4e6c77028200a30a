#pragma once

// Copying a logbook of the current tables, as it was read from a Jet file, into a new logbook.

#include "platform/Database.h"
#include "upgrade/Tilailmoitus.h"

/// All but the working tables, each after those that it refers to.
QStringList KopioitavatTaulut();

/// Replaces the rows of `uusi`, a copy of the template, by those of `jet` in one transaction. Keys and values
/// stay as they are; rows whose trip does not exist are left out. A missing table or column is a failure.
void KopioiTaulut(const Database& jet, Database& uusi, const Tilailmoitus& tila);
