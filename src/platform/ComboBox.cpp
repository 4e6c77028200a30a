#include "platform/ComboBox.h"

#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollBar>

ComboBox::ComboBox()
{
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    setMaxVisibleItems(16);
    setFocusPolicy(Qt::StrongFocus);
    // A list that drops below the box and scrolls, rather than a menu as tall as the screen.
    setStyleSheet("QComboBox { combobox-popup: 0; }");
}

void ComboBox::setDroppedWidth(int designPixels)
{
    m_droppedWidth = qRound(designPixels * screenScale());
}

void ComboBox::showPopup()
{
    emit droppingDown();
    const int widestEntry = view()->sizeHintForColumn(0) + view()->verticalScrollBar()->sizeHint().width();
    view()->setMinimumWidth(std::max(m_droppedWidth, widestEntry));
    QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down)
        showPopup();
    else
        QComboBox::keyPressEvent(event);
}
