#pragma once

// Where windows were left and how wide their grids' columns were, kept between runs in twips. A window is
// known by its object name.

#include "core/Asetukset.h"
#include "platform/Registry.h"

class QWidget;

enum class Paikka { Sijainti, SijaintiJaKoko };

/// A window with no stored place, or one that is off today's screens, is centred. The place is that of the
/// window's frame, which stays on the screen, with the title bar, as far as the screen has room for it.
void PalautaIkkunanPaikka(const Registry& rekisteri, QWidget& ikkuna, Paikka paikka);
void TallennaIkkunanPaikka(Registry& rekisteri, const QWidget& ikkuna, Paikka paikka);

/// Puts the window's frame in the middle of its screen.
void KeskitaRuudulle(QWidget& ikkuna);

/// Gives a window at least the size that its contents need, and moves it wholly onto its screen with its
/// frame, as far as its least size lets it. A window that has grown since it stood at `ennen` keeps the
/// middle that it had there, so that a centred window stays centred. A maximised window is left alone.
void PidaRuudulla(QWidget& ikkuna, const QRect& ennen);
void PidaRuudulla(QWidget& ikkuna);

/// The stored or default width for each caption. `ruudukko` is a window's and a grid's name: "frmTab/GHaku".
QList<int> PalautaSarakeLeveydet(const Registry& rekisteri, const Asetukset& asetukset,
                                 const QString& ruudukko, const QStringList& otsikot);

/// Stores each width under its caption, except those of key columns.
void TallennaSarakeLeveydet(Registry& rekisteri, const QString& ruudukko, const QStringList& otsikot,
                            const QList<int>& leveydet);
