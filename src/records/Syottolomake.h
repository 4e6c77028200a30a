#pragma once

#include "core/Lomake.h"
#include "core/Taulut.h"

class ComboBox;
class QGridLayout;

/// A list of a lookup table's values with its label, and the button that adds a value to it.
struct Listakentta {
    Taulu taulu;
    const char* nimi;
    const char* otsikko;
    const char* vihje;
    const char* napinNimi;
    const char* napinTeksti;
    const char* napinVihje;
    const char* otsikonVihje = "";
};

/// The base of the trip, catch and lure dialogs, which can add a lookup value without being left.
class Syottolomake : public Lomake {
    Q_OBJECT

public:
    /// Closes the dialog and gives the focus back to the window that opened it.
    void done(int tulos) override;

signals:
    void OheistietoTallennettu();

protected:
    using Lomake::Lomake;

    /// Opens the lookup dialog for a new value. Gives its ID, or 0 when the user cancels.
    int LisaaOheistieto(Taulu taulu);

    /// Likewise; a value that was added is then selected in `lista`, which takes the focus.
    void LisaaOheistietoListaan(ComboBox& lista, Taulu taulu);

    /// Adds the label, the list and the button as a new row of three columns, and gives the list.
    ComboBox* LisaaListakentta(QGridLayout& ruudukko, const Listakentta& kentta);

    /// The controls with these object names.
    QWidgetList Kentat(const QStringList& nimet) const;

    /// Closes the dialog, but with changes asks first. Yes leaves the rest to `tallenna`.
    void SuljeKysyen(bool muutettu, const std::function<void()>& tallenna);
};
