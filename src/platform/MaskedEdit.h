#pragma once

#include <QLineEdit>
#include <functional>

/// A box typed into a fixed pattern such as "99.99.9999", where each 9 is the place of a digit and every
/// other character stands as it is. A place left unfilled is a blank. It takes no sign unless told to.
class MaskedEdit : public QLineEdit {
public:
    /// What the box does when the keyboard brings the focus to it.
    enum class OnEntry { SelectAll, CaretAtStart };

    explicit MaskedEdit(QString pattern, OnEntry onEntry = OnEntry::SelectAll);

    /// Lets "+" and "-" be typed in the places of digits.
    void allowSign();

    /// How a box that is not blank shows its number while the focus is elsewhere.
    void setDisplayFormat(std::function<QString(double)> format);

    /// The whole pattern as filled, blanks included: an untouched time box gives "  :  ".
    QString value() const { return displayText(); }

    /// `text` has the shape that value() gives. One that does not fit blanks the box and gives false.
    bool setValue(const QString& text);

    /// Takes the focus, ready to be typed into from its start even if it had the focus already.
    void enter();

    bool isBlank() const;

    /// The number that the box begins with, 0 when blank.
    double number() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void prepareForTyping();
    void setDigitPlaces(QChar maskCharacter);

    QString m_pattern;
    OnEntry m_onEntry;
    std::function<QString(double)> m_displayFormat;
};
