/*
 * Sends a text or a picture to a printer or a file, after the user has chosen where. Each command
 * asks first and returns quietly if the dialog is cancelled; the work itself runs inside Yrita,
 * which turns a thrown Error into a message. Text is divided into pages for the paper of the
 * printer chosen, while a picture is scaled to fit one page.
 */
#include "reports/Tulostuskomennot.h"

#include "core/ModString.h"
#include "platform/Files.h"
#include "platform/Twips.h"
#include "reports/Sivutus.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

namespace {

/// `erotin` stands between a failure's number and its description.
void Yrita(Dialogs& dialogit, const QString& erotin, const std::function<void()>& tyo)
{
    // Only Error is turned into a message; an exception of another type passes on to the caller.
    try {
        tyo();
    } catch (const Error& virhe) {
        dialogit.tell("Error: " + virhe.text(erotin));
    }
}

Error TulostusEpaonnistui()
{
    return {Error::NotWritable, "Tulostus ei onnistunut."};
}

void Tulosta(QPrinter& tulostin, const std::function<void(QPainter&)>& piirra)
{
    QPainter piirtaja;
    if (piirtaja.begin(&tulostin)) {
        piirra(piirtaja);
        // The job counts as done only when end succeeds too. A job that the user aborted falls
        // through without an error, and any other failure throws.
        if (piirtaja.end())
            return;
    }
    if (tulostin.printerState() != QPrinter::Aborted)
        throw TulostusEpaonnistui();
}

void Tallenna(Yhteiset& yhteiset, FileRequest pyynto, const std::function<void(QIODevice&)>& kirjoita)
{
    pyynto.title = "Tallenna nimellä";
    pyynto.folder = yhteiset.asetukset.ViimeisinHakemisto;
    const QString polku = yhteiset.dialogit.chooseFileToSave(pyynto);
    if (polku.isEmpty())
        return;
    Yrita(yhteiset.dialogit, " ", [&] {
        writeFile(polku, kirjoita);
        // Reached only if the writing did not throw, so a failed save leaves the remembered folder
        // as it was.
        yhteiset.asetukset.ViimeisinHakemisto = HakemistoPolusta(polku);
    });
}

void AsetaArkki(QPrinter& tulostin, const Arkki& arkki)
{
    tulostin.setPageOrientation(arkki.suunta);
    tulostin.setPageMargins(arkki.Reunukset(), QPageLayout::Point);
}

/// The paper in the printer need not be A4, so its own size decides where lines and pages end.
void PiirraSivut(QPainter& piirtaja, QPrinter& tulostin, const QString& teksti, const Arkki& arkki)
{
    const QSizeF ala = tulostin.pageRect(QPrinter::Point).size();
    const int merkkeja = arkki.MerkkejaLeveydella(qRound(ala.width() * TwipejaPisteessa));
    const int riveja = arkki.RivejaKorkeudella(ala.height());
    // The line spacing is in points, 72 to the inch, and the painter works in the printer's dots:
    // 12 points at 600 dots per inch are 100 dots.
    const double rivivali = arkki.Rivivali() * tulostin.resolution() / 72;

    QFont fontti = fixedFont(arkki.fontti);
    fontti.setPointSizeF(arkki.fontti); // paper is not scaled as the screen is
    piirtaja.setFont(fontti);

    const QList<QStringList> sivut = JaaSivuiksi(teksti, merkkeja, riveja);
    for (qsizetype sivu = 0; sivu < sivut.size(); ++sivu) {
        // The painter starts on the first page by itself, so a new one is asked for only before
        // the second and later pages.
        if (sivu > 0 && !tulostin.newPage())
            throw TulostusEpaonnistui();
        // Text is drawn from its baseline, so the first line starts one ascent down; at 0 it would
        // stand above the printable area.
        QPointF kohta(0, piirtaja.fontMetrics().ascent());
        for (const QString& rivi : sivut[sivu]) {
            piirtaja.drawText(kohta, rivi);
            kohta.ry() += rivivali;
        }
    }
}

} // namespace

void TulostaTeksti(Dialogs& dialogit, const QString& teksti, const Arkki& arkki)
{
    QPrinter tulostin(QPrinter::HighResolution);
    AsetaArkki(tulostin, arkki);
    if (!dialogit.choosePrinter(tulostin))
        return;
    AsetaArkki(tulostin, arkki); // another printer brings its own defaults
    Yrita(dialogit, ". ", [&] {
        Tulosta(tulostin, [&](QPainter& piirtaja) { PiirraSivut(piirtaja, tulostin, teksti, arkki); });
    });
}

void TallennaTeksti(Yhteiset& yhteiset, QString teksti, const QString& nimiehdotus)
{
    // The preview separates its lines with LF alone, so each is replaced with Rivinvaihto on the
    // way to the file, which is written as UTF-8.
    Tallenna(yhteiset,
             {.filter = "Kaikki tiedostot *.*|*.*|Tekstitiedostot *.txt|*.txt",
              .filterIndex = 1,
              .name = nimiehdotus},
             [&](QIODevice& tiedosto) { tiedosto.write(teksti.replace('\n', Rivinvaihto).toUtf8()); });
}

void TulostaChart(Yhteiset& yhteiset, const QImage& kuva)
{
    // Copied before the printer is chosen, so the picture is on the clipboard even if the dialog
    // is cancelled.
    QGuiApplication::clipboard()->setImage(kuva);
    QPrinter tulostin(QPrinter::HighResolution);
    if (!yhteiset.dialogit.choosePrinter(tulostin))
        return;
    Yrita(yhteiset.dialogit, " ", [&] {
        Tulosta(tulostin, [&](QPainter& piirtaja) {
            // The largest size that fits with the proportions kept: 800 x 600 on a page of 4000 x
            // 6000 dots becomes 4000 x 3000, drawn from the top left corner.
            const QSize koko = kuva.size().scaled(piirtaja.viewport().size(), Qt::KeepAspectRatio);
            piirtaja.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
            piirtaja.drawImage(QRect({}, koko), kuva);
        });
    });
}

void TallennaKuva(Yhteiset& yhteiset, const QImage& kuva)
{
    // Checked before the dialog, so that no file name is asked for when there is no picture.
    if (kuva.isNull())
        return yhteiset.dialogit.tell("Taulukossa ei ole tulostettavia tietoja..!");
    Tallenna(yhteiset, {.filter = "Kuvatiedostot *.bmp|*.bmp", .name = "Diagrammi.bmp"},
             [&](QIODevice& tiedosto) {
                 // Unlike in TulostaChart, the clipboard is left alone until a file has been
                 // chosen.
                 QGuiApplication::clipboard()->setImage(kuva);
                 if (!kuva.save(&tiedosto, "BMP"))
                     throw Error(Error::NotWritable);
             });
}
