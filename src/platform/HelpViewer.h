#pragma once

#include <QDialog>

class QTextBrowser;

/// The window that shows the help file: one HTML page with an anchor named by each context's number.
class HelpViewer : public QDialog {
public:
    HelpViewer(const QString& helpFile, QWidget* parent);

    void showPage(int context);

private:
    QTextBrowser* m_browser;
};
