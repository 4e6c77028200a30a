/*
 * Records questions and file requests, then answers each from the front of a list that the test
 * fills beforehand.
 */
#include "support/FakeDialogs.h"

QStringList FakeDialogs::takeTexts()
{
    QStringList texts;
    // The exchange empties messages, so the next call starts afresh.
    for (const Message& message : std::exchange(messages, {}))
        texts << message.text;
    return texts;
}

Answer FakeDialogs::ask(const Message& message)
{
    messages << message;
    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
}

QString FakeDialogs::chooseFileToOpen(const FileRequest& request)
{
    fileRequests << request;
    return files.isEmpty() ? QString() : files.takeFirst();
}

bool FakeDialogs::choosePrinter(QPrinter& printer)
{
    if (setUpPrinter)
        setUpPrinter(printer);
    // Without a prepared function the choice counts as cancelled.
    return bool(setUpPrinter);
}
