/*
 * Keys are filtered as they are typed, while notes and times are checked when a caller asks. The
 * time check only reads the logbook and leaves the telling to its caller; the notes check speaks
 * to the user itself.
 */
#include "core/Syotevahdit.h"

#include "core/ModString.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>

namespace {

// Less than MuistionPituus, which decides whether to cut at all: notes of 32000 characters pass
// whole, but 32001 are cut to 31980.
constexpr int KatkaistunMuistionPituus = 31980;

} // namespace

void EstaLainausmerkit(QWidget& kentta)
{
    // Returning true swallows the key press before the box sees it.
    filterKeys(kentta,
               [](const QKeyEvent& nappain) { return nappain.text() == "\"" || nappain.text() == "'"; });
}

QString RajaaMuutaKentta(Dialogs& dialogit, const QString& teksti, MuutaKentta kentta)
{
    if (kentta == MuutaKentta::Teksti && teksti.size() > MuutaPituus) {
        dialogit.tell("Muuta-kentässä on vähän turhan paljon tekstiä,\n"
                      "255 merkkiä mahtuu, jätetään loput pois.");
        return Katkaise(teksti, MuutaPituus);
    }
    if (kentta == MuutaKentta::Muistio && teksti.size() > MuistionPituus) {
        dialogit.tell("Muuta-kentässä on vähän turhan paljon tavaraa,\n"
                      "64 kiloa tekstiä mahtuu, jätetään loput pois.");
        return Katkaise(teksti, KatkaistunMuistionPituus);
    }
    return teksti;
}

bool TarkistaTapahtumienAjat(const Database& kanta, DateTime alku, DateTime loppu, int avain, Aikavali vali)
{
    // The query looks for a catch that breaks the rule, so no row means that all fit. With a trip
    // from 8 to 16, a catch at 16 breaks it; with a break from 12 to 13, one at 13 does and one at
    // 12 does not. A NULL Klo matches neither condition.
    const QString vaarin = vali == Aikavali::Reissu ? "Klo < ? OR Klo >= ?" : "Klo > ? AND Klo <= ?";
    return kanta.scalar("SELECT 1 FROM Tietueet WHERE Avain = ? AND (" + vaarin + ")", {avain, alku, loppu})
        .isNull();
}
