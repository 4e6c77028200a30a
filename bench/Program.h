#pragma once

#include "app/frmMain.h"
#include "support/FakeDialogs.h"
#include "support/Widgets.h"

/// The real main window on one logbook, with ways to use its controls by name.
class Program {
public:
    /// `folder` takes the settings and working files, and ends in a separator.
    Program(const QString& folder, QString logbook);

    void open();
    void close();
    void goTo(Valilehti tab);

    /// A menu item.
    void command(const QString& name);

    /// An option button or a check box.
    void push(const QString& name);

    void choose(const QString& list, int entry);
    void sortBy(const QString& grid, const QString& field);
    void refresh();

    template <class Control>
    Control& control(const QString& name)
    {
        return child<Control>(window, name);
    }

    /// Returns when all that is due has been painted. Throws if the program has had anything to complain of.
    void settle();

    const QString folder;
    const QString logbook;
    FakeDialogs dialogs;
    Registry registry;
    Yhteiset shared;
    frmMain window;
};
