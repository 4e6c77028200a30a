#include "upgrade/Paivitys.h"

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Jet.h"
#include "upgrade/Kopiointi.h"
#include "upgrade/Tuonti.h"
#include "upgrade/Vienti.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <sqlite3.h>

namespace {

QString VarakopionNimi(const QString& polku)
{
    const QFileInfo kanta(polku);
    QString nimi = kanta.dir().filePath(kanta.completeBaseName() + ".old");
    // A link would lead the copy to another folder, or onto the logbook itself.
    while (QFileInfo(nimi).isSymLink() || (kanta.exists() && QFileInfo(nimi) == kanta))
        nimi += ".old";
    return nimi;
}

} // namespace

Paivitys::Paivitys(const QString& polku, KannanLaji laji, QString pohja, const QString& tyohakemisto,
                   Tilailmoitus tila)
    : m_paivitettavaKanta(polku),
      m_laji(laji),
      m_pohja(std::move(pohja)),
      m_siirtoTiedosto(tyohakemisto + "Siirto.txt"),
      m_varakopio(VarakopionNimi(polku)),
      m_uusiKanta(polku + ".kesken"),
      m_tila(std::move(tila))
{
}

void Paivitys::TeeVarakopio() const
{
    copyDatabaseFile(m_paivitettavaKanta, m_varakopio);
    // A private logbook gets a private backup.
    QFile::setPermissions(m_varakopio, QFile::permissions(m_paivitettavaKanta) | QFile::WriteOwner);
}

void Paivitys::Paivita() const
{
    const auto siivous = qScopeGuard([this] { removeDatabaseFile(m_uusiKanta); });
    try {
        RakennaUusiKanta();
        copyDatabaseFile(m_uusiKanta, m_paivitettavaKanta);
    } catch (...) {
        // If the failure was that the file has gone, the backup is all that is left.
        if (QFile::exists(m_paivitettavaKanta))
            QFile::remove(m_varakopio);
        throw;
    }
}

void Paivitys::RakennaUusiKanta() const
{
    removeDatabaseFile(m_uusiKanta); // left by a run that was killed
    copyDatabaseFile(m_pohja, m_uusiKanta);
    Database uusi(m_uusiKanta);
    if (m_laji == KannanLaji::Vanha) {
        Vie();
        Tuo(uusi);
    } else {
        KopioiTaulut(LueJet(KopioitavatTaulut()), uusi, m_tila);
    }
}

void Paivitys::Vie() const
{
    const Database vanha = isJetFile(m_paivitettavaKanta)
                               ? LueJet(VietavatTaulut())
                               : Database(m_paivitettavaKanta, Database::Access::ReadOnly);
    writeFile(m_siirtoTiedosto, [&](QIODevice& tiedosto) { SiirraTiedot(vanha, tiedosto, m_tila); });
}

void Paivitys::Tuo(Database& uusi) const
{
    QFile tiedosto(m_siirtoTiedosto);
    if (!tiedosto.open(QIODevice::ReadOnly))
        throw Error(SQLITE_CANTOPEN);
    Luetiedostoa(tiedosto, uusi, m_tila);
    if (tiedosto.error() != QFile::NoError)
        throw Error(SQLITE_IOERR);
}

Database Paivitys::LueJet(const QStringList& taulut) const
{
    return loadJetFile(m_paivitettavaKanta, taulut, [this] { m_tila({}); });
}
