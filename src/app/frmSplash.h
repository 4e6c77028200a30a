#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QWidget>
#include <chrono>

/// The picture that is shown while the program starts. A click or a key cuts its time short.
class frmSplash : public QWidget {
public:
    /// Shows the picture in the middle of the screen.
    frmSplash();

    /// Sleeps until the picture has been up for `aika`, or the user has clicked it or pressed a key.
    void Odota(std::chrono::milliseconds aika);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override { Painallus(); }
    void keyPressEvent(QKeyEvent*) override { Painallus(); }

private:
    void Painallus();

    QElapsedTimer m_esilla;
    QEventLoop m_odotus;
    bool m_painettu = false;
};
