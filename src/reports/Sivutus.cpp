/*
 * Cuts a text first into lines that fit the paper and then into pages. Blanks at the end of a line
 * are dropped before it is measured, so they cannot cause a break.
 */
#include "reports/Sivutus.h"

#include "reports/ModMuokkaus.h"

namespace {

QStringList Rivita(QString rivi, int merkkeja)
{
    if (Merkkeja(rivi) <= merkkeja)
        return {rivi};

    // A rule, and a short text at the right edge, only follow the width of the table.
    const QString sisus = rivi.trimmed();
    if (rivi.count('-') == rivi.size())
        return {rivi.left(merkkeja)};
    if (Merkkeja(sisus) <= merkkeja / 2)
        return {Tasaa(sisus, merkkeja, Tasaus::Oikea)};

    QStringList osat;
    while (Merkkeja(rivi) > merkkeja) {
        const qsizetype mahtuu = Tasaa(rivi, merkkeja, Tasaus::Vasen).size();
        // A blank at index mahtuu itself counts, so a word that fills the line exactly stays
        // whole. Without a blank after index 0 the cut falls at mahtuu.
        const qsizetype vali = rivi.lastIndexOf(' ', mahtuu);
        const qsizetype katkos = vali > 0 ? vali : mahtuu;
        osat << KarsiLoppu(rivi.left(katkos));
        rivi = rivi.mid(katkos).trimmed();
    }
    return osat << rivi;
}

} // namespace

QList<QStringList> JaaSivuiksi(const QString& teksti, int merkkeja, int riveja)
{
    QStringList rivit;
    for (const QString& rivi : KarsiLoppu(teksti).replace('\t', ' ').split('\n'))
        rivit << Rivita(KarsiLoppu(rivi), merkkeja);

    QList<QStringList> sivut;
    // riveja must be above zero, or alku would never advance.
    for (qsizetype alku = 0; alku < rivit.size(); alku += riveja)
        sivut << rivit.mid(alku, riveja);
    return sivut;
}
