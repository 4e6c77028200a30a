#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <functional>

/// Records what would have been shown, and gives prepared answers. What was not prepared for is cancelled.
class FakeDialogs : public Dialogs {
public:
    QList<Answer> answers; ///< for the questions to come; a box with only OK takes none
    QStringList files;     ///< for the file dialogs to come
    std::optional<QColor> color;
    std::function<void(QPrinter&)> setUpPrinter;

    QList<Message> messages;
    QList<FileRequest> fileRequests;
    QList<int> helpContexts;
    QList<QUrl> urls;

    /// The texts shown since the last call.
    QStringList takeTexts();

    Answer ask(const Message& message) override;
    QString chooseFileToOpen(const FileRequest& request) override;
    QString chooseFileToSave(const FileRequest& request) override { return chooseFileToOpen(request); }
    std::optional<QColor> chooseColor(const QColor&) override { return color; }
    bool choosePrinter(QPrinter& printer) override;
    void showHelp(int context) override { helpContexts << context; }
    void openUrl(const QUrl& url) override { urls << url; }
};
