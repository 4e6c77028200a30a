#pragma once

// Guards on what the entry dialogs let into a logbook.

#include "platform/Database.h"

class Dialogs;
class QWidget;

/// The length of the notes of a catch, a lure or a water.
constexpr int MuutaPituus = 255;

/// The length of the notes of a trip.
constexpr int MuistionPituus = 32000;

/// Makes the box ignore typed quotation marks and apostrophes.
void EstaLainausmerkit(QWidget& kentta);

enum class MuutaKentta { Teksti, Muistio };

/// The notes to store. If they are too long for their column, tells the user and cuts them.
QString RajaaMuutaKentta(Dialogs& dialogit, const QString& teksti, MuutaKentta kentta);

enum class Aikavali { Reissu, Tauko };

/// Whether the timed catches of trip `avain` fit: all within a trip's span, which its end is no part of, or
/// none within a break, which its start is no part of.
bool TarkistaTapahtumienAjat(const Database& kanta, DateTime alku, DateTime loppu, int avain, Aikavali vali);
