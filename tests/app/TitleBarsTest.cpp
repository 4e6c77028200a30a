/*
 * Builds a table of the application's windows and dialogs, reads the window flags of each and
 * checks the title bar buttons against the expected ones. Windows that can be constructed directly
 * go through flagsOf; those that are reached by a call that opens them go through
 * flagsOfTheDialog. The windows are created while the table is being initialised, so the picture
 * file and the scripted file choice have to be in place before it.
 */
#include "app/frmAbout.h"
#include "app/frmEtsiReissu.h"
#include "app/frmOptions.h"
#include "app/frmSplash.h"
#include "platform/DesktopDialogs.h"
#include "platform/HelpViewer.h"
#include "records/event/frmTapahtumienSyotto.h"
#include "records/lookup/frmOheistieto.h"
#include "records/lure/frmVieheenSyotto.h"
#include "records/picture/frmKuvat.h"
#include "records/trip/FrmReissunSyotto.h"
#include "records/trip/Tyotaulut.h"
#include "records/trip/frmLisaaTauko.h"
#include "statistics/FrmChartInfo.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"
#include "upgrade/FrmPaivitys.h"

#include <QImage>
#include <QPrinter>

namespace {

using TitleBarsTest = LogbookTest;

template <class Window, class... Arguments>
Qt::WindowFlags flagsOf(Arguments&&... arguments)
{
    // The window is a temporary that is never shown here and dies with this statement, so the
    // flags are those its constructor left.
    return Window(std::forward<Arguments>(arguments)...).windowFlags();
}

Qt::WindowFlags flagsOfTheDialog(const std::function<void()>& open)
{
    Qt::WindowFlags flags;
    // The flags are copied while the dialog is open, so nothing refers to it afterwards. If the
    // callback never ran, they would stay empty and the rows using this function would fail, since
    // they all expect a close box.
    inDialog(open, [&](QDialog& dialog) { flags = dialog.windowFlags(); });
    return flags;
}

// Minimising a dialog would take its owner with it, and maximising one of fixed size means nothing: only the
// picture window, which is made to be sized, can be maximised. A dialog has a close box where it has a way
// out that the box can stand for.
TEST_F(TitleBarsTest, NoWindowButTheMainOneAsksForAMinimiseButton)
{
    QWidget owner;
    Tyotaulut tyotaulut(db);
    DesktopDialogs desktop(path("Ruvo.hlp"));
    QPrinter printer;
    // The flags alone are compared, so the unset pixels of the image do not matter.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(path("kuva.bmp")));
    dialogs.files << path("kuva.bmp");

    struct Window {
        const char* name;
        Qt::WindowFlags flags;
        bool closeBox;
        // The default lets a row leave the value out; the picture row alone gives it.
        bool maximiseButton = false;
    };
    const Window windows[] = {
        {"splash", flagsOf<frmSplash>(), false},
        {"about", flagsOf<frmAbout>(dialogs, &owner), true},
        {"find", flagsOf<frmEtsiReissu>(shared, &owner), true},
        {"options", flagsOf<frmOptions>(shared, &owner), true},
        {"trip", flagsOf<FrmReissunSyotto>(shared, &owner), false},
        {"break", flagsOf<frmLisaaTauko>(shared, tyotaulut, &owner), true},
        {"picture", flagsOfTheDialog([&] { frmKuvat::LisaaKuva(shared, 1, &owner); }), true, true},
        {"catch", flagsOf<frmTapahtumienSyotto>(shared, &owner), false},
        {"lure", flagsOf<frmVieheenSyotto>(shared, &owner), false},
        {"lookup value", flagsOf<frmOheistieto>(shared, &owner), false},
        {"explanation", flagsOf<FrmChartInfo>(registry, &owner), false},
        {"upgrade", flagsOf<FrmPaivitys>(shared, path("vanha.mdb"), KannanLaji::Vanha, &owner), false},
        {"help", flagsOf<HelpViewer>(path("Ruvo.hlp"), &owner), true},
        {"message", flagsOfTheDialog([&] {
             desktop.ask({"?", Buttons::YesNo});
         }),
         true},
        {"file", flagsOfTheDialog([&] { desktop.chooseFileToOpen({}); }), true},
        {"colour", flagsOfTheDialog([&] { desktop.chooseColor(Qt::red); }), true},
        {"printer", flagsOfTheDialog([&] { desktop.choosePrinter(printer); }), true},
    };
    // The flags are compared with the expected value both ways, so a surplus button fails as well
    // as a missing one. The name tells which row failed.
    for (const auto& [window, flags, closeBox, maximiseButton] : windows) {
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << window;
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), maximiseButton) << window;
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), closeBox) << window;
    }
}

} // namespace
