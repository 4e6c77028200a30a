#pragma once

#include "records/picture/Kuvaruutu.h"
#include "records/picture/Valokuvat.h"

#include <array>

/// The thumbnails of a trip's pictures, in two rows of four places.
class Kuvanauha : public QWidget {
    Q_OBJECT

public:
    Kuvanauha();

    /// Brings the places up to date. A picture keeps its place, and a new one takes the first that is empty.
    void Paivita(const Valokuvat& valokuvat);

    /// Frames this picture, and no other.
    void Korosta(qint64 id);

signals:
    /// These give the ID of the picture, or 0 for an empty place.
    void Napsautettu(qint64 id);
    void Avattu(qint64 id);

private:
    struct Kuvapaikka {
        Kuvaruutu* ruutu = nullptr;
        qint64 id = 0;

        void Aseta(qint64 uusiID, std::optional<QImage> kuva);
    };

    std::array<Kuvapaikka, KuviaEnintaan> m_paikat;
};
