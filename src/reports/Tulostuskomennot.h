#pragma once

// The commands that put a report's text or the chart's picture on paper or into a file. Each asks the user
// where, is silent when the user cancels, and tells of its own failure.

#include "core/Yhteiset.h"
#include "reports/Arkki.h"

#include <QImage>

/// Prints the text in the fixed-width font; a line too long for the paper goes on below.
void TulostaTeksti(Dialogs& dialogit, const QString& teksti, const Arkki& arkki);

/// `teksti` has LF between its lines, and the file gets CR LF.
void TallennaTeksti(Yhteiset& yhteiset, QString teksti, const QString& nimiehdotus);

/// Prints the picture as large as the page takes it, and leaves it on the clipboard.
void TulostaChart(Yhteiset& yhteiset, const QImage& kuva);

/// Saves the picture as a bitmap, and leaves it on the clipboard. An empty statistic, which has no picture,
/// is given as a null image and is refused before any dialog.
void TallennaKuva(Yhteiset& yhteiset, const QImage& kuva);
