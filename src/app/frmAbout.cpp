/*
 * Lays out the about box from top to bottom: the introduction made by Esittely, a line, the mail
 * and web links, and the OK button. The links made by Linkki open nothing themselves but pass
 * their address to Dialogs.
 */
#include "app/frmAbout.h"

#include "core/Tuote.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

QLabel* Otsake(const QString& nimi, const QString& teksti, double pisteet)
{
    QFont fontti = designFont(pisteet, QFont::Bold);
    fontti.setItalic(true);
    auto* otsake = control<QLabel>(nimi, {}, teksti);
    otsake->setFont(fontti);
    return otsake;
}

QLabel* Linkki(Dialogs& dialogit, const QString& nimi, const QString& teksti, const QString& osoite)
{
    // The href is a mere placeholder that makes the text a link; the real address travels in the
    // handler below. The text is escaped because the label reads it as HTML.
    auto* linkki = control<QLabel>(nimi, {}, "<a href='#'>" + teksti.toHtmlEscaped() + "</a>");
    linkki->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Tab reaches the label first and its link only at the next Tab, when the style marks the link. The mark
    // is kept off the text.
    markFocus(*linkki);
    linkki->setMargin(FocusMarkWidth);
    // The address is copied into the handler, which outlives this call, but Dialogs is held by
    // reference and so must live as long as the label.
    QObject::connect(linkki, &QLabel::linkActivated, linkki,
                     [&dialogit, osoite] { dialogit.openUrl(QUrl(osoite)); });
    return linkki;
}

QLayout* Esittely()
{
    auto* kuvake = control<QLabel>("picIcon");
    kuvake->setPixmap(QIcon(":/icons/tarvelo.svg").pixmap(toPixels(960)));
    const QString versio =
        QString("Versio %1.%2.%3 a").arg(Tuote::Paaversio).arg(Tuote::Aliversio).arg(Tuote::Korjausversio);

    auto* tekijat = control<QGroupBox>("Frame1");
    auto* rivit = new QVBoxLayout(tekijat);
    rivit->addWidget(plainLabel("Ohjelman suunnittelu ja toteutus:"));
    rivit->addWidget(bold(plainLabel(Tuote::Tekijat)));

    // The layout has no parent yet. The constructor's addLayout hands it, and the widgets in it,
    // to the dialog.
    auto* asettelu = new QGridLayout;
    asettelu->setHorizontalSpacing(toPixels(240));
    // The icon spans the three rows that the title, the version and the makers fill beside it, and
    // stays at their top.
    asettelu->addWidget(kuvake, 0, 0, 3, 1, Qt::AlignTop);
    asettelu->addWidget(Otsake("lblTitle", Tuote::Nimi, 15.75), 0, 1);
    asettelu->addWidget(Otsake("lblVersion", versio, 9), 1, 1);
    asettelu->addWidget(tekijat, 2, 1);
    asettelu->setColumnStretch(1, 1);
    return asettelu;
}

} // namespace

frmAbout::frmAbout(Dialogs& dialogit, QWidget* parent) : QDialog(parent, DialogFrame)
{
    setObjectName("frmAbout");
    setWindowTitle("Tietoja ohjelmasta");

    auto* viiva = control<QFrame>("Line1");
    viiva->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    auto* cmdOK = control<QPushButton>("cmdOK", {}, "OK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* yhteydet = new QGridLayout;
    yhteydet->addWidget(plainLabel("Lähetä palautetta ohjelmasta sähköpostilla:"), 0, 0);
    yhteydet->addWidget(
        Linkki(dialogit, "lblEmail", Tuote::Sahkoposti, QString("mailto:") + Tuote::Sahkoposti), 0, 1);
    yhteydet->addWidget(plainLabel("Tarvelo netissä:"), 1, 0);
    yhteydet->addWidget(Linkki(dialogit, "lblURL", Tuote::Kotisivu, Tuote::Kotisivu), 1, 1);

    auto* asettelu = new QVBoxLayout(this);
    // The dialog takes its size from the layout's size hint and cannot be resized by the user.
    asettelu->setSizeConstraint(QLayout::SetFixedSize);
    asettelu->addLayout(Esittely());
    asettelu->addWidget(viiva);
    asettelu->addLayout(yhteydet);
    asettelu->addWidget(cmdOK, 0, Qt::AlignRight);
    // Without this the focus would start at whichever control comes first in the tab order, which
    // may be a link.
    cmdOK->setFocus();
}
