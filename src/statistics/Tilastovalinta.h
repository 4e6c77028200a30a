#pragma once

// What a statistic is asked for: its kind, the condition and the attribute that form or filter its bars, and
// the criteria. The conditions and attributes differ only in their names and phrases, so each is a row of a
// table.

#include "core/Listat.h"
#include "core/Taulut.h"

#include <array>

enum class Tilastolaji { Syonti = 1, Kalastusajat, OlosuhteidenMukaan, TapahtumienMukaan };

/// How the bins of a condition are made.
enum class Olosuhdelaji { Kellonaika, Viikonpaiva, Kuukausi, Vuosi, KuunVaihe, Oheistieto, Lukuarvo, Kaveri };

/// What names a bin, which the statistic as numbers takes for the caption of its first column.
enum class Tiedontyyppi { Ajankohta = 1, Olosuhde, Ominaisuus };

struct Olosuhde {
    const char* tyyppi; ///< the lookup table, the column of Reissut, or the built-in list
    const char* nimi;   ///< as the user knows it
    Olosuhdelaji laji;
    const char* fraasi;         ///< of the titles of the kinds 1 to 3: "eri kellonaikoina"
    const char* ehtofraasi;     ///< of the title of kind 4, before the chosen value
    Taulu taulu = Taulu::Kalat; ///< of a lookup condition or of the companions

    Tiedontyyppi TiedonTyyppi() const
    {
        return laji < Olosuhdelaji::Oheistieto ? Tiedontyyppi::Ajankohta : Tiedontyyppi::Olosuhde;
    }
};

struct Ominaisuus {
    Taulu taulu;
    const char* nimi;
    const char* fraasi;    ///< of the title of kind 3: "kalastustapana"
    const char* erifraasi; ///< of the title of kind 4: "eri kalastustavoilla"
    bool vieheen;          ///< an attribute of the catch's lure, not of the catch
};

// clang-format off
/// The conditions, numbered from 1 as the options of the statistics tab.
inline constexpr std::array<Olosuhde, 14> Olosuhteet = {{
    {"Hour",        "Kellonaika",      Olosuhdelaji::Kellonaika,  "eri kellonaikoina",       "kellonaika on ollut "},
    {"Weekday",     "Viikonpäivä",     Olosuhdelaji::Viikonpaiva, "eri viikonpäivinä",       "viikonpäivä on ollut "},
    {"Month",       "Kuukausi",        Olosuhdelaji::Kuukausi,    "eri kuukausina",          "kuukausi on ollut "},
    {"Year",        "Vuosi",           Olosuhdelaji::Vuosi,       "eri vuosina",             ""},
    {"KuunVaiheet", "Kuun vaihe",      Olosuhdelaji::KuunVaihe,   "kuun eri vaiheissa",      "on ollut "},
    {"Saatilat",    "Säätila",         Olosuhdelaji::Oheistieto,  "eri säätiloissa",         "säätila on ollut ",         Taulu::Saatilat},
    {"IlmanLT",     "Ilman lämpötila", Olosuhdelaji::Lukuarvo,    "eri ilman lämpötiloissa", "ilman lämpötila on ollut "},
    {"VedenLT",     "Veden lämpötila", Olosuhdelaji::Lukuarvo,    "eri veden lämpötiloissa", "veden lämpötila on ollut "},
    {"TSuunnat",    "Tuulen suunta",   Olosuhdelaji::Oheistieto,  "eri tuulen suunnissa",    "tuulen suunta on ollut ",   Taulu::TSuunnat},
    {"TNopeudet",   "Tuulen nopeus",   Olosuhdelaji::Oheistieto,  "eri tuulen nopeuksissa",  "tuulen nopeus on ollut ",   Taulu::TNopeudet},
    {"IPaine",      "Ilmanpaine",      Olosuhdelaji::Lukuarvo,    "eri ilmanpaineissa",      "ilmanpaine on ollut "},
    {"IKosteus",    "Ilman kosteus",   Olosuhdelaji::Lukuarvo,    "eri ilman kosteuksissa",  "ilman kosteus on ollut "},
    {"Vesistot",    "Vesistö",         Olosuhdelaji::Oheistieto,  "eri vesistöillä",         "vesistönä on ollut ",       Taulu::Vesistot},
    {"Kaverit",     "Kaveri",          Olosuhdelaji::Kaveri,      "eri kaverien kanssa",     "kaverina on ollut ",        Taulu::Kaverit},
}};

/// The attributes, numbered from 1 likewise.
inline constexpr std::array<Ominaisuus, 8> Ominaisuudet = {{
    {Taulu::Kalastustavat,  "Kalastustapa",  "kalastustapana",       "eri kalastustavoilla",      false},
    {Taulu::SiimanPituudet, "Siiman pituus", "siiman pituutena",     "siiman eri pituuksilla",    false},
    {Taulu::Ottisyvyydet,   "Ottisyvyys",    "ottisyvyytenä",        "eri ottisyvyyksillä",       false},
    {Taulu::VedenSyvyydet,  "Veden syvyys",  "veden syvyytenä",      "veden eri syvyyksillä",     false},
    {Taulu::Mallit,         "Malli",         "vieheen mallina",      "vieheen eri malleille",     true},
    {Taulu::Varitykset,     "Väritys",       "vieheen värityksenä",  "vieheen eri värityksillä",  true},
    {Taulu::Savyt,          "Sävy",          "vieheen sävynä",       "vieheen eri sävyillä",      true},
    {Taulu::Valmistajat,    "Valmistaja",    "vieheen valmistajana", "vieheen eri valmistajilla", true},
}};
// clang-format on

/// A statistic asked for. A condition or attribute of 0 is none.
struct Tilastovalinta {
    Tilastolaji laji = Tilastolaji::Kalastusajat;
    int olosuhde = 1;
    int ominaisuus = 0;

    /// Kind 4 counts the catches made while the condition had this value, an entry of its list.
    std::optional<Listarivi> olosuhteenArvo;

    /// Kind 3 counts the catches whose attribute has this value.
    std::optional<Listarivi> ominaisuudenArvo;

    // The criteria; 0 stands for all.
    int vuosi = 0;
    int vesisto = 0;
    int kala = 0;

    bool vapojenMukaan = true; ///< rates are per rod-hour

    const Olosuhde* OlosuhdeRivi() const
    {
        return olosuhde >= 1 && olosuhde <= 14 ? &Olosuhteet[olosuhde - 1] : nullptr;
    }
    const Ominaisuus* OminaisuusRivi() const
    {
        return ominaisuus >= 1 && ominaisuus <= 8 ? &Ominaisuudet[ominaisuus - 1] : nullptr;
    }
};

/// The name of the kind, which also decides the chart's colour and axis: "Ottiajat" for kind 1.
QString TilastonNimi(Tilastolaji laji);

/// The values that the condition's picker offers in kind 4: hour spans, weekdays, readings and names.
Lista OlosuhteenArvot(const Database& kanta, const Olosuhde& olosuhde);
