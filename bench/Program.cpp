/*
 * Works the main window through its named controls and its own methods. The steps do not wait for
 * painting or look for complaints; settle() does both, so a timed step ends with it.
 */
#include "Program.h"

#include "browser/frmTab.h"
#include "platform/Files.h"

#include <QAbstractButton>

// Members are set up in the order of their declaration: shared needs dialogs and registry, and
// window needs shared.
Program::Program(const QString& folder, QString logbook)
    : folder(folder),
      logbook(std::move(logbook)),
      registry(folder + "settings.ini"),
      shared{dialogs, registry, OhjelmanHakemisto(), folder},
      window(shared)
{
    window.resize(1366, 768);
    showActive(window);
    open();
}

void Program::open()
{
    window.Kanta().OtaKayttoon(logbook);
}

void Program::close()
{
    window.Kanta().SuljeKaikki();
}

void Program::goTo(Valilehti tab)
{
    window.Selain()->ValitseValilehti(tab);
}

void Program::command(const QString& name)
{
    control<QAction>(name).trigger();
}

void Program::push(const QString& name)
{
    control<QAbstractButton>(name).click();
}

void Program::choose(const QString& list, int entry)
{
    auto& box = control<QComboBox>(list);
    box.hidePopup();
    box.setCurrentIndex(entry);
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, so it is emitted
    // by hand.
    emit box.activated(entry);
}

void Program::sortBy(const QString& grid, const QString& field)
{
    control<CGrid>(grid).ColClick(field);
}

void Program::refresh()
{
    window.Selain()->Paivita();
}

void Program::settle()
{
    // A layout that is redone in one round is painted in the next.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    // Emptying the list means that no message is reported twice. One that offers only Ok counts as
    // a complaint, and others are dropped.
    for (const Message& message : std::exchange(dialogs.messages, {})) {
        if (message.buttons == Buttons::Ok)
            throw std::runtime_error(message.text.toStdString());
    }
}
