#pragma once

#include <QString>

struct LogbookSize {
    int years;
    int trips;
    int catches;
    int lures;
};

/// Makes a logbook of made-up but plausible fishing, with breaks and companions, that ends in 2025. The same
/// size gives the same rows.
void generateLogbook(const QString& path, const LogbookSize& size);
