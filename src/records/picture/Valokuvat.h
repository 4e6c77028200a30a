#pragma once

#include "platform/Database.h"

#include <QImage>
#include <QList>

constexpr int KuviaEnintaan = 8;

/// A stored picture, without its bytes.
struct Valokuva {
    qint64 id = 0;
    QString Tiedostonimi;
    QString Kuvaus;
};

/// The picture in a file, upright and no wider or higher than `sivu` pixels. It is null when the file is no
/// picture or too large to decode.
QImage LueKuvatiedosto(const QString& polku, int sivu);

/// The stored pictures of one trip. Each is the whole content of a picture file.
class Valokuvat {
public:
    /// The pictures pass through a file in `tyohakemisto` on their way to the screen.
    Valokuvat(Database& kanta, const QString& tyohakemisto, int avain);

    /// In the order they were added.
    QList<Valokuva> Hae() const;
    std::optional<Valokuva> Hae(qint64 id) const;

    bool OnkoSamanniminen(const QString& polku) const;

    /// As LueKuvatiedosto() gives it.
    QImage LueKuva(qint64 id, int sivu) const;

    /// These give false when the file or the stored picture is gone. An empty file is not stored.
    [[nodiscard]] bool Lisaa(const QString& polku, const QString& kuvaus);
    [[nodiscard]] bool MuutaKuvaus(qint64 id, const QString& kuvaus);

    void Poista(qint64 id);

    /// A new trip's pictures are stored before the trip is. This deletes them unless it has been stored too.
    void PoistaKuvatIlmanReissua();

private:
    Database& m_kanta;
    QString m_tyotiedosto;
    int m_avain;
};
