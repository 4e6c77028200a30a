#pragma once

#include "core/Yhteiset.h"

#include <QMenu>

class CGrid;

/// The popup menu of a grid's selected row, with the commands that every such menu has: add, edit, delete and
/// one more. The edit and delete commands also answer the grid's double click, Enter and Delete.
class Ponnahdusvalikko : public QMenu {
public:
    struct Komento {
        QString teksti;
        std::function<void()> suorita;
    };

    /// The menu is named "PUP" and `kohde`, and its items "Lisaa", "Muokkaa", "Poista" and `muunNimi` after
    /// that.
    Ponnahdusvalikko(Yhteiset& yhteiset, CGrid& ruudukko, const QString& kohde, const Komento& lisaa,
                     const Komento& muokkaa, const Komento& poista, const QString& muunNimi,
                     const Komento& muu);

    QAction* Lisaa;
    QAction* Muokkaa;
    QAction* Poista;
    QAction* Muu;
};
