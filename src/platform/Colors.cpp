/*
 * Converts colours to and from their stored number. System colours are looked up in the
 * application's palette on reading, so storing the result again writes a fixed colour.
 */
#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole roleOfSystemColor(int number)
{
    switch (number) {
    case 5:
        return QPalette::Base;
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 15:
        return QPalette::Button;
    case 17:
        return QPalette::PlaceholderText;
    default:
        return QPalette::Text;
    }
}

} // namespace

QColor fromStoredColor(qint32 stored)
{
    // The top bit makes the number negative and the low byte selects the role: WindowTextColor
    // gives 8, which takes the default, Text.
    if (stored < 0)
        return QGuiApplication::palette().color(roleOfSystemColor(stored & 0xFF));
    // Red is the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return {stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF};
}

qint32 toStoredColor(const QColor& color)
{
    // Alpha is not stored, and the top byte stays zero, so the result is never taken for a system
    // colour.
    return color.red() | color.green() << 8 | color.blue() << 16;
}
