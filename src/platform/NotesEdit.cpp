#include "platform/NotesEdit.h"

#include "platform/Controls.h"

#include <algorithm>

NotesEdit::NotesEdit(int maxLength) : m_maxLength(maxLength)
{
    setTabChangesFocus(true);
    // The style draws no focus on the box's frame, and an empty box with its caret off would show none.
    markFocus(*this);
}

QString NotesEdit::notes() const
{
    const QString shown = shownText();
    return shown == m_givenAsShown ? m_givenNotes : shown;
}

void NotesEdit::setNotes(const QString& notes)
{
    setPlainText(notes);
    m_givenNotes = notes;
    m_givenAsShown = shownText();
}

void NotesEdit::setShownLines(int lines)
{
    m_shownLines = lines;
    updateGeometry();
}

QSize NotesEdit::sizeHint() const
{
    return sizeForLines(m_shownLines);
}

QSize NotesEdit::minimumSizeHint() const
{
    return sizeForLines(2);
}

void NotesEdit::keyPressEvent(QKeyEvent* event)
{
    limitInsertion([&] { QPlainTextEdit::keyPressEvent(event); });
}

void NotesEdit::inputMethodEvent(QInputMethodEvent* event)
{
    limitInsertion([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void NotesEdit::insertFromMimeData(const QMimeData* source)
{
    limitInsertion([&] { QPlainTextEdit::insertFromMimeData(source); });
}

QString NotesEdit::shownText() const
{
    // toPlainText() would turn no-break spaces into blanks.
    return document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, "\r\n")
        .replace(QChar::LineSeparator, "\r\n");
}

QSize NotesEdit::sizeForLines(int lines) const
{
    const int margins = 2 * (frameWidth() + qRound(document()->documentMargin()));
    return {20 * fontMetrics().averageCharWidth() + margins,
            lines * fontMetrics().lineSpacing() + margins + 1};
}

/// Runs `insert`, and takes back the end of what it inserted if the notes grew too long.
void NotesEdit::limitInsertion(const std::function<void()>& insert)
{
    if (m_maxLength == 0)
        return insert();

    const qsizetype limit = std::max<qsizetype>(m_maxLength, shownText().size());
    insert();

    QTextCursor excess = textCursor();
    for (qsizetype size = shownText().size(); size > limit && !excess.atStart();) {
        const int end = excess.position();
        size -= excess.atBlockStart(); // a line break is stored as two characters
        excess.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        size -= end - excess.position();
    }
    if (excess.position() != textCursor().position()) {
        excess.joinPreviousEditBlock();
        excess.removeSelectedText();
        excess.endEditBlock();
    }
}
