#include "platform/HelpViewer.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QScreen>
#include <QTextBrowser>

HelpViewer::HelpViewer(const QString& helpFile, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_browser(new QTextBrowser)
{
    setWindowTitle(QApplication::applicationName() + " - Ohje");
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(QSize(toPixels(9600), toPixels(8400)).boundedTo(screen()->availableSize() * 0.9));
    // Moved before it is first shown, the window is placed by its frame's corner, which the window manager
    // then keeps at every showing; one that the window manager places itself comes back elsewhere.
    move(screen()->availableGeometry().center() - rect().center());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_browser);

    m_browser->setFont(designFont(9.75));
    m_browser->document()->setDocumentMargin(toPixels(240));
    if (QFile file(helpFile); file.open(QIODevice::ReadOnly))
        m_browser->setHtml(QString::fromUtf8(file.readAll()));
    else
        m_browser->setPlainText("Ohjetiedostoa '" + QDir::toNativeSeparators(helpFile) + "' ei löydy.");
}

void HelpViewer::showPage(int context)
{
    show();
    raise();
    activateWindow();
    m_browser->scrollToAnchor(QString::number(context));
}
