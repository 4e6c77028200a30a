#pragma once

#include "core/Asetukset.h"
#include "core/PaneeliTekstit.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Guard.h"
#include "platform/Registry.h"

/// What the whole run shares. The application owns the one instance and hands it down to its windows; code
/// without widgets takes only the members that it needs.
struct Yhteiset {
    Dialogs& dialogit;
    Registry& rekisteri;
    QString ohjelmanHakemisto; ///< holds the template and the help file; ends in a separator
    QString tyohakemisto;      ///< takes the working files; ends in a separator

    Database Tietokanta;
    QString KannanNimi; ///< the path of the open logbook, empty when there is none
    Asetukset asetukset;
    PaneeliTekstit paneeliTekstit;
    bool PienetFontit = true; ///< the screen has 96 logical pixels to an inch

    /// In twips.
    int GridRivinKorkeus() const { return PienetFontit ? 204 : 200; }

    /// The template of a new logbook.
    QString Pohja() const { return ohjelmanHakemisto + "Tyhja.adb"; }

    /// Whether the template is there; if it is not, tells the user.
    bool TarkistaPohja() const;

    /// Connects a handler through the guard, which shows its failure to the user.
    template <class Sender, class Signal, class Receiver, class Slot>
    void Kytke(const Sender* lahettaja, Signal signaali, Receiver* vastaanottaja, Slot kasittelija,
               Qt::ConnectionType tapa = Qt::AutoConnection) const
    {
        connectGuarded(dialogit, lahettaja, signaali, vastaanottaja, kasittelija, tapa);
    }
};
