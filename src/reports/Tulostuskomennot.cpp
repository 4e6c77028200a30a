#include "reports/Tulostuskomennot.h"

#include "platform/Files.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

namespace {

/// `erotin` stands between a failure's number and its description.
void Yrita(Dialogs& dialogit, const QString& erotin, const std::function<void()>& tyo)
{
    try {
        tyo();
    } catch (const Error& virhe) {
        dialogit.tell("Error: " + virhe.text(erotin));
    }
}

void Tulosta(QPrinter& tulostin, const std::function<void(QPainter&)>& piirra)
{
    QPainter piirtaja;
    if (piirtaja.begin(&tulostin)) {
        piirra(piirtaja);
        if (piirtaja.end())
            return;
    }
    if (tulostin.printerState() != QPrinter::Aborted)
        throw Error(Error::NotWritable, "Tulostus ei onnistunut.");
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
        yhteiset.asetukset.ViimeisinHakemisto = HakemistoPolusta(polku);
    });
}

} // namespace

void TulostaChart(Yhteiset& yhteiset, const QImage& kuva)
{
    QGuiApplication::clipboard()->setImage(kuva);
    QPrinter tulostin(QPrinter::HighResolution);
    if (!yhteiset.dialogit.choosePrinter(tulostin))
        return;
    Yrita(yhteiset.dialogit, " ", [&] {
        Tulosta(tulostin, [&](QPainter& piirtaja) {
            const QSize koko = kuva.size().scaled(piirtaja.viewport().size(), Qt::KeepAspectRatio);
            piirtaja.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
            piirtaja.drawImage(QRect({}, koko), kuva);
        });
    });
}

void TallennaKuva(Yhteiset& yhteiset, const QImage& kuva)
{
    Tallenna(yhteiset, {.filter = "Kuvatiedostot *.bmp|*.bmp", .name = "Diagrammi.bmp"},
             [&](QIODevice& tiedosto) {
                 QGuiApplication::clipboard()->setImage(kuva);
                 if (!kuva.save(&tiedosto, "BMP"))
                     throw Error(Error::NotWritable);
             });
}
