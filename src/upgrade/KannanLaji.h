#pragma once

// Telling what a file is before it is opened as a logbook.

#include <QString>

enum class KannanLaji {
    Nykyinen,    ///< the current tables in an SQLite file, which opens as it is
    NykyinenJet, ///< the current tables in a Jet file, which must be converted
    Vanha,       ///< the old tables in either kind of file, which must be upgraded
    Vieras,      ///< a database that is no logbook
};

/// Goes by the names of the file's tables, and leaves the file closed. Throws when the file is no database or
/// cannot be read, and Error::NotWritable when it could not be written or replaced.
KannanLaji TunnistaKanta(const QString& polku);
