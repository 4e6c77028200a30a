#pragma once

// The rules that a break must keep. Each function gives the messages of the first rule broken, or none.

#include "records/trip/Tyotaulut.h"

/// The trip that a break belongs to.
struct TauonReissu {
    int avain = 0;
    Aikajakso aika;
};

/// Whether the trip's span is typed well enough for a break to be added.
QStringList TarkastaReissunAikaTauolle(const Aikasyote& reissu);

/// Tests a typed break against its trip, the trip's stored catches and `muutTauot`.
QStringList TarkastaTauko(const Database& kanta, const Aikasyote& syote, const TauonReissu& reissu,
                          const QList<TmpTauko>& muutTauot);
