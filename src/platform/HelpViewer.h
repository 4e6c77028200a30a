#pragma once

#include <QDialog>

class QTextBrowser;

/// The window that shows the help file: one HTML page with an anchor named by each context's number. It is a
/// window of its own, which the desktop lists with the program's other windows, also when it has no owner.
class HelpViewer : public QDialog {
public:
    HelpViewer(const QString& helpFile, QWidget* parent);

    void showPage(int context);

private:
    QTextBrowser* m_browser;
};
