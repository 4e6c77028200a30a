#pragma once

// How a field appears in a report: its caption, its widths and the form of its values. Widths count
// characters.

#include "platform/Value.h"

enum class Tasaus { Vasen, Oikea };

/// What a column's values are, which decides how they are written.
enum class Muoto {
    Teksti,
    Kesto, ///< a text, but one that is read as a number
    Lampotila,
    Ilmanpaine,
    Kosteus,
    Pituus,
    Paino,
    Kappaleet,
    Syonti,
    Tunnit,
    Aloitusaika,
    Kellonaika,
};

struct Sarakemuoto {
    QString otsikko;
    Tasaus tasaus;
    int suurinLeveys;
    int oletusleveys;
    Muoto muoto = Muoto::Teksti;
};

/// The look of a field that has no entry of its own.
Sarakemuoto YleinenSarakemuoto(const QString& kentta, Tasaus tasaus);

Sarakemuoto HaeSarakemuoto(const QString& kentta);

/// The value as its column's format reads it: a text in a number's format, as a statistic keeps its counts,
/// is the number that it writes. Anything else comes back as it is.
Value LuettuArvo(Muoto muoto, const Value& arvo);

/// The value on one line, a number with its unit. Null gives the empty text.
QString MuotoileArvo(Muoto muoto, const Value& arvo);

/// As much of the date and time as `leveys` has room for. An Aloitusaika gives up its time first, and
/// others their date.
QString MuotoileAika(Muoto muoto, DateTime hetki, int leveys);

/// The text padded to `leveys`, or the first `leveys` characters of a longer one.
QString Tasaa(const QString& teksti, int leveys, Tasaus tasaus);

/// A character that takes two QChars counts once.
int Merkkeja(const QString& teksti);

/// The text without the blanks and line breaks at its end.
QString KarsiLoppu(QString teksti);
