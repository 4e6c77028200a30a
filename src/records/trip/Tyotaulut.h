#pragma once

#include "core/Listat.h"
#include "records/trip/Aikasyote.h"

struct TmpTauko {
    int id = 0; ///< 0 for a break that is not in the working table yet
    Aikajakso aika;
};

/// The breaks and companions of the trip that is open in the trip dialog. They are changed in two working
/// tables, and become the trip's own only when it is saved.
class Tyotaulut {
public:
    explicit Tyotaulut(Database& kanta) : m_kanta(kanta) {}

    /// Starts from the stored breaks and companions of the trip.
    void Tayta(int avain);
    void TyhjennaTempit();

    /// Whether a break or a companion has been added, changed or removed since Tayta().
    bool OnkoMuokattu() const { return m_muokattu; }

    /// By time.
    QList<TmpTauko> HaeTauot() const;

    /// Adds a new break or changes the one with the ID; false when that one is gone.
    [[nodiscard]] bool LisaaTmpTauko(const TmpTauko& tauko);
    void PoistaTmpTauko(int id);

    /// By name.
    Lista HaeKaverit() const;

    /// False when the companion is on the trip already.
    [[nodiscard]] bool LisaaTmpMKaverit(int id);
    void PoistaTmpMKaverit(int id);

private:
    bool Muuta(const QString& sql, const Values& arvot);

    Database& m_kanta;
    bool m_muokattu = false;
};
