/*
 * Sets up the shared state and then starts the program in a fixed order: the last logbook is
 * opened under the splash picture, the window is shown, and after that the user is told of trouble
 * or asked for a file.
 */
#include "app/Kaynnistys.h"

#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "platform/Busy.h"
#include "platform/Files.h"

#include <QDir>
#include <QScreen>
#include <QStandardPaths>

namespace {

/// An installed program's folder is no place for logbooks, as the user cannot write there.
QString Oletushakemisto(const QString& ohjelmanHakemisto)
{
    if (isWritable(ohjelmanHakemisto))
        return ohjelmanHakemisto;
    const QString asiakirjat = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir::toNativeSeparators((isWritable(asiakirjat) ? asiakirjat : QDir::homePath()) + '/');
}

} // namespace

void AlustaYhteiset(Yhteiset& yhteiset)
{
    // Rounded first, so 95.8 dots per inch count as 96.
    yhteiset.PienetFontit = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()) == 96;
    yhteiset.asetukset = LueAsetukset(yhteiset.rekisteri);

    QString& hakemisto = yhteiset.asetukset.ViimeisinHakemisto;
    if (HakemistoPolusta(hakemisto).isEmpty())
        hakemisto = Oletushakemisto(yhteiset.ohjelmanHakemisto);
}

void Kaynnista(Yhteiset& yhteiset, frmMain& ikkuna, std::chrono::milliseconds kuvanAika)
{
    QString este;
    {
        frmSplash kuva;
        guarded(yhteiset.dialogit, [&] { este = ikkuna.Kanta().AvaaEdellinenKanta(); });
        kuva.Odota(kuvanAika);
    }
    ikkuna.show();
    repaintWindows();
    if (!este.isEmpty())
        yhteiset.dialogit.tell(este);
    // The name is empty after a missing, unusable or failed last logbook, and the file question
    // follows in those cases alike.
    if (yhteiset.KannanNimi.isEmpty())
        guarded(yhteiset.dialogit, [&] { ikkuna.Kanta().AvaaKanta(); });
}
