/*
 * Sizes the grid once for its header and NakyvatRivit rows, after which Nayta replaces the rows,
 * drops their key column and sets the captions again.
 */
#include "browser/Sivuruudukko.h"

#include "core/ModDateTime.h"
#include "platform/Twips.h"

#include <QHeaderView>

namespace {

constexpr int NakyvatRivit = 3;

QString Kellonaikana(const Value& arvo)
{
    return arvo.isNumber() ? arvo.toText() : KloTekstiksi(arvo.toDateTime());
}

} // namespace

Sivuruudukko::Sivuruudukko(int rivinKorkeus, QStringList otsikot, int leveys)
    : Ruudukko(rivinKorkeus), m_otsikot(std::move(otsikot))
{
    setSelectionMode(NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setFixedSize(toPixels(leveys), horizontalHeader()->height() +
                                       NakyvatRivit * verticalHeader()->defaultSectionSize() +
                                       2 * frameWidth());

    AsetaVari(QPalette::Text, Qt::black); // also while disabled
    Nayta({});
}

void Sivuruudukko::Nayta(Result rivit)
{
    // The substitute for an empty result has the caption columns and no key, so the header stays
    // and no column may be removed.
    if (rivit.isEmpty())
        rivit = Result(m_otsikot);
    else
        rivit.removeColumn(0);
    m_malli.setResult(std::move(rivit));
    for (int sarake = 0; sarake < m_otsikot.size(); ++sarake)
        m_malli.setColumnLook(sarake, m_otsikot[sarake], Kellonaikana);
    // Three rows fit and leave the grid disabled; a fourth enables it so that it can be scrolled.
    setEnabled(Rivit().rowCount() > NakyvatRivit);
}
