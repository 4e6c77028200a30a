#pragma once

#include "records/trip/Aikasyote.h"
#include "records/trip/CReissut.h"

/// A trip as the trip dialog holds it: its times as typed and its readings in whole numbers. An ID or a
/// number of rods that is not given is 0.
struct ReissunSyote {
    Aikasyote ajat;
    int VesistoID = 0;
    int SaatilaID = 0;
    std::optional<double> IlmanLT;
    std::optional<double> VedenLT;
    std::optional<double> IPaine;
    std::optional<double> IKosteus; ///< in per cent
    int TSuuntaID = 0;
    int TNopeusID = 0;
    int VapaMaara = 0;
    QString Muuta;

    static ReissunSyote Reissusta(const CReissut& reissu);

    /// `reissu`, which the dialog showed as `avattaessa`, with what has been entered since.
    CReissut Reissuksi(CReissut reissu, const ReissunSyote& avattaessa) const;

    /// A date or time that has only been blanked is no change.
    bool OnkoMuuttunut(const ReissunSyote& avattaessa) const;

    bool operator==(const ReissunSyote&) const = default;
};
