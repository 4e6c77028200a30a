/*
 * Builds a grid's popup menu from four commands and ties it to the grid's signals, so that a
 * double click or a key runs the same function as the menu item. The grid owns the menu.
 */
#include "browser/Ponnahdusvalikko.h"

#include "browser/CGrid.h"

Ponnahdusvalikko::Ponnahdusvalikko(Yhteiset& yhteiset, CGrid& ruudukko, const QString& kohde,
                                   const Komento& lisaa, const Komento& muokkaa, const Komento& poista,
                                   const QString& muunNimi, const Komento& muu)
    : QMenu(&ruudukko)
{
    // The name is the prefix of the items' names: "Reissu" gives the menu "PUPReissu" and its
    // first item "PUPReissuLisaa".
    setObjectName("PUP" + kohde);

    const auto kohta = [&](const QString& nimi, const Komento& komento) {
        QAction* toiminto = addAction(komento.teksti);
        toiminto->setObjectName(objectName() + nimi);
        yhteiset.Kytke(toiminto, &QAction::triggered, this, komento.suorita);
        return toiminto;
    };
    Lisaa = kohta("Lisaa", lisaa);
    addSeparator();
    Muokkaa = kohta("Muokkaa", muokkaa);
    Poista = kohta("Poista", poista);
    addSeparator();
    Muu = kohta(muunNimi, muu);

    connect(&ruudukko, &CGrid::ValikkoPyydetty, this, [this](const QPoint& paikka) { popup(paikka); });
    yhteiset.Kytke(&ruudukko, &CGrid::Avattu, this, muokkaa.suorita);
    yhteiset.Kytke(&ruudukko, &CGrid::PoistoPyydetty, this, poista.suorita);
}
