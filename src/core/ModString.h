#pragma once

// Shaping texts, and the names by which the user knows fields and tables.

#include <QString>

/// The line break of stored notes and text files.
constexpr const char* Rivinvaihto = "\r\n";

/// A whole number right-aligned in `leveys` characters, as a masked box takes it.
QString TasaaLukuOikealle(qint64 luku, int leveys);

/// At most the first `pituus` places of the text, without half of a character that takes two.
QString Katkaise(const QString& teksti, int pituus);

/// If the text holds a CR LF, every CR and LF becomes a blank.
QString PoistaRivinvaihdot(QString teksti);

/// Breaks the text at blanks into lines of about `leveys` characters, and adds the breaks made to `laskuri`.
QString RivitaTeksti(QString teksti, int leveys, int& laskuri);

enum class Nimilaji { Kentta, Taulu };

/// "Sävy" for the field Savy, "Sävyt" for the table Savyt. Other names come back as they are.
QString NaytettavaNimi(const QString& nimi, Nimilaji laji = Nimilaji::Kentta);
