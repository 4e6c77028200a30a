#pragma once

#include "platform/Database.h"
#include "upgrade/KannanLaji.h"
#include "upgrade/Tilailmoitus.h"

/// Turns a closed logbook file of the old tables, or a Jet file of the current ones, into a current logbook
/// under the same name. The file may be someone's only copy: the new logbook is built beside it and takes its
/// place in one step, so that until then nothing, not even a kill, can harm it.
class Paivitys {
public:
    /// `pohja` is the template; the transfer file goes to `tyohakemisto`, which ends in a separator.
    Paivitys(
        const QString& polku, KannanLaji laji, QString pohja, const QString& tyohakemisto,
        Tilailmoitus tila = [](const QString&) {});

    /// The first step: copies the file to its name with ".old". If it throws, nothing has changed.
    void TeeVarakopio() const;

    /// The second step. If it throws, the file is as it was and the backup is gone.
    void Paivita() const;

private:
    void RakennaUusiKanta() const;
    void Vie() const;
    void Tuo(Database& uusi) const;
    Database LueJet(const QStringList& taulut) const;

    QString m_paivitettavaKanta;
    KannanLaji m_laji;
    QString m_pohja;
    QString m_siirtoTiedosto;
    QString m_varakopio;
    QString m_uusiKanta;
    Tilailmoitus m_tila;
};
