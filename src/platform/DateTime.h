#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <string_view>

/// A moment on the wall clock. It knows no time zone, so 02:00 to 05:00 is three hours on any night.
using DateTime = std::chrono::local_seconds;

/// Parts beyond their range run on as in a calendar: month 0 is the December before, 31 April is 1 May.
DateTime makeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

DateTime now();

DateTime startOfDay(DateTime moment);
int yearOf(DateTime moment);
int monthOf(DateTime moment);
int dayOf(DateTime moment);
int hourOf(DateTime moment);

/// 1 for Monday to 7 for Sunday.
int weekdayOf(DateTime moment);

/// The minute boundaries crossed from `start` to `end`; negative when `end` is earlier.
qint64 minutesBetween(DateTime start, DateTime end);

/// `pattern` is one of QDateTime's, such as "dd.MM.yyyy hh:mm". The system's locale plays no part.
QString formatDateTime(DateTime moment, QStringView pattern);

/// The stored form, "YYYY-MM-DD HH:MM:SS", which sorts in the order of time.
std::string toStoredText(DateTime moment);
std::optional<DateTime> fromStoredText(std::string_view text);
