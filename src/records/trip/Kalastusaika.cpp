/*
 * Takes the breaks off the trip's length and turns a catch into a rate per hour, the text form
 * building on the numeric one.
 */
#include "records/trip/Kalastusaika.h"

#include "platform/Numbers.h"

#include <algorithm>

std::optional<qint64> LaskeKalastusaika(DateTime alku, DateTime loppu, const Result& tauot)
{
    qint64 minuutit = minutesBetween(alku, loppu);
    // A trip from 10:00 to 14:00 with one 30-minute break gives 240 - 30 = 210.
    for (const Row tauko : tauot)
        minuutit -= minutesBetween(tauko["TaukoAlku"].toDateTime(), tauko["TaukoLoppu"].toDateTime());
    return minuutit < 0 ? std::nullopt : std::optional(minuutit);
}

double LaskeSyonti(int kaloja, qint64 minuutit, int vapamaara, bool vapojenMukaan)
{
    // With 6 fish, 120 minutes and 2 rods, the rate is 3, or 1.5 with the rods counted.
    const int vapoja = vapojenMukaan ? std::max(vapamaara, 1) : 1;
    return minuutit > 0 ? kaloja * 60.0 / double(minuutit) / vapoja : 0;
}

QString LaskeKalojaTunnissa(int kaloja, qint64 minuutit, std::optional<int> vapamaara, bool vapojenMukaan)
{
    if (minuutit <= 0)
        return {};
    return formatFixed(LaskeSyonti(kaloja, minuutit, vapamaara.value_or(1), vapojenMukaan), 2);
}
