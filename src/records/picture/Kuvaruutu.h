#pragma once

#include <QFrame>
#include <QImage>

/// Shows a picture as large as fits, in its own proportions. With the focus, Space and Enter do what a click
/// and a double click do.
class Kuvaruutu : public QFrame {
    Q_OBJECT

public:
    /// A null picture, one that could not be decoded, shows as a question mark.
    void AsetaKuva(std::optional<QImage> kuva);

    void Korosta(bool korostettu);

signals:
    void Napsautettu();
    void Avattu();

protected:
    void paintEvent(QPaintEvent* tapahtuma) override;
    void mousePressEvent(QMouseEvent* hiiri) override;
    void mouseDoubleClickEvent(QMouseEvent* hiiri) override;
    void keyPressEvent(QKeyEvent* nappain) override;

private:
    void PiirraKuva(QPainter& piirtaja);

    std::optional<QImage> m_kuva;
    QPixmap m_sovitettu; ///< the picture at the size it was last painted in
    bool m_korostettu = false;
};
