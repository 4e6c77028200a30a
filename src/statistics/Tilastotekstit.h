#pragma once

// The words of a statistic: its title and explanation, and the lines that tell what one bar stands for.

#include "statistics/Tilastovalinta.h"

struct Selitykset {
    QString otsikko;
    QString selitys;
};

Selitykset TeeSelitykset(const Tilastovalinta& valinta);

struct Infot {
    QString olosuhde;   ///< the time or condition of the bar, or in kind 4 the chosen condition
    QString ominaisuus; ///< the attribute, in kinds 3 and 4
};

/// The lines of the bar named `rivinNimi`. For a report, the condition line loses its label.
Infot TeeInfot(const Tilastovalinta& valinta, const QString& rivinNimi, bool tulostukseen = false);
