#pragma once

// Sizes on screen. Windows are designed in twips, 15 to a pixel, for a font of 8.25 points; a larger desktop
// font scales twips and font sizes together.

#include <QFont>

/// The desktop font's size over 8.25 points, and never below 1.
double screenScale();

int toPixels(double twips);
int toTwips(double pixels);

/// Arial, at the size that `points` of the design have on this desktop.
QFont designFont(double points = 8.25, QFont::Weight weight = QFont::Normal);

/// Courier New, likewise.
QFont fixedFont(double points);
