#pragma once

#include "core/Asetukset.h"
#include "core/Taulut.h"
#include "platform/Database.h"

#include <optional>

/// One value of a lookup table. `COheistiedot{taulu}` is a new one.
struct COheistiedot {
    Taulu curTaulu = Taulu::Vesistot;
    int curID = 0; ///< 0 until the value is stored
    QString curTieto;
    QString curPaikkakunta; ///< only waters have a locality and notes
    QString curMuuta;

    /// Throws Error::NotFound when there is no such value.
    static COheistiedot Lue(const Database& kanta, Taulu taulu, int id);

    /// Every value in the table's own order: its ID and name, for a water Paikkakunta and Muuta, and as
    /// Tapahtumia the number of catches that have it.
    static Result HaeTiedot(const Database& kanta, Taulu taulu);

    bool Muokkaus() const { return curID != 0; }

    /// Adds the value and takes its ID, or rewrites its row. If its name is taken or its row is gone, writes
    /// nothing and gives the message for the user.
    [[nodiscard]] std::optional<QString> LisaaKantaan(Database& kanta, Asetukset& asetukset);

    /// If rows still refer to the value, deletes nothing and gives the message for the user. Other failures
    /// are thrown.
    [[nodiscard]] std::optional<QString> PoistaKannasta(Database& kanta, Asetukset& asetukset) const;
};
