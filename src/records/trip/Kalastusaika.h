#pragma once

// How long one trip was spent fishing, and how well the fish took.

#include "platform/Result.h"

/// The trip's minutes less those of `tauot`, its breaks; nothing when the breaks are longer than the trip.
std::optional<qint64> LaskeKalastusaika(DateTime alku, DateTime loppu, const Result& tauot);

/// Fish to an hour with two decimals, or to an hour and a rod if `vapojenMukaan`. Empty for no minutes.
QString LaskeKalojaTunnissa(int kaloja, qint64 minuutit, std::optional<int> vapamaara, bool vapojenMukaan);
