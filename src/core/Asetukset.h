#pragma once

#include "platform/Colors.h"

#include <QString>
#include <array>

class Registry;

/// The columns that a lure's display name can be made of.
inline constexpr std::array VieheenNimenKentat = {"VieheenNimi", "Varitys", "Savy", "Valmistaja", "Pituus"};

/// The font sizes that a report can have, in points.
inline constexpr std::array RaportinFontit = {7.5, 8.0, 9.0, 10.0};

constexpr int SuurinSarakevali = 6;

/// The program's settings with their defaults. They are read at start-up and written at shutdown.
struct Asetukset {
    /// The grids whose colours TekstiVarit holds.
    enum Ruudukko { Reissut, Tietueet, Vieheet, Oheistiedot };

    QString Oletuskala;        ///< the default species' name, empty for none
    QString EdellinenKanta;    ///< the logbook to open at start-up
    bool VapojenMukaan = true; ///< catch rates are per rod
    int Sarakevali = 2;        ///< blanks between a report's columns
    double RaporttiFontti = 8;
    bool NappienTekstit = true; ///< the toolbar shows its captions

    /// The parts of a lure's display name, each one of VieheenNimenKentat; the last two may be empty.
    std::array<QString, 3> VieheenNimeen = {"VieheenNimi"};
    QString Valimerkki; ///< what stands between those parts

    std::array<qint32, 4> TekstiVarit = {0x006300C6, 0x00A00000, 0x00003C01, WindowTextColor};
    QString ViimeisinHakemisto; ///< the folder of the last file dialog
    QString NaytettavatKentat;  ///< "1" or "0" for each field box of the search tab

    bool operator==(const Asetukset&) const = default;
};

/// A value that is missing, unreadable or out of range takes its default.
Asetukset LueAsetukset(const Registry& rekisteri);

void TallennaAsetukset(Registry& rekisteri, const Asetukset& asetukset);
