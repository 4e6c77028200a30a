#pragma once

#include "core/Yhteiset.h"

#include <QObject>

/// Opens, creates and closes logbooks, with the questions and messages that go with it. Its signals tell the
/// main window when to take the browser down and when to put it up.
class Kantakomennot : public QObject {
    Q_OBJECT

public:
    /// `ikkuna` owns the upgrade dialog.
    Kantakomennot(Yhteiset& yhteiset, QWidget* ikkuna);

    /// Opens the logbook of the last run if it can. Says nothing of a file that is no logbook, and gives what
    /// else kept it from opening, to be told once the main window is up.
    QString AvaaEdellinenKanta();

    /// Asks for a file until one opens or the user gives up.
    void AvaaKanta();

    void LuoUusiKanta();

    /// The close command: the next run opens nothing either.
    void SuljeKanta();

    /// Opens a file that is known to be a logbook.
    void OtaKayttoon(const QString& polku);

    /// Leaves the program without a logbook.
    void SuljeKaikki();

signals:
    void Avattu();

    /// The logbook is about to close, and can still be read.
    void Sulkeutuu();

private:
    enum class Tarkistus { Kelpaa, EiKelpaa, Kirjoitussuojattu, Paivittamatta };

    QString ValitseKanta();
    QString ValitseUusiNimi();
    /// Throws what kept the file from being read when that is not the file's fault.
    Tarkistus TarkistaKanta(const QString& polku);
    void Avaa(const QString& polku);

    Yhteiset& m_yhteiset;
    QWidget* m_ikkuna;
};
