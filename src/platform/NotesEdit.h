#pragma once

#include <QPlainTextEdit>

/// A box for notes of several lines. It takes and gives them as they are stored, with CR LF between lines.
class NotesEdit : public QPlainTextEdit {
public:
    /// `maxLength` limits what can be typed, counted as it is stored; 0 is no limit.
    explicit NotesEdit(int maxLength = 0);

    /// Notes that the user has not changed come back exactly as they were set.
    QString notes() const;
    void setNotes(const QString& notes);

    /// The box asks for room for three lines, or for as many as are set here; it can do with two.
    void setShownLines(int lines);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString shownText() const;
    QSize sizeForLines(int lines) const;
    void limitInsertion(const std::function<void()>& insert);

    int m_maxLength;
    int m_shownLines = 3;
    QString m_givenNotes;
    QString m_givenAsShown;
};
