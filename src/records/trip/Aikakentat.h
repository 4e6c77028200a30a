#pragma once

#include "platform/MaskedEdit.h"
#include "records/trip/Aikasyote.h"

class QGridLayout;

/// The four boxes that a trip's or a break's span is typed in. The layout that they are put in owns them.
struct Aikakentat {
    Aikakentat();

    /// As the first two rows of the grid, each with its label and in the first three columns.
    void Asettele(QGridLayout& ruudukko, QWidget* alunOtsikko, QWidget* lopunOtsikko) const;

    QWidgetList Kaikki() const { return {aloitusPvm, aloitusAika, lopetusPvm, lopetusAika}; }

    void Nayta(const Aikasyote& syote) const;
    Aikasyote Lue() const;

    /// The checks of leaving a box, which a blank box passes. A date box first takes its completed text, and
    /// a start date that passes is copied to a blank end date.
    QStringList TarkastaAloitusPvm(const QString& taydennetty) const;
    QStringList TarkastaLopetusPvm(const QString& taydennetty) const;
    static QStringList TarkastaAika(const MaskedEdit* kentta);

    MaskedEdit* const aloitusPvm;
    MaskedEdit* const aloitusAika;
    MaskedEdit* const lopetusPvm;
    MaskedEdit* const lopetusAika;
};
