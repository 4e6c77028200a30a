#pragma once

// Colours as the settings keep them: 0x00BBGGRR, or 0x80000000 plus the number of a system colour.

#include <QColor>

constexpr qint32 WindowTextColor = qint32(0x80000008);

QColor fromStoredColor(qint32 stored);
qint32 toStoredColor(const QColor& color);
