#pragma once

// The entries of the program's lists, and putting them into drop-down lists.

#include "core/Taulut.h"

class QComboBox;

/// One entry of a list. Its ID is a table row's ID, or the year, month, weekday or other value it stands for.
struct Listarivi {
    QString nimi;
    int id = 0;

    bool operator==(const Listarivi&) const = default;
};

using Lista = QList<Listarivi>;

/// The ID of the entry "Yksin" among the companions. "Kaikki" and the empty entry have 0.
constexpr int YksinID = -1;

/// A lookup table's values in the table's own order.
Lista HaeLista(const Database& kanta, Taulu taulu);

/// "Yksin" and the companions; nothing when there are no companions.
Lista HaeKaveritJaYksin(const Database& kanta);

enum class Viehevalinta { Kaytossa, Kaikki };

/// Lures by their display names.
Lista HaeViehelista(const Database& kanta, const Asetukset& asetukset, Viehevalinta valinta);

/// The years in which trips start, newest first.
Lista HaeVuodet(const Database& kanta);

/// The distinct values of the trips' column IlmanLT, VedenLT, IPaine or IKosteus (in whole per cent).
Lista HaeSaaArvot(const Database& kanta, const QString& sarake);

/// Such a whole value as lists show it: +5, 1013 mbar, 55%.
QString SaaArvoTekstiksi(const QString& sarake, int arvo);

/// "Kaikki" with the ID 0, then "00-02" to "22-24" with 1 to 12.
Lista Tunnit();

/// These three number their entries from 1.
Lista Viikonpaivat();
Lista Kuukaudet();
Lista KuunVaiheet();

/// What a filled list begins with, unless it has no other entries.
enum class Alkurivi { Ei, Tyhja, Kaikki };

/// Replaces the entries of `lista`, and selects the one with the ID `valittava`. With 0, or an ID that is not
/// listed, it selects "Kaikki" if the list begins with that, and otherwise nothing.
void TaytaLista(QComboBox& lista, const Lista& rivit, int valittava = 0, Alkurivi alkurivi = Alkurivi::Ei);

/// Selects the first entry with the ID. Without one it changes nothing and gives false.
bool ValitseListasta(QComboBox& lista, int id);
