#pragma once

// How long one trip was spent fishing, and how well the fish took.

#include "platform/Result.h"

/// The trip's minutes less those of `tauot`, its breaks; nothing when the breaks are longer than the trip.
std::optional<qint64> LaskeKalastusaika(DateTime alku, DateTime loppu, const Result& tauot);

/// Fish to an hour, or to an hour and a rod if `vapojenMukaan`; 0 for no minutes. No rods count as one.
double LaskeSyonti(int kaloja, qint64 minuutit, int vapamaara, bool vapojenMukaan);

/// The same with two decimals; empty for no minutes.
QString LaskeKalojaTunnissa(int kaloja, qint64 minuutit, std::optional<int> vapamaara, bool vapojenMukaan);
