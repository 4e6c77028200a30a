#pragma once

// What the user asks of the search tab, as one plain value.

#include "core/Listat.h"

#include <set>

enum class Hakutapa { KaikkiTiedot, Vieheet, Reissut };

/// The fields that a search can show: first those of a trip, and from Kellonaika on those of a catch.
enum class Hakukentta {
    Aloitusaika,
    Lopetusaika,
    Vesisto,
    Saatila,
    IlmanLT,
    VedenLT,
    Ilmanpaine,
    IlmanKosteus,
    TuulenSuunta,
    TuulenNopeus,
    Vapamaara,
    Kaverit,
    Kellonaika,
    Kala,
    Viehe,
    Paino,
    Pituus,
    Otettu,
    Koordinaatit,
};

/// Only fish over or under a weight. One of just that weight is neither.
struct Painoraja {
    bool yli;
    int grammaa;
};

/// A weight as the list of limits shows it, right-aligned in eight characters.
QString PainoTekstiksi(int grammaa);

/// A criterion is an entry of its list, and narrows nothing while its ID is 0. Each kind of search heeds only
/// the members that bear on it.
struct Hakuehdot {
    Hakutapa tapa = Hakutapa::KaikkiTiedot;

    Listarivi vuosi;
    Listarivi vesisto;
    Listarivi saatila;
    Listarivi kaveri; ///< YksinID asks for the trips without companions
    Listarivi kala;
    Listarivi viehe;
    std::optional<Painoraja> paino;

    bool painoina = false; ///< lures are ranked by the weight of their catches, not by their number
    std::set<Hakukentta> kentat;
};

/// Whether the user can choose to show or leave out the field in this kind of search.
bool OnkoValittavissa(Hakutapa tapa, Hakukentta kentta);

/// The status text of a search that found `riveja` rows.
QString HaunTilateksti(const Hakuehdot& ehdot, int riveja);
