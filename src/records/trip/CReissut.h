#pragma once

#include "platform/Database.h"

#include <QList>

/// One fishing trip, and the queries over the trips of a logbook. Failures are thrown as an Error.
struct CReissut {
    bool Muokkaus = false; ///< the trip is stored already
    int Avain = 0;
    DateTime ReissunAlku{};
    DateTime ReissunLoppu{};
    int VesistoID = 0;
    int SaatilaID = 0;
    std::optional<double> IlmanLT;
    std::optional<double> VedenLT;
    std::optional<double> IPaine;
    std::optional<double> IKosteus; ///< 0 to 1
    std::optional<int> TSuuntaID;
    std::optional<int> TNopeusID;
    std::optional<int> VapaMaara;
    QString Muuta;

    /// An empty trip with the next free key.
    static CReissut Uusi(const Database& kanta);
    static CReissut Lue(const Database& kanta, int avain);

    /// Stores the trip with the breaks and companions of the working tables, all or nothing. Gives false
    /// when the trip that was being edited is gone.
    [[nodiscard]] bool LisaaReissuKantaan(Database& kanta) const;

    /// Deletes the trip with its breaks, companions, pictures and catches, all or nothing.
    static void Poista(Database& kanta, int avain);

    /// The trips that start in these years, oldest first, each with its number of catches in `Kaloja`.
    /// No years at all stands for 1999.
    static Result HaeReissut(const Database& kanta, const QList<int>& vuodet);

    /// The key of the first trip that starts on the day, or 0.
    static int PaivanEnsimmainen(const Database& kanta, DateTime paiva);

    /// On how many different days those trips start.
    static int GetKalastuspaivat(const Database& kanta, const QList<int>& vuodet);
};
