/*
 * Converts between design twips and pixels and makes fonts, all by the one factor of
 * screenScale(), so that texts and the boxes around them grow together.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <algorithm>

namespace {

constexpr double TwipsPerPixel = 15;
constexpr double DesignPoints = 8.25;

QFont scaledFont(const QStringList& families, QFont::StyleHint hint, double points)
{
    QFont font(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points * screenScale());
    return font;
}

} // namespace

double screenScale()
{
    // A desktop font of 11 points gives 1.33, so 1500 twips become 133 pixels instead of 100. A
    // font sized in pixels reports -1 points, which gives 1.
    return std::max(1.0, QGuiApplication::font().pointSizeF() / DesignPoints);
}

int toPixels(double twips)
{
    return qRound(twips / TwipsPerPixel * screenScale());
}

int toTwips(double pixels)
{
    return qRound(pixels * TwipsPerPixel / screenScale());
}

QFont designFont(double points, QFont::Weight weight)
{
    QFont font = scaledFont({"Arial", "Liberation Sans"}, QFont::SansSerif, points);
    font.setWeight(weight);
    return font;
}

QFont fixedFont(double points)
{
    return scaledFont({"Courier New", "Liberation Mono"}, QFont::Monospace, points);
}
