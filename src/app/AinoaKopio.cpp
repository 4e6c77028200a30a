#include "app/AinoaKopio.h"

#include <QDir>
#include <QLocalSocket>

AinoaKopio::AinoaKopio(const QString& hakemisto)
    : m_osoite(QDir(hakemisto).filePath("tarvelo.socket")), m_lukko(QDir(hakemisto).filePath("tarvelo.lock"))
{
    m_lukko.setStaleLockTime(0); // a lock holds for as long as its process lives
    connect(&m_palvelin, &QLocalServer::newConnection, this, [this] {
        delete m_palvelin.nextPendingConnection();
        emit Kutsuttu();
    });
}

bool AinoaKopio::Varaa()
{
    if (m_lukko.tryLock(0)) {
        QLocalServer::removeServer(m_osoite);
        m_palvelin.listen(m_osoite);
        return true;
    }
    // A folder that takes no lock at all is no reason to keep the user from the logbook.
    if (m_lukko.error() != QLockFile::LockFailedError)
        return true;

    QLocalSocket yhteys;
    yhteys.connectToServer(m_osoite);
    yhteys.waitForConnected(1000);
    return false;
}
