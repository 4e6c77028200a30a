#pragma once

#include "core/Lomake.h"
#include "core/Taulut.h"

class ComboBox;

/// The base of the trip, catch and lure dialogs, which can add a lookup value without being left.
class Syottolomake : public Lomake {
    Q_OBJECT

signals:
    void OheistietoTallennettu();

protected:
    using Lomake::Lomake;

    /// Opens the lookup dialog for a new value. Gives its ID, or 0 when the user cancels.
    int LisaaOheistieto(Taulu taulu);

    /// Likewise; a value that was added is then selected in `lista`, which takes the focus.
    void LisaaOheistietoListaan(ComboBox& lista, Taulu taulu);
};
