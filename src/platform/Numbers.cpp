/*
 * Converts numbers to text and back with QString's locale-free functions, and swaps the decimal
 * separator separately. The fixed forms go through roundTo() first, and leadingNumber() cuts out a
 * number for parseNumber(), which refuses what is not finite.
 */
#include "platform/Numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

QString HaeDesimaaliErotin()
{
    const QString separator = QLocale().decimalPoint();
    return separator.isEmpty() ? "," : separator;
}

QString formatNumber(double number)
{
    return QString::number(number, 'g', 15).replace('.', HaeDesimaaliErotin());
}

QString formatFixed(double number, int decimals)
{
    return QString::number(roundTo(number, decimals), 'f', decimals).replace('.', HaeDesimaaliErotin());
}

QString formatSigned(double number)
{
    // The sign is chosen after rounding, so -0.4 gives "+0".
    const double whole = roundTo(number, 0);
    return (whole < 0 ? "" : "+") + formatFixed(whole, 0);
}

double roundTo(double number, int decimals)
{
    // 1.005 is a hair below the half in binary; the nudge lets it round as it reads.
    constexpr double nudge = 1 + 1e-15;
    const double scale = std::pow(10, decimals);
    // For 1.005 and two decimals, 100.49999999999999 is nudged past 100.5, rounds to 101 and gives
    // 1.01.
    const double rounded = std::round(number * scale * nudge) / scale;
    return rounded == 0 ? 0 : rounded; // never minus zero
}

std::optional<double> parseNumber(const QString& text)
{
    bool ok = false;
    const double number = QString(text).replace(',', '.').toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

double leadingNumber(const QString& text)
{
    static const QRegularExpression number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    // "2 5 kg" gives 25, but "3,5" gives 3, since the pattern has no comma. Without a match the
    // capture is empty and the result 0.
    return parseNumber(number.match(QString(text).remove(' ')).captured()).value_or(0);
}
