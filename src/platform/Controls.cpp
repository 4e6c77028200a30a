#include "platform/Controls.h"

#include <QKeyEvent>

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QWidget& widget, std::function<bool(const QKeyEvent&)> handler)
        : QObject(&widget), m_handler(std::move(handler))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && m_handler(*static_cast<QKeyEvent*>(event));
    }

private:
    std::function<bool(const QKeyEvent&)> m_handler;
};

} // namespace

void setBold(QWidget& widget, bool bold)
{
    QFont font = widget.testAttribute(Qt::WA_SetFont) ? widget.font() : QFont();
    font.setBold(bold);
    widget.setFont(font);
}

QLabel* plainLabel(const QString& text, const QString& toolTip)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(toolTip);
    return label;
}

QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    return "<p style='white-space: pre-wrap'>" + text.toHtmlEscaped().remove('\r') + "</p>";
}

QString plainCaption(QString text)
{
    return text.replace('&', "&&");
}

void filterKeys(QWidget& widget, std::function<bool(const QKeyEvent&)> handler)
{
    widget.installEventFilter(new KeyFilter(widget, std::move(handler)));
}

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}
