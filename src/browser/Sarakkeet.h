#pragma once

// How the browser's grids caption and format their columns.

#include "platform/ResultModel.h"

enum class Ruudukkolaji { Reissut, Tietueet, Vieheet, Oheistiedot, Haku };

/// The choices of the search tab that bear on its grid.
struct Hakutila {
    bool reissut = false;  ///< trips are ranked
    bool vieheet = false;  ///< lures are ranked
    bool painoina = false; ///< the lures' catches are weights, not counts
    bool vapamaara = true; ///< the number of rods is shown
};

struct SarakkeenAsu {
    QString otsikko;
    ResultModel::Format muoto;
};

/// The look of the column of field `kentta` when it is `leveys` twips wide.
SarakkeenAsu MuotoileSarake(Ruudukkolaji laji, const QString& kentta, int leveys, const Hakutila& haku = {});

/// Whether a column is kept from the user whatever its width, as keys are.
bool OnkoPiilosarake(Ruudukkolaji laji, const QString& kentta, int sijainti, const Hakutila& haku = {});
