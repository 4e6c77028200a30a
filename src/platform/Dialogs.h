#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <optional>

class QPrinter;

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

/// A message box. Its text is plain text, whatever it holds.
struct Message {
    QString text;
    Buttons buttons = Buttons::Ok;
    QString title;             ///< the program's name when empty
    int helpContext = 0;       ///< above 0, adds a Help button that opens this page
    bool defaultsToNo = false; ///< for a question whose Yes destroys something
};

struct FileRequest {
    QString title;
    QString folder;
    QString filter;      ///< descriptions and patterns in turn: "Kuvat|*.bmp;*.gif|Kaikki|*.*"
    int filterIndex = 0; ///< the filter chosen at first
    QString name;        ///< the proposed file name
    bool askBeforeOverwriting = true;
};

/// All that the program shows or asks outside its own windows. Tests put a recording one in its place.
class Dialogs {
public:
    static constexpr int HelpContents = 0;

    virtual ~Dialogs() = default;

    virtual Answer ask(const Message& message) = 0;

    /// A message box with only an OK button.
    void tell(const QString& text) { ask({text}); }

    /// The chosen path, which need not exist; empty when the user cancels.
    virtual QString chooseFileToOpen(const FileRequest& request) = 0;
    virtual QString chooseFileToSave(const FileRequest& request) = 0;

    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;

    /// Lets the user set `printer` up; false when the user cancels.
    virtual bool choosePrinter(QPrinter& printer) = 0;

    virtual void showHelp(int context) = 0;

    /// Hands a web or mail address to the desktop.
    virtual void openUrl(const QUrl& url) = 0;
};
