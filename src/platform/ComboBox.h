#pragma once

#include <QComboBox>

/// A drop-down list whose entries carry an ID. Its width does not follow its entries, and the down arrow
/// opens it. QComboBox::activated() tells of the user's own choices, and of no others.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    ComboBox();

    /// The ID of the current entry; 0 when there is no current entry.
    int currentId() const { return currentData().toInt(); }

    /// The least width of the opened list, in pixels of the design.
    void setDroppedWidth(int designPixels);

    void showPopup() override;

signals:
    /// The list is about to open, and can still be refilled.
    void droppingDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_droppedWidth = 0;
};
