#pragma once

// Reading and writing the single row that a record stands for. A row is found by its rowid, which in a table
// with a key is that key.

#include "core/Taulut.h"
#include "platform/Database.h"

#include <optional>

/// Column names with their values.
using Sarakearvot = QList<std::pair<QString, Value>>;

/// All columns of the one row. Throws Error::NotFound when it is not there.
Result LueRivi(const Database& kanta, const QString& taulu, qint64 rowid);

/// Gives the new row's rowid.
qint64 LisaaRivi(Database& kanta, const QString& taulu, const Sarakearvot& arvot);

/// Adds a row under the table's next ID, and gives that ID.
int LisaaUudellaIDlla(Database& kanta, Taulu taulu, const Sarakearvot& arvot);

/// False when the row is not there.
[[nodiscard]] bool MuutaRivi(Database& kanta, const QString& taulu, qint64 rowid, const Sarakearvot& arvot);

void PoistaRivi(Database& kanta, const QString& taulu, qint64 rowid);

/// Nothing for Null.
std::optional<double> LukuTaiTyhja(const Value& arvo);
