/*
 * Keeps the typed text in QLineEdit's input mask and reads it back from what the mask shows.
 * setDigitPlaces() turns the pattern into the mask, and isBlank() and number() work on the masked
 * text that value() gives. A display format changes only what paintEvent() draws, so value() is
 * the same with or without the focus.
 */
#include "platform/MaskedEdit.h"

#include "platform/Numbers.h"

#include <QFocusEvent>
#include <QStyleOptionFrame>
#include <QStylePainter>

namespace {

/// The gap that QLineEdit leaves between its frame and its text.
constexpr int TextMargin = 2;

} // namespace

MaskedEdit::MaskedEdit(QString pattern, OnEntry onEntry) : m_pattern(std::move(pattern)), m_onEntry(onEntry)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setDigitPlaces('0');
}

void MaskedEdit::allowSign()
{
    setDigitPlaces('#');
}

void MaskedEdit::setDisplayFormat(std::function<QString(double)> format)
{
    m_displayFormat = std::move(format);
    updateGeometry();
}

bool MaskedEdit::setValue(const QString& text)
{
    setText(text);
    setCursorPosition(0);
    // setText() drops what the mask refuses, so the outcome is compared with the request: "5" in
    // "999" must read "5  ". An empty text in "99:99" reads "  :  " and differs from five blanks,
    // yet it gives true below.
    if (value() == text.leftJustified(m_pattern.size()))
        return true;
    clear();
    return text.isEmpty();
}

void MaskedEdit::enter()
{
    // A box that already has the focus gets no focus event from setFocus(), so the preparation is
    // also called here.
    setFocus();
    prepareForTyping();
}

bool MaskedEdit::isBlank() const
{
    return value() == QString(m_pattern).replace('9', ' ');
}

double MaskedEdit::number() const
{
    return leadingNumber(value());
}

QSize MaskedEdit::sizeHint() const
{
    // The number measured is the pattern's nines: "999" takes the width of 999 as the format
    // writes it.
    const QString widest = m_displayFormat ? m_displayFormat(leadingNumber(m_pattern)) : m_pattern;
    return {fontMetrics().horizontalAdvance(widest + "00") + 2 * TextMargin, QLineEdit::sizeHint().height()};
}

void MaskedEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from another window or a closed menu leaves the caret and selection where the
    // user had them.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        prepareForTyping();
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // The blanks are narrow, so a click in a blank box would mostly land after its last place.
    if (isBlank())
        setCursorPosition(0);
}

void MaskedEdit::paintEvent(QPaintEvent* event)
{
    if (!m_displayFormat || hasFocus() || isBlank())
        return QLineEdit::paintEvent(event);

    QStyleOptionFrame frame;
    initStyleOption(&frame);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_PanelLineEdit, frame);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this);
    painter.drawItemText(contents.adjusted(TextMargin, 0, -TextMargin, 0), int(alignment()), palette(),
                         isEnabled(), m_displayFormat(number()), QPalette::Text);
}

void MaskedEdit::prepareForTyping()
{
    if (m_onEntry == OnEntry::SelectAll)
        selectAll();
    else
        setCursorPosition(0);
}

void MaskedEdit::setDigitPlaces(QChar maskCharacter)
{
    QString mask;
    // In a mask "0" allows a digit without requiring it, and "#" allows a sign as well. Other
    // characters are escaped because some, such as "A", are mask codes: "99:99" becomes "00\:00".
    for (const QChar character : std::as_const(m_pattern))
        mask += character == '9' ? QString(maskCharacter) : QString('\\') + character;
    setInputMask(mask);
}
