#pragma once

// What the user is told on clicking a panel of the status bar.

#include "core/Valilehti.h"

#include <QString>

/// `teksti` is the panel's text without its outer blanks, and `tapahtumienMukaan` tells whether the statistic
/// is of catches by their own attributes. Empty when there is nothing to tell.
QString PaneelinSelitys(Valilehti valilehti, int paneeli, const QString& teksti, bool tapahtumienMukaan);
