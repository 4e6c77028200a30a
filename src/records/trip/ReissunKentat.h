#pragma once

#include "platform/ComboBox.h"
#include "platform/NotesEdit.h"
#include "records/trip/Aikakentat.h"
#include "records/trip/ReissunTarkastus.h"

/// The boxes and drop-down lists that a trip is entered in. The layout that they are put in owns them.
struct ReissunKentat {
    ReissunKentat();

    /// Reads the entries of the lists from the logbook too.
    void Nayta(const Database& kanta, const ReissunSyote& syote) const;
    ReissunSyote Lue() const;

    QWidget* Kentta(ReissunKentta kentta) const;

    /// All but the notes, in the order they are filled in.
    QWidgetList Yksiriviset() const;

    const Aikakentat ajat;
    ComboBox* const vesisto;
    ComboBox* const saatila;
    MaskedEdit* const ilmanLT;
    MaskedEdit* const vedenLT;
    MaskedEdit* const paine;
    MaskedEdit* const kosteus;
    ComboBox* const tuulenSuunta;
    ComboBox* const tuulenNopeus;
    MaskedEdit* const vapamaara;
    NotesEdit* const muuta;
};
