/*
 * Gives tests of the main window a fixture with short ways to reach its actions, menus and
 * toolbar, and two checks for its open and closed states. The window exists only after start(), or
 * after a test has emplaced it, and the helpers need it.
 */
#pragma once

#include "app/frmMain.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QAction>
#include <QMenu>

/// A test of the main window, which start() shows with the test's logbook in it.
class AppTest : public LogbookTest {
protected:
    void start()
    {
        // Replaces an earlier window, so a test may call start() again to imitate a restart.
        window.emplace(shared);
        window->Kanta().OtaKayttoon(logbook);
        showActive(*window);
    }

    QAction& item(const QString& name) const { return child<QAction>(*window, name); }
    QAction& menu(const QString& name) const { return *child<QMenu>(*window, name).menuAction(); }
    void command(const QString& name) const { item(name).trigger(); }

    CToolBar& toolBar() const { return child<CToolBar>(*window, "ToolBar"); }
    void push(CToolBar::Nappi button) const { toolBar().Toiminto(button)->trigger(); }

    void expectOpen(const QString& file) const
    {
        EXPECT_EQ(shared.KannanNimi, file);
        EXPECT_TRUE(db.isOpen());
        EXPECT_TRUE(window->centralWidget());
        EXPECT_THAT(window->windowTitle(), HasText("Tarvelo - " + file));
        EXPECT_TRUE(item("mnuSulje").isEnabled());
    }

    void expectNoLogbook() const
    {
        EXPECT_EQ(shared.KannanNimi, "");
        EXPECT_FALSE(db.isOpen());
        EXPECT_FALSE(window->centralWidget());
        EXPECT_EQ(window->windowTitle(), "Tarvelo");
        EXPECT_FALSE(item("mnuSulje").isEnabled());
        EXPECT_EQ(shared.paneeliTekstit.Nakyvat(), PaneeliTekstit::Tekstit());
    }

    // Copied when the fixture is built, so the name survives a test that clears the shared one.
    const QString logbook = shared.KannanNimi;
    std::optional<frmMain> window;
};
