#pragma once

#include "core/Asetukset.h"
#include "platform/Database.h"

/// Reads what belongs to one trip. For the key 0, which is no trip, the lists have their columns but no rows.
struct CTietueet {
    const Database& kanta;
    int CurAvain = 0;

    /// The catches by time, those without a time first. The last column, `TietueID`, is the row's identity,
    /// and not for showing.
    Result GetTietueet(const Asetukset& asetukset) const;

    /// `Avain`, `TaukoAlku` and `TaukoLoppu`, by time.
    Result GetTauot() const;

    /// `Avain` and `KaverinNimi`, by name.
    Result GetMKaverit() const;

    int GetPicCount() const;
    int GetTietueidenMaara() const;
};
