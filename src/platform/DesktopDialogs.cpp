#include "platform/DesktopDialogs.h"

#include "platform/Busy.h"
#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace {

/// The window that a message or a question speaks for, which it opens over: the modal dialog in front, else
/// the active window. While another program is active, the program's own main window.
QWidget* frontWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::ranges::find_if(windows, [](const QWidget* window) {
        return window->isVisible() && window->windowType() == Qt::Window && !window->parentWidget();
    });
    return main == windows.end() ? nullptr : *main;
}

/// Shows the dialog with the normal pointer, also in the middle of long work.
int run(QDialog& dialog)
{
    const OverrideCursor normalPointer(Qt::ArrowCursor);
    return dialog.exec();
}

QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

/// The messages are broken into lines already, which Qt would break again to keep the box narrow.
void keepLinesWhole(QMessageBox& box)
{
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
        label->ensurePolished();
        label->setMinimumWidth(
            std::min(label->sizeHint().width(), box.screen()->availableSize().width() / 2));
    }
}

QStringList nameFilters(const QString& filter)
{
    QStringList parts = filter.split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + " (" + parts[i + 1].replace(';', ' ').replace("*.*", "*") + ')';
    return filters;
}

/// Names the kinds of file in Finnish whatever the system's language, as the rest of the program does.
class FinnishFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return "Asema";
        if (info.isDir())
            return "Kansio";
        return info.suffix().isEmpty() ? QString("Tiedosto") : info.suffix().toUpper() + "-tiedosto";
    }
};

/// Gives the columns of the detail view and the list of places the room that their texts need.
void widenColumns(QFileDialog& dialog)
{
    if (auto* view = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView* header = view->header();
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    auto* places = dialog.findChild<QListView*>("sidebar");
    auto* splitter = dialog.findChild<QSplitter*>("splitter");
    if (places && splitter && splitter->count() == 2) {
        const int needed = places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                           places->verticalScrollBar()->sizeHint().width();
        const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
        if (splitter->sizes().value(0) < needed && total > 2 * needed)
            splitter->setSizes({needed, total - needed});
    }
}

QString chooseFile(const FileRequest& request, QFileDialog::AcceptMode mode)
{
    static FinnishFileTypes fileTypes;
    QFileDialog dialog(frontWindow(), request.title, request.folder);
    dialog.setIconProvider(&fileTypes);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeOverwriting);
    const QStringList filters = nameFilters(request.filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(request.filterIndex));
    dialog.selectFile(request.name);
    dialog.resize(dialog.sizeHint().expandedTo({toPixels(10500), toPixels(6000)}));
    QTimer::singleShot(0, &dialog, [&] { widenColumns(dialog); }); // once the dialog has its size
    return run(dialog) ? QDir::toNativeSeparators(dialog.selectedFiles().value(0)) : QString();
}

} // namespace

DesktopDialogs::DesktopDialogs(QString helpFile) : m_helpFile(std::move(helpFile)) {}

DesktopDialogs::~DesktopDialogs()
{
    delete m_helpViewer;
}

Answer DesktopDialogs::ask(const Message& message)
{
    const bool isQuestion = message.buttons != Buttons::Ok;
    const bool isYesOrNo = message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel;
    QMessageBox box(isQuestion ? QMessageBox::Question : QMessageBox::Information,
                    message.title.isEmpty() ? QApplication::applicationName() : message.title,
                    QString(message.text).remove('\r'), standardButtons(message.buttons), frontWindow());
    box.setWindowFlags(DialogFrame);
    box.setTextFormat(Qt::PlainText);
    keepLinesWhole(box);
    box.setDefaultButton(isYesOrNo ? QMessageBox::Yes : QMessageBox::Ok);
    if (message.defaultsToNo)
        box.setDefaultButton(QMessageBox::No);
    if (!isQuestion)
        box.setEscapeButton(QMessageBox::Ok);

    if (message.helpContext > 0) {
        QPushButton* help = box.addButton(QMessageBox::Help);
        help->setText("&Ohje"); // the translation gives the button no access key
        QObject::disconnect(help, &QPushButton::clicked, nullptr, nullptr); // so that the box stays open
        QObject::connect(help, &QPushButton::clicked, &box, [&] { showHelp(message.helpContext); });
    }

    switch (run(box)) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString DesktopDialogs::chooseFileToOpen(const FileRequest& request)
{
    return chooseFile(request, QFileDialog::AcceptOpen);
}

QString DesktopDialogs::chooseFileToSave(const FileRequest& request)
{
    return chooseFile(request, QFileDialog::AcceptSave);
}

std::optional<QColor> DesktopDialogs::chooseColor(const QColor& initial)
{
    QColorDialog dialog(initial, frontWindow());
    return run(dialog) ? std::optional(dialog.selectedColor()) : std::nullopt;
}

bool DesktopDialogs::choosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, frontWindow());
    dialog.setOption(QPrintDialog::PrintPageRange, false);
    return run(dialog);
}

void DesktopDialogs::showHelp(int context)
{
    // The help is a window of its own, which a dialog with an owner leaves usable beside it, and which stays
    // when the message box that asked for it closes. A dialog without an owner blocks every window but its
    // own.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal && modal->windowModality() == Qt::ApplicationModal ? modal : nullptr;
    if (!m_helpViewer || m_helpViewer->parentWidget() != owner) {
        delete m_helpViewer;
        m_helpViewer = new HelpViewer(m_helpFile, owner);
    }
    m_helpViewer->showPage(context);
}

void DesktopDialogs::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
