/*
 * Keeps a fixed grid of places in step with the pictures in Valokuvat and passes their clicks on
 * with the picture's ID. A place with ID 0 is empty, and Paivita relies on that to find room.
 */
#include "records/picture/Kuvanauha.h"

#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QGridLayout>

namespace {

constexpr int Sarakkeita = 4;
constexpr int VihjeenPituus = 255;

/// In pixels; enough for a sharp thumbnail on a dense screen too.
constexpr int PikkukuvanSivu = 192;

} // namespace

Kuvanauha::Kuvanauha()
{
    auto* ruudukko = new QGridLayout(this);
    ruudukko->setContentsMargins({});
    ruudukko->setSpacing(toPixels(30));
    for (int numero = 0; Kuvapaikka & paikka : m_paikat) {
        paikka.ruutu = control<Kuvaruutu>("Img" + QString::number(numero));
        // A plain line stays whole at any size, where a sunken panel can lose an edge to rounding.
        paikka.ruutu->setFrameStyle(QFrame::Box | QFrame::Plain);
        paikka.ruutu->setForegroundRole(QPalette::Mid);
        paikka.ruutu->setFixedSize(toPixels(585), toPixels(405));
        paikka.Aseta(0, std::nullopt);
        ruudukko->addWidget(paikka.ruutu, numero / Sarakkeita, numero % Sarakkeita);
        // The lambdas hold the place, not its ID, so they send the ID that it has when clicked.
        // m_paikat lives in this widget, which keeps the reference valid.
        connect(paikka.ruutu, &Kuvaruutu::Napsautettu, this,
                [this, &paikka] { emit Napsautettu(paikka.id); });
        connect(paikka.ruutu, &Kuvaruutu::Avattu, this, [this, &paikka] { emit Avattu(paikka.id); });
        ++numero;
    }
}

void Kuvanauha::Paivita(const Valokuvat& valokuvat)
{
    const QList<Valokuva> kuvat = valokuvat.Hae();
    // Removed pictures give up their places first; with all places taken, one deletion and one
    // addition would otherwise leave the new picture out.
    for (Kuvapaikka& paikka : m_paikat) {
        if (std::ranges::count(kuvat, paikka.id, &Valokuva::id) == 0)
            paikka.Aseta(0, std::nullopt);
    }

    for (const Valokuva& kuva : kuvat) {
        // Only a picture without a place is read and decoded. When none is free the loop goes on,
        // since later pictures may have places whose tool tips need renewing.
        auto paikka = std::ranges::find(m_paikat, kuva.id, &Kuvapaikka::id);
        if (paikka == m_paikat.end()) {
            paikka = std::ranges::find(m_paikat, 0, &Kuvapaikka::id);
            if (paikka == m_paikat.end())
                continue;
            paikka->Aseta(kuva.id, valokuvat.LueKuva(kuva.id, PikkukuvanSivu));
        }
        paikka->ruutu->setToolTip(plainToolTip(kuva.Kuvaus.left(VihjeenPituus)));
    }
}

void Kuvanauha::Korosta(qint64 id)
{
    for (const Kuvapaikka& paikka : m_paikat)
        paikka.ruutu->Korosta(paikka.id == id);
}

void Kuvanauha::Kuvapaikka::Aseta(qint64 uusiID, std::optional<QImage> kuva)
{
    id = uusiID;
    ruutu->setFocusPolicy(kuva ? Qt::TabFocus : Qt::NoFocus);
    // This clears the description of the former picture; for a new one, Paivita then puts its own
    // over it.
    ruutu->setToolTip("Valokuva reissulta");
    ruutu->AsetaKuva(std::move(kuva));
}
