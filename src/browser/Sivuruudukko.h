#pragma once

#include "browser/Ruudukko.h"

/// A grid of a few rows that is only looked at: a trip's breaks or companions. It takes input only when it
/// has more rows than it can show.
class Sivuruudukko : public Ruudukko {
public:
    /// `otsikot` caption the columns after the first, which is a key. `leveys` is in twips.
    Sivuruudukko(int rivinKorkeus, QStringList otsikot, int leveys);

    void Nayta(Result rivit);

private:
    QStringList m_otsikot;
};
