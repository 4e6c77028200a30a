#pragma once

#include "records/event/CEditT.h"

#include <QStringList>
#include <array>

/// What the fields of the catch dialog hold, with the rules that make a catch of it. A text has the shape of
/// its masked box, or is empty when the box is blank. An ID of 0 is no choice.
struct TapahtumanSyote {
    enum class Kentta { Pvm, Klo, Kala, Viehe, Koordinaatit };

    /// A refused entry: what to tell the user, and where to put the focus.
    struct Huomautus {
        QStringList viestit;
        Kentta kentta;
    };

    /// East and north.
    using Koordinaattipari = std::array<QString, 2>;

    QString pvm; ///< empty without a time
    QString klo;
    int kpl = 1;
    int kalaID = 0;
    int vieheID = 0;
    std::optional<double> paino;
    std::optional<double> pituus;
    bool otettu = false;
    int kalastustapaID = 0;
    int ottisyvyysID = 0;
    int vedenSyvyysID = 0;
    int siimanPituusID = 0;
    QString siimanPaksuus;
    Koordinaattipari koordinaatit;
    QString muuta;

    /// The fields for a stored catch. Its numbers and coordinates may be more than the boxes can show.
    static TapahtumanSyote Tapahtumasta(const CEditT& tapahtuma);

    /// The first rule that the date, time, species or lure breaks on the trip of `tapahtuma`.
    std::optional<Huomautus> Tarkasta(const Database& kanta, const CEditT& tapahtuma) const;

    std::optional<Huomautus> TarkastaKoordinaatit() const;

    /// The notice that the thickness is no number, and will be left out.
    std::optional<QString> TarkastaPaksuus() const;

    /// `tapahtuma` with these values. Where a box still holds what it did in `alussa`, the stored value stays
    /// as it is, since the box may have shown only a part of it or nothing.
    CEditT Tapahtumaksi(CEditT tapahtuma, const TapahtumanSyote& alussa) const;

    bool operator==(const TapahtumanSyote&) const = default;

private:
    std::optional<Huomautus> TarkastaPvm() const;
    std::optional<Huomautus> TarkastaKlo(const Database& kanta, const CEditT& tapahtuma) const;
    std::optional<Huomautus> TarkastaKala() const;
    std::optional<Huomautus> TarkastaViehe() const;
};
