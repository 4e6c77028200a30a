#pragma once

// The span of a trip or a break, and the four texts that it is typed as.

#include "platform/DateTime.h"

#include <QStringList>

constexpr const char* TyhjaPvm = "  .  .    ";
constexpr const char* TyhjaKlo = "  :  ";

struct Aikajakso {
    DateTime alku{};
    DateTime loppu{};

    /// Whether `osa` lies inside this span without touching either end.
    bool Sisaltaa(const Aikajakso& osa) const { return alku < osa.alku && osa.loppu < loppu; }
};

struct Aikasyote {
    QString aloitusPvm = TyhjaPvm;
    QString aloitusAika = TyhjaKlo;
    QString lopetusPvm = TyhjaPvm;
    QString lopetusAika = TyhjaKlo;

    static Aikasyote Jaksosta(const Aikajakso& jakso);

    /// Means something only when all four texts are valid.
    Aikajakso Jakso() const;

    bool operator==(const Aikasyote&) const = default;
};

/// A trip's date with its year completed: none is `tanaan`'s year, and one or two digits are 1930 to 2029.
QString TaydennaReissunVuosi(const QString& pvm, DateTime tanaan);

/// A break's date with `tanaan`'s year in place of none or of a single digit.
QString TaydennaTauonVuosi(const QString& pvm, DateTime tanaan);
