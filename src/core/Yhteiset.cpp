/*
 * Checks on the disk for the template of new logbooks; a folder of that name counts as missing.
 */
#include "core/Yhteiset.h"

#include <QFileInfo>

bool Yhteiset::TarkistaPohja() const
{
    if (QFileInfo(Pohja()).isFile())
        return true;
    dialogit.tell("Tiedostoa '" + Pohja() + "' ei löydy!\n" +
                  "Tyhja.adb-tiedosto täytyy löytyä ohjelman kanssa samasta\n"
                  "hakemistosta, muuten uutta tietokantaa ei voida luoda.");
    return false;
}
