/*
 * Builds the status bar as a row of sunken labels, refills them whenever PaneeliTekstit announces
 * new texts, and turns a left click on a label into a PanelClick.
 */
#include "app/Tilarivi.h"

#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QMouseEvent>

Tilarivi::Tilarivi(const PaneeliTekstit& tekstit)
{
    setObjectName("StatusBar");
    for (int i = 0; i < std::ssize(m_paneelit); ++i) {
        QLabel* paneeli = m_paneelit[i] = plainLabel();
        paneeli->setObjectName("Panel" + QString::number(i + 1));
        paneeli->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        paneeli->setMinimumWidth(toPixels(600)); // a long text must not widen the window
        addPermanentWidget(paneeli, 1);
    }
    connect(&tekstit, &PaneeliTekstit::NakyvatMuuttuivat, this,
            [this, &tekstit] { Nayta(tekstit.Nakyvat()); });
}

void Tilarivi::mouseReleaseEvent(QMouseEvent* hiiri)
{
    // A click beside the labels matches none of them and is dropped. The array counts from 0 and
    // the signal from 1, so the third label is reported as 2 + 1 = 3.
    const auto osuma = std::ranges::find(m_paneelit, childAt(hiiri->position().toPoint()));
    if (osuma != m_paneelit.end() && hiiri->button() == Qt::LeftButton)
        emit PanelClick(int(osuma - m_paneelit.begin()) + 1);
}

void Tilarivi::Nayta(const PaneeliTekstit::Tekstit& tekstit)
{
    for (size_t i = 0; i < m_paneelit.size(); ++i)
        m_paneelit[i]->setText(tekstit[i]);
}
