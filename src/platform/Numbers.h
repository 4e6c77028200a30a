#pragma once

// Numbers as text. Only the decimal separator comes from the system: the minus is always "-", and
// thousands are never grouped.

#include <QString>
#include <optional>

/// The system's decimal separator, or "," when it has none.
QString HaeDesimaaliErotin();

/// The shortest form, of at most 15 significant digits: 7 and 0,35.
QString formatNumber(double number);

/// With exactly `decimals` decimals, a half rounded away from zero.
QString formatFixed(double number, int decimals);

/// A whole number with its sign: +5, -3, +0.
QString formatSigned(double number);

/// The number that formatFixed() writes.
double roundTo(double number, int decimals);

/// The number that is the whole text, with a comma or a point before its decimals.
std::optional<double> parseNumber(const QString& text);

/// The number that a typed text begins with, or 0. Blanks are skipped, and "." is the decimal point.
double leadingNumber(const QString& text);
