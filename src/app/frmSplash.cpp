/*
 * Paints the start-up picture in a frameless window and holds the caller in a nested event loop
 * until the picture has been up long enough or the user has clicked or pressed a key.
 */
#include "app/frmSplash.h"

#include "core/Tuote.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

// A window of the kind Qt::SplashScreen would get no keys, and would cover the upgrade dialog.
frmSplash::frmSplash() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName("frmSplash");
    setFixedSize(toPixels(6750), toPixels(5055));
    move(screen()->geometry().center() - rect().center());
    show();
    activateWindow();
    m_esilla.start();
}

void frmSplash::Odota(std::chrono::milliseconds aika)
{
    // Time already spent since the constructor counts: after 1500 ms of loading, a wait of 4000 ms
    // sleeps only 2500.
    const auto jaljella = aika - std::chrono::milliseconds(m_esilla.elapsed());
    if (m_painettu || jaljella.count() <= 0)
        return;
    QTimer::singleShot(jaljella, &m_odotus, &QEventLoop::quit);
    m_odotus.exec();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter piirto(this);
    QSvgRenderer(QString(":/splash.svg")).render(&piirto, rect());

    piirto.setPen(QColor(0x24566F));
    piirto.setFont(designFont(36, QFont::Bold));
    piirto.drawText(toPixels(480), toPixels(1140), Tuote::Nimi);
    piirto.setFont(designFont(12));
    piirto.drawText(toPixels(510), toPixels(1530), "Kalastajan päiväkirja");
}

void frmSplash::Painallus()
{
    // quit() does nothing to a loop that is not running, so the flag remembers a press made before
    // Odota().
    m_painettu = true;
    m_odotus.quit();
}
