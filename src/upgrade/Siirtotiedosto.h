#pragma once

// The transfer file, which carries a logbook from the old tables to the current ones. It is UTF-8 text in
// sections: a line "[name]", a line for each row, and an empty line. A row's fields are separated by ";", and
// a backslash escapes what would be read as the end of a field, the end of a line or a section's name.

#include "core/Taulut.h"

/// A section of names, which fills one lookup table.
struct Oheisosio {
    QString nimi;   ///< of the section, and of the old table
    QString kentta; ///< the old table's column
    Taulu taulu;
    QString vienninTila;
};

/// In the order of the file. The sections of lures, trips, catches, breaks and companions follow them.
const QList<Oheisosio>& Oheisosiot();

/// The line that holds the fields, without its line break.
QString Yhdista(const QStringList& kentat);

/// The fields of such a line.
QStringList Erota(const QString& rivi);

enum class Katkaisu { NimenPituuteen, Ei };

/// The text on one line and without apostrophes.
QString SiistiArvo(const QString& teksti, Katkaisu katkaisu = Katkaisu::NimenPituuteen);
