#pragma once

#include <QLocalServer>
#include <QLockFile>

/// Keeps the program to one running copy for each user. The lock of a copy that was killed is taken over.
class AinoaKopio : public QObject {
    Q_OBJECT

public:
    /// `hakemisto` is the user's own, and takes the lock and the socket.
    explicit AinoaKopio(const QString& hakemisto);

    /// False when another copy is running; that one is asked to come to the front.
    bool Varaa();

signals:
    /// Another copy was started, and has given way to this one.
    void Kutsuttu();

private:
    QString m_osoite;
    QLockFile m_lukko;
    QLocalServer m_palvelin;
};
