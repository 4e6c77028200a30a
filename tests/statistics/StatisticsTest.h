#pragma once

#include "statistics/CTilastot.h"
#include "support/LogbookTest.h"

/// A logbook of a few trips and catches whose statistics are worked out by hand.
///
/// 1. Monday 05.06.2000 18:00-21:30, 2 rods, a break 19:00-19:30, on Kotijärvi, cloudy, +15 degrees, humidity
///    0.55, with Pekka; two pike by casting at 19:40 and a perch at 20:10.
/// 2. Sunday 11.06.2000 22:30 to 01:15, no rod count, on Kotijärvi, sunny, wind from the south, humidity
/// 0.554,
///    alone; two identical pike by casting at 23:30 and one pike without a time.
/// 3. Saturday 07.07.2001 06:00-10:00, 3 rods, a break 08:00-08:30, on Isojärvi, cloudy, -2 degrees, with
/// Pekka
///    and Aino; a perch on the spoon "Lippa X" at 07:15 and a pike at 09:00.
///
/// Net hours 3.00, 2.75 and 3.50 (rod-hours 6.00, 2.75 and 10.50); moon ages 19, 25 and 2. Every other catch
/// is on the lure "Vakio", a Vaappu.
class StatisticsTest : public LogbookTest {
protected:
    void givenSmallLogbook();

    /// The condition and attribute count from 1, as the options of the tab.
    Tilasto statistic(Tilastolaji kind, int condition, int attribute = 0) const;

    Tilastovalinta choice;
};

/// The rows as "name hours/rod-hours catches", hours with two decimals.
QStringList rowsOf(const Tilasto& statistic);

/// Those of the rows that have hours or catches.
QStringList usedRowsOf(const Tilasto& statistic);
