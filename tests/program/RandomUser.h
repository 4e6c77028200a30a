#pragma once

#include "app/frmMain.h"

#include <QRandomGenerator>

/// Uses the real main window without a plan: commands, keys and clicks, in whatever window is in front. It
/// also answers the program's questions. The same seed gives the same steps.
class RandomUser : public QObject, public Dialogs {
public:
    /// Files are saved in `folder`, which ends in a separator.
    RandomUser(quint32 seed, QString folder);

    /// Runs the program on the logbook for `steps` steps, starting it again whenever it is quit.
    void use(const QString& logbook, int steps);

    /// Every message that was shown.
    const QStringList& messages() const { return m_messages; }

    int stepsTaken() const { return m_stepsTaken; }

    Answer ask(const Message& message) override;
    QString chooseFileToOpen(const FileRequest& request) override;
    QString chooseFileToSave(const FileRequest& request) override;
    std::optional<QColor> chooseColor(const QColor&) override;
    bool choosePrinter(QPrinter& printer) override;
    void showHelp(int) override {}
    void openUrl(const QUrl&) override {}

private:
    void runProgram();
    void takeTurn();
    void act(QWidget& window);
    void leave(QWidget& window);
    void chooseCommand();
    void pressKey(QWidget& window);
    void clickSomewhere(QWidget& window);
    void fillIn(QWidget& form);

    int below(qsizetype count) { return m_random.bounded(int(count)); }
    bool chance(int percent) { return below(100) < percent; }

    template <class List>
    auto anyOf(const List& list)
    {
        return list[below(std::size(list))];
    }

    QRandomGenerator m_random;
    QString m_folder;
    QString m_logbook;
    QStringList m_messages;
    frmMain* m_window = nullptr;
    int m_stepsLeft = 0;
    int m_stepsTaken = 0;
    int m_busyLevel = 0;    ///< the event loop in which a step is under way
    int m_programLevel = 0; ///< the event loop of the main window, with no dialog's loop above it
    int m_waitedTurns = 0;  ///< turns passed over in a row while a closed dialog's loop ends
};
