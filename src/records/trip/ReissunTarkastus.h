#pragma once

// The rules that a typed trip must keep. Each check gives the first rule broken, in the order the form is
// read.

#include "records/trip/ReissunSyote.h"

enum class ReissunKentta {
    AloitusPvm,
    AloitusAika,
    LopetusPvm,
    LopetusAika,
    Vesisto,
    Saatila,
    IlmanLT,
    VedenLT,
    IPaine,
    IKosteus,
};

/// A refused entry: what to tell the user, and where to put the focus.
struct ReissunHuomautus {
    QStringList viestit;
    ReissunKentta kentta;
};

std::optional<ReissunHuomautus> TarkastaReissunAjat(const Aikasyote& ajat);
std::optional<ReissunHuomautus> TarkastaReissunTiedot(const ReissunSyote& syote);

/// The check of leaving the box of a temperature, the pressure or the humidity.
QStringList TarkastaLukema(const ReissunSyote& syote, ReissunKentta kentta);
