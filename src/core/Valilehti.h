#pragma once

/// The tabs of the browser window. A tab's number is also the context of its help page.
enum class Valilehti { Reissut = 1, Vieheet, Oheistiedot, Tilastot, Haku, Tulostus };

/// The contexts of the other help pages.
constexpr int TiivistyksenOhje = 11;
constexpr int VirheidenOhje = 99;
