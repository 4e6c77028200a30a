/*
 * Turns calendar parts, the clock and stored text into wall-clock seconds and back. The functions
 * that read a part go through dateOf or timeOf, which split a moment at the midnight found by
 * flooring to whole days, so a moment before 1970 also gets its own date and a time counted
 * forward from midnight. Nothing here keeps state.
 */
#include "platform/DateTime.h"

#include <QDateTime>
#include <cstdio>

namespace chrono = std::chrono;

namespace {

chrono::year_month_day dateOf(DateTime moment)
{
    return chrono::year_month_day(chrono::floor<chrono::days>(moment));
}

chrono::hh_mm_ss<chrono::seconds> timeOf(DateTime moment)
{
    return chrono::hh_mm_ss(moment - startOfDay(moment));
}

} // namespace

DateTime makeDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // The month is moved while no day is set, so month 14 of 2023 becomes February 2024; the day
    // is then added as a count from the 1st.
    const auto firstOfMonth = (chrono::year(year) / chrono::January + chrono::months(month - 1)) / 1;
    return chrono::local_days(firstOfMonth) + chrono::days(day - 1) + chrono::hours(hour) +
           chrono::minutes(minute) + chrono::seconds(second);
}

DateTime now()
{
    const QDateTime current = QDateTime::currentDateTime();
    // Adding the offset turns UTC seconds into wall-clock seconds: at UTC+2, 12:00 UTC is kept as
    // 14:00.
    return DateTime(chrono::seconds(current.toSecsSinceEpoch() + current.offsetFromUtc()));
}

DateTime startOfDay(DateTime moment)
{
    return chrono::floor<chrono::days>(moment);
}

int yearOf(DateTime moment)
{
    return int(dateOf(moment).year());
}

int monthOf(DateTime moment)
{
    return int(unsigned(dateOf(moment).month()));
}

int dayOf(DateTime moment)
{
    return int(unsigned(dateOf(moment).day()));
}

int hourOf(DateTime moment)
{
    return int(timeOf(moment).hours().count());
}

int weekdayOf(DateTime moment)
{
    return int(chrono::weekday(chrono::floor<chrono::days>(moment)).iso_encoding());
}

qint64 minutesBetween(DateTime start, DateTime end)
{
    // Both ends are floored before subtracting: 10:00:59 to 10:01:00 gives 1, while 10:00:00 to
    // 10:00:59 gives 0.
    return (chrono::floor<chrono::minutes>(end) - chrono::floor<chrono::minutes>(start)).count();
}

QString formatDateTime(DateTime moment, QStringView pattern)
{
    // UTC stands in for the wall clock: it has no clock changes.
    return QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count(), Qt::UTC).toString(pattern);
}

std::string toStoredText(DateTime moment)
{
    const auto date = dateOf(moment);
    const auto time = timeOf(moment);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

std::optional<DateTime> fromStoredText(std::string_view text)
{
    constexpr std::string_view shape = "0000-00-00 00:00:00";
    // The equal length keeps text[i] in range below, and the five separators in the shape keep
    // `part` within the six numbers.
    if (text.size() != shape.size())
        return std::nullopt;

    int parts[6] = {};
    int* part = parts;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '0' && text[i] >= '0' && text[i] <= '9')
            *part = *part * 10 + (text[i] - '0');
        else if (shape[i] != '0' && text[i] == shape[i])
            ++part;
        else
            return std::nullopt;
    }

    const auto [year, month, day, hour, minute, second] = parts;
    const auto date = chrono::year(year) / month / day;
    // Unlike makeDateTime(), this refuses 30 February instead of running on into March.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return chrono::local_days(date) + chrono::seconds((hour * 60 + minute) * 60 + second);
}
