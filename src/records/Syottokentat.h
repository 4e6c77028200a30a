#pragma once

// The boxes and labels that the entry dialogs have in common. A logbook may hold values that these boxes
// would not let the user type; they must come through an edit unharmed.

#include <QString>
#include <optional>

class MaskedEdit;
class NotesEdit;
class QLabel;
class QLineEdit;

/// The bold label of a field.
QLabel* KentanOtsikko(const QString& teksti, const QString& vihje = {});

/// Shows the whole name, and lets it grow no longer than it is or than a name may be.
void NaytaNimi(QLineEdit& kentta, const QString& nimi);

/// Shows the number rounded and right-aligned; the box stays blank if it does not fit.
void NaytaLuku(MaskedEdit& kentta, std::optional<double> luku);

/// Nothing for a blank box.
std::optional<double> KentanLuku(const MaskedEdit& kentta);

/// The box txtMuuta for the notes of a catch, a lure or a water.
NotesEdit* LuoMuutaKentta(const QString& vihje = {});
