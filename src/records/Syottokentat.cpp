/*
 * Makes the fields that the entry dialogs share, moves values in and out of them, and lays them
 * out in rows. Functions that show a value allow for stored ones that the field itself would
 * refuse, and TallennettavaMuuta() lets untouched notes pass as they were. The row functions
 * append to a grid of three columns, so the order of calls is the order on the screen.
 */
#include "records/Syottokentat.h"

#include "core/ModString.h"
#include "core/Syotevahdit.h"
#include "core/Taulut.h"
#include "platform/Controls.h"
#include "platform/MaskedEdit.h"
#include "platform/NotesEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <algorithm>
#include <cmath>

QLabel* KentanOtsikko(const QString& teksti, const QString& vihje)
{
    return bold(plainLabel(teksti, vihje));
}

void NaytaNimi(QLineEdit& kentta, const QString& nimi)
{
    // The limit must be raised before the text is set, as QLineEdit cuts a text to its current
    // limit.
    kentta.setMaxLength(std::max(NimenPituus, int(nimi.size())));
    kentta.setText(nimi);
}

void NaytaValinta(QComboBox& lista, int id)
{
    // findData() gives -1 for an ID that is not listed, and index -1 clears the selection.
    lista.setCurrentIndex(id == 0 ? -1 : lista.findData(id));
}

void NaytaLuku(MaskedEdit& kentta, std::optional<double> luku)
{
    // 12.5 is shown as 13, so the fraction cannot be read back from the box.
    kentta.setValue(luku ? TasaaLukuOikealle(std::llround(*luku), kentta.maxLength()) : QString());
}

std::optional<double> KentanLuku(const MaskedEdit& kentta)
{
    // Keeps a blank box apart from one that holds 0.
    return kentta.isBlank() ? std::nullopt : std::optional(kentta.number());
}

NotesEdit* LuoMuutaKentta(const QString& vihje)
{
    auto* kentta = control<NotesEdit>("txtMuuta", vihje, MuutaPituus);
    kentta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EstaLainausmerkit(*kentta);
    return kentta;
}

QString TallennettavaMuuta(Dialogs& dialogit, const NotesEdit& kentta, const QString& ennen)
{
    const QString muuta = kentta.notes();
    // Unchanged notes skip the limit, so long ones already in the logbook are neither cut nor
    // complained about.
    return muuta == ennen ? muuta : RajaaMuutaKentta(dialogit, muuta, MuutaKentta::Teksti);
}

QCheckBox* LuoValintaruutu(const QString& nimi, const QString& teksti, const QString& vihje)
{
    auto* ruutu = bold(control<QCheckBox>(nimi, vihje, teksti));
    ruutu->setLayoutDirection(Qt::RightToLeft);
    return ruutu;
}

QLayout* Rinnakkain(const QWidgetList& kentat)
{
    auto* rivi = new QHBoxLayout;
    for (QWidget* kentta : kentat) {
        if (kentta)
            rivi->addWidget(kentta);
        else
            rivi->addStretch();
    }
    // {a, null, b} pushes b to the right edge, while {a, b} keeps both at the left. Without any
    // stretch the controls would spread over the whole row.
    if (!kentat.contains(nullptr))
        rivi->addStretch();
    return rivi;
}

void LisaaKenttarivi(QGridLayout& ruudukko, QLabel* otsikko, QWidget* kentta, QWidget* nappi)
{
    // Read once, before anything is added: the label makes the grid grow, and a second rowCount()
    // would put the field a row lower.
    const int rivi = ruudukko.rowCount();
    ruudukko.addWidget(otsikko, rivi, 0);
    // Without a button the field also takes the button's column.
    ruudukko.addWidget(kentta, rivi, 1, 1, nappi ? 1 : 2);
    if (nappi)
        ruudukko.addWidget(nappi, rivi, 2);
    ruudukko.setColumnStretch(1, 1);
}

void LisaaKenttarivi(QGridLayout& ruudukko, QLabel* otsikko, QLayout* kentat)
{
    const int rivi = ruudukko.rowCount();
    ruudukko.addWidget(otsikko, rivi, 0);
    ruudukko.addLayout(kentat, rivi, 1, 1, 2);
}

void LisaaMuutaKentta(QGridLayout& ruudukko, QLabel* otsikko, NotesEdit* kentta)
{
    // Here rowCount() is read anew for each, which puts the notes on the row below their label.
    for (QWidget* osa : QWidgetList{otsikko, kentta})
        ruudukko.addWidget(osa, ruudukko.rowCount(), 0, 1, 3);
}

QLayout* Nappirivi(const QWidgetList& napit)
{
    auto* rivi = new QHBoxLayout;
    for (QWidget* nappi : napit)
        rivi->addWidget(nappi, 1);
    return rivi;
}

void AsetaOtsikko(QWidget& ikkuna, QWidget& sisalto, const QString& otsikko, const QString& tilaa)
{
    // Room for a bold face half as large again as the window's, and for the icon and buttons beside it.
    QFont fontti = ikkuna.font();
    fontti.setBold(true);
    fontti.setPointSizeF(fontti.pointSizeF() * 1.5);
    const QFontMetrics mitat(fontti);
    // The layout that `sisalto` spans, which is no longer the window's own once the window scrolls.
    const QLayout* asettelu = sisalto.parentWidget() ? sisalto.parentWidget()->layout() : nullptr;
    // The margins lie outside `sisalto` but count towards the window's width, so they are taken
    // off its minimum. With a title of 300 pixels, a font height of 20 and margins of 10 on each
    // side, it is 300 + 100 - 20 = 380.
    const QMargins reunat = asettelu ? asettelu->contentsMargins() : QMargins();
    const int leveys = std::max(mitat.horizontalAdvance(otsikko), mitat.horizontalAdvance(tilaa));
    sisalto.setMinimumWidth(leveys + 5 * mitat.height() - reunat.left() - reunat.right());
    ikkuna.setWindowTitle(otsikko);
}
