#pragma once

#include "core/Taulut.h"
#include "platform/Database.h"

#include <optional>

/// One lure. `CVieheet{}` is a new one.
struct CVieheet {
    int VieheID = 0; ///< 0 until the lure is stored
    QString VieheenNimi;
    int MalliID = 0;
    int SavyID = 0;
    int VaritysID = 0;
    int ValmistajaID = 0;
    std::optional<double> Pituus; ///< cm
    std::optional<double> Paino;  ///< g
    bool Kaytossa = true;
    QString Muuta;

    /// Throws Error::NotFound when there is no such lure.
    static CVieheet Lue(const Database& kanta, int id);

    /// Every lure by name: VieheID, VieheenNimi, Malli, Savy, Varitys, Valmistaja, Pituus, VPaino,
    /// FixKaytossa, SuurinKala, Kaloja, Muuta.
    static Result HaeVieheet(const Database& kanta);

    static int MontakoKaytossa(const Database& kanta);

    /// Throws Error::StillReferenced when fish have been caught with the lure.
    static void Poista(Database& kanta, int id);

    bool Muokkaus() const { return VieheID != 0; }

    /// What a lure cannot do without: the message that asks for it, and the table of its values. For the
    /// name, that is Taulu::Vieheet.
    struct Puute {
        QString viesti;
        Taulu kentta;
    };

    /// The first thing that the lure lacks.
    std::optional<Puute> Tarkasta() const;

    /// Adds the lure and takes its ID, or rewrites its row. False when that row is gone.
    [[nodiscard]] bool LisaaVieheKantaan(Database& kanta);

    bool operator==(const CVieheet&) const = default;
};
