/*
 * Paints one picture fitted to the frame and turns mouse and keys into two signals. Without a
 * picture the inside stays bare. The scaled copy is made at painting and kept until the picture or
 * the size changes.
 */
#include "records/picture/Kuvaruutu.h"

#include "platform/Controls.h"

#include <QKeyEvent>
#include <QPainter>

void Kuvaruutu::AsetaKuva(std::optional<QImage> kuva)
{
    m_kuva = std::move(kuva);
    // The copy is reused by size alone, so a new picture of the same size would otherwise show as
    // the old one.
    m_sovitettu = {};
    update();
}

void Kuvaruutu::Korosta(bool korostettu)
{
    m_korostettu = korostettu;
    update();
}

void Kuvaruutu::paintEvent(QPaintEvent* tapahtuma)
{
    QFrame::paintEvent(tapahtuma);
    QPainter piirtaja(this);
    if (m_kuva && m_kuva->isNull())
        piirtaja.drawText(contentsRect(), Qt::AlignCenter, "?");
    else if (m_kuva)
        PiirraKuva(piirtaja);

    if (m_korostettu) {
        piirtaja.setPen(QPen(palette().highlight(), 4));
        piirtaja.drawRect(rect());
    }
    // The focus is dotted, in a colour that shows on the frame of the chosen picture too.
    if (hasFocus()) {
        piirtaja.setPen(
            QPen(m_korostettu ? palette().highlightedText() : palette().highlight(), 4, Qt::DotLine));
        piirtaja.drawRect(rect());
    }
}

void Kuvaruutu::PiirraKuva(QPainter& piirtaja)
{
    const qreal tiheys = devicePixelRatio();
    // Scaled in device pixels for sharpness: at ratio 2, a 192x128 picture in a 40x30 area becomes
    // 80x53 and is drawn in 40x27.
    const QSize koko = m_kuva->size().scaled(contentsRect().size() * tiheys, Qt::KeepAspectRatio);
    if (m_sovitettu.size() != koko)
        m_sovitettu =
            QPixmap::fromImage(m_kuva->scaled(koko, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    QRect alue({}, koko / tiheys);
    alue.moveCenter(contentsRect().center());
    piirtaja.drawPixmap(alue, m_sovitettu);
}

void Kuvaruutu::mousePressEvent(QMouseEvent* hiiri)
{
    if (hiiri->button() == Qt::LeftButton)
        emit Napsautettu();
    hiiri->ignore(); // the window hears of the press too
}

void Kuvaruutu::mouseDoubleClickEvent(QMouseEvent* hiiri)
{
    // The first press has already sent Napsautettu. The base class would call mousePressEvent and
    // send it again.
    if (hiiri->button() == Qt::LeftButton)
        emit Avattu();
}

void Kuvaruutu::keyPressEvent(QKeyEvent* nappain)
{
    if (nappain->key() != Qt::Key_Space && !isEnter(*nappain))
        return QFrame::keyPressEvent(nappain);
    emit Napsautettu();
    emit Avattu();
}
