#pragma once

#include "app/Kantakomennot.h"

/// Compacts the open logbook: on the user's command, or to give it a sort order that this machine knows.
/// The browser is taken down meanwhile, so none of this may be called from one of its handlers.
class Tiivistys : public QObject {
    Q_OBJECT

public:
    Tiivistys(Yhteiset& yhteiset, Kantakomennot& kanta);

    /// `yritys` 0 is the user's command, which asks first and keeps the sort order; 1 to 3 each try another
    /// order. Tells whether the logbook was opened again, compacted or not.
    bool TiivistaTietokanta(int yritys = 0);

    /// Makes the next repair attempt of this run, or gives up.
    void KorjaaLajittelujarjestys(const Error& virhe);

signals:
    /// The logbook cannot be used: the program must end, and save nothing of this run.
    void LopetaHeti();

private:
    void TiivistaTiedosto(const QString& polku, int jarjestys);

    Yhteiset& m_yhteiset;
    Kantakomennot& m_kanta;
    int m_korjausYritykset = 0;
};
