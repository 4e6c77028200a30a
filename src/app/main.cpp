/*
 * Sets up the application, gives up at once if the single-copy reservation fails, and otherwise
 * builds the shared state and the main window before entering the event loop. The window's signals
 * end that loop with a success or a failure code, since closing windows does not end it here. The
 * local objects are destroyed in reverse order, so the window goes before the shared state it was
 * given.
 */
#include "app/AinoaKopio.h"
#include "app/Kaynnistys.h"
#include "app/frmMain.h"
#include "core/Tuote.h"
#include "platform/Controls.h"
#include "platform/DesktopDialogs.h"
#include "platform/Files.h"
#include "platform/Translations.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr std::chrono::seconds AloituskuvanAika(4);

void AlustaSovellus(QApplication& sovellus)
{
    QApplication::setOrganizationName(Tuote::Nimi);
    QApplication::setApplicationName(Tuote::Nimi);
    QApplication::setDesktopFileName("tarvelo");
    QApplication::setWindowIcon(QIcon(":/icons/tarvelo.svg"));
    QApplication::setFont(designFont());
    QApplication::setQuitOnLastWindowClosed(false); // other windows come and go before the main window shows
    letModalDialogsBlockOnlyTheirOwners();
    activateWhatModalDialogsLeave();
    minimiseModalDialogsWithTheirOwners();
    openPopupMenusWithShiftF10();
    showFocusFromTheStart();
    installFinnishTranslation(sovellus);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication sovellus(argc, argv);
    AlustaSovellus(sovellus);

    AinoaKopio kopio(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!kopio.Varaa())
        return EXIT_SUCCESS;

    const QString hakemisto = OhjelmanHakemisto();
    DesktopDialogs dialogit(hakemisto + "Ruvo.hlp");
    Registry rekisteri;
    Yhteiset yhteiset{dialogit, rekisteri, hakemisto, workFolderFor(hakemisto)};
    AlustaYhteiset(yhteiset);

    frmMain ikkuna(yhteiset);
    QObject::connect(&kopio, &AinoaKopio::Kutsuttu, &ikkuna, &frmMain::TuoEteen);
    QObject::connect(&ikkuna, &frmMain::Suljettu, [] { QApplication::exit(EXIT_SUCCESS); });
    QObject::connect(&ikkuna, &frmMain::LopetaHeti, [] { QApplication::exit(EXIT_FAILURE); });
    // exit() has no effect before exec() runs, so the start-up waits for the first turn of the
    // event loop, where a signal that ends the program is obeyed.
    QTimer::singleShot(0, &ikkuna, [&] { Kaynnista(yhteiset, ikkuna, AloituskuvanAika); });
    return QApplication::exec();
}
