#pragma once

// The boxes and labels that the entry dialogs have in common. A logbook may hold values that these boxes
// would not let the user type; they must come through an edit unharmed.

#include <QWidget>
#include <optional>

class Dialogs;
class MaskedEdit;
class NotesEdit;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;

/// The bold label of a field.
QLabel* KentanOtsikko(const QString& teksti, const QString& vihje = {});

/// Shows the whole name, and lets it grow no longer than it is or than a name may be.
void NaytaNimi(QLineEdit& kentta, const QString& nimi);

/// Selects the entry with the ID; nothing for 0, or for an ID that is not listed.
void NaytaValinta(QComboBox& lista, int id);

/// Shows the number rounded and right-aligned; the box stays blank if it does not fit.
void NaytaLuku(MaskedEdit& kentta, std::optional<double> luku);

/// Nothing for a blank box.
std::optional<double> KentanLuku(const MaskedEdit& kentta);

/// The box txtMuuta for the notes of a catch, a lure or a water.
NotesEdit* LuoMuutaKentta(const QString& vihje = {});

/// The notes to store in place of `ennen`. Changed notes that are too long are cut, with a message.
QString TallennettavaMuuta(Dialogs& dialogit, const NotesEdit& kentta, const QString& ennen);

/// A check box with its bold caption on its left.
QCheckBox* LuoValintaruutu(const QString& nimi, const QString& teksti, const QString& vihje);

/// The controls side by side from the left. A null among them takes the spare room, else it is at the end.
QLayout* Rinnakkain(const QWidgetList& kentat);

/// Adds a row to a grid of three columns: labels, fields, and the buttons beside them.
void LisaaKenttarivi(QGridLayout& ruudukko, QLabel* otsikko, QWidget* kentta, QWidget* nappi = nullptr);
void LisaaKenttarivi(QGridLayout& ruudukko, QLabel* otsikko, QLayout* kentat);

/// Adds the notes under their label, as wide as the grid.
void LisaaMuutaKentta(QGridLayout& ruudukko, QLabel* otsikko, NotesEdit* kentta);

/// The strip of equally wide buttons that ends a dialog.
QLayout* Nappirivi(const QWidgetList& napit);

/// Gives the window its title, and widens `sisalto`, which spans the window's layout, so that the title bar
/// can show the title whole, or `tilaa` when that is longer. The title bar's font is the desktop's own, so
/// the room is reckoned generously from the window's font.
void AsetaOtsikko(QWidget& ikkuna, QWidget& sisalto, const QString& otsikko, const QString& tilaa = {});
