/*
 * Puts the four texts of a span into masked boxes, reads them back and checks a box as it is left.
 * A check returns the messages to show, so an empty list means that the box passes. The caller
 * completes the year of a date and hands in the result.
 */
#include "records/trip/Aikakentat.h"

#include "core/ModDateTime.h"
#include "platform/Controls.h"

#include <QGridLayout>

namespace {

// The text goes into the box before it is judged, so a refused date is also seen completed, and
// isBlank() speaks of the new text.
QStringList TarkastaPvm(MaskedEdit& kentta, const QString& pvm, const QString& viesti)
{
    kentta.setValue(pvm);
    return kentta.isBlank() || OnkoPvmKelvollinen(pvm) ? QStringList() : PvmViestit(pvm, viesti);
}

} // namespace

Aikakentat::Aikakentat()
    : aloitusPvm(control<MaskedEdit>("MaskAloitusPvm", {}, PvmMaski, MaskedEdit::OnEntry::CaretAtStart)),
      aloitusAika(control<MaskedEdit>("MaskAloitusAika", {}, KloMaski)),
      lopetusPvm(control<MaskedEdit>("MaskLopetusPvm", {}, PvmMaski, MaskedEdit::OnEntry::CaretAtStart)),
      lopetusAika(control<MaskedEdit>("MaskLopetusAika", {}, KloMaski))
{
}

void Aikakentat::Asettele(QGridLayout& ruudukko, QWidget* alunOtsikko, QWidget* lopunOtsikko) const
{
    const QWidgetList solut = {alunOtsikko, aloitusPvm, aloitusAika, lopunOtsikko, lopetusPvm, lopetusAika};
    // Three cells to a row: cell 4, the end date, lands in row 1, column 1.
    for (int solu = 0; solu < solut.size(); ++solu)
        ruudukko.addWidget(solut[solu], solu / 3, solu % 3, Qt::AlignLeft);
}

void Aikakentat::Nayta(const Aikasyote& syote) const
{
    aloitusPvm->setValue(syote.aloitusPvm);
    aloitusAika->setValue(syote.aloitusAika);
    lopetusPvm->setValue(syote.lopetusPvm);
    lopetusAika->setValue(syote.lopetusAika);
}

Aikasyote Aikakentat::Lue() const
{
    return {aloitusPvm->value(), aloitusAika->value(), lopetusPvm->value(), lopetusAika->value()};
}

QStringList Aikakentat::TarkastaAloitusPvm(const QString& taydennetty) const
{
    const QStringList viestit = TarkastaPvm(*aloitusPvm, taydennetty, "Syötä aloituspäivämäärä oikein");
    // An end date that is already typed is left as it is.
    if (viestit.isEmpty() && lopetusPvm->isBlank())
        lopetusPvm->setValue(taydennetty);
    return viestit;
}

QStringList Aikakentat::TarkastaLopetusPvm(const QString& taydennetty) const
{
    return TarkastaPvm(*lopetusPvm, taydennetty, "Syötä lopetuspäivämäärä oikein");
}

QStringList Aikakentat::TarkastaAika(const MaskedEdit* kentta)
{
    if (kentta->isBlank() || OnkoKloKelvollinen(kentta->value()))
        return {};
    return {"Syötä kellonaika oikein"};
}
