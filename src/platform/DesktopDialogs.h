#pragma once

#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"

#include <QPointer>

/// The real message boxes, common dialogs and help window, each shown over the active window.
class DesktopDialogs : public Dialogs {
public:
    explicit DesktopDialogs(QString helpFile);
    ~DesktopDialogs() override;

    Answer ask(const Message& message) override;
    QString chooseFileToOpen(const FileRequest& request) override;
    QString chooseFileToSave(const FileRequest& request) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool choosePrinter(QPrinter& printer) override;
    void showHelp(int context) override;
    void openUrl(const QUrl& url) override;

private:
    QString m_helpFile;
    QPointer<HelpViewer> m_helpViewer;
};
