#pragma once

#include "platform/Database.h"

#include <optional>

/// One catch, with the span of its trip. Catches have no key of their own and may be identical, so a stored
/// one is known by its rowid. An ID of 0 stands for none.
struct CEditT {
    int Avain = 0;
    DateTime ReissunAlku;
    DateTime ReissunLoppu;

    qint64 TietueID = 0; ///< the rowid; 0 until the catch is stored
    std::optional<DateTime> Klo;
    int KalaID = 0;
    int VieheID = 0;
    std::optional<double> Paino;  ///< g
    std::optional<double> Pituus; ///< cm
    bool Otettu = false;
    int KalastustapaID = 0;
    int OttisyvyysID = 0;
    int VedenSyvyysID = 0;
    int SiimanPituusID = 0;
    std::optional<double> SiimanPaksuus; ///< mm
    QString Koordinaatit;
    QString Muuta;

    /// A new catch for the trip `avain`, and a stored one. Both throw Error::NotFound when the row is gone.
    static CEditT Uusi(const Database& kanta, int avain);
    static CEditT Lue(const Database& kanta, qint64 rowid);

    static void Poista(Database& kanta, qint64 rowid);

    bool Muokkaus() const { return TietueID != 0; }

    /// Adds `kpl` identical rows and takes the rowid of the last, or rewrites the one row of a stored catch.
    /// False when that row is gone.
    [[nodiscard]] bool LisaaTietueKantaan(Database& kanta, int kpl = 1);
};
