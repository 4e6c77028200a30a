/*
 * Moves one catch between memory and its Tietueet row. A load reads that row, lets Uusi build a
 * base with the trip's span, and lays the stored columns over it. TietueID decides what a save
 * does: zero adds rows, anything else rewrites the row with that rowid.
 */
#include "records/event/CEditT.h"

#include "records/Taulurivit.h"

namespace {

// Turns an unset choice into Null: 0 goes in as Null, 7 as 7. The species and lure IDs are stored
// without this step.
Value Viite(int id)
{
    return id == 0 ? Value() : Value(id);
}

} // namespace

CEditT CEditT::Uusi(const Database& kanta, int avain)
{
    const Result reissu = LueRivi(kanta, "Reissut", avain);
    return {avain, reissu[0]["ReissunAlku"].toDateTime(), reissu[0]["ReissunLoppu"].toDateTime()};
}

CEditT CEditT::Lue(const Database& kanta, qint64 rowid)
{
    const Result tulos = LueRivi(kanta, "Tietueet", rowid);
    const Row rivi = tulos[0];

    CEditT tapahtuma = Uusi(kanta, rivi["Avain"].toInt());
    tapahtuma.TietueID = rowid;
    if (!rivi["Klo"].isNull())
        tapahtuma.Klo = rivi["Klo"].toDateTime();
    tapahtuma.KalaID = rivi["KalaID"].toInt();
    tapahtuma.VieheID = rivi["VieheID"].toInt();
    tapahtuma.Paino = LukuTaiTyhja(rivi["Paino"]);
    tapahtuma.Pituus = LukuTaiTyhja(rivi["Pituus"]);
    tapahtuma.Otettu = rivi["Otettu"].toBool();
    tapahtuma.KalastustapaID = rivi["KalastustapaID"].toInt();
    tapahtuma.OttisyvyysID = rivi["OttisyvyysID"].toInt();
    tapahtuma.VedenSyvyysID = rivi["VedenSyvyysID"].toInt();
    tapahtuma.SiimanPituusID = rivi["SiimanPituusID"].toInt();
    tapahtuma.SiimanPaksuus = LukuTaiTyhja(rivi["SiimanPaksuus"]);
    tapahtuma.Koordinaatit = rivi["Koordinaatit"].toText();
    tapahtuma.Muuta = rivi["Muuta"].toText();
    return tapahtuma;
}

void CEditT::Poista(Database& kanta, qint64 rowid)
{
    PoistaRivi(kanta, "Tietueet", rowid);
}

bool CEditT::LisaaTietueKantaan(Database& kanta, int kpl)
{
    const Sarakearvot arvot = {
        {"Avain", Avain},
        {"Klo", Klo},
        {"KalaID", KalaID},
        {"VieheID", VieheID},
        {"Paino", Paino},
        {"Pituus", Pituus},
        {"Otettu", Otettu},
        {"KalastustapaID", Viite(KalastustapaID)},
        {"OttisyvyysID", Viite(OttisyvyysID)},
        {"VedenSyvyysID", Viite(VedenSyvyysID)},
        {"SiimanPituusID", Viite(SiimanPituusID)},
        {"SiimanPaksuus", SiimanPaksuus},
        {"Koordinaatit", Koordinaatit.isEmpty() ? Value() : Value(Koordinaatit)},
        {"Muuta", Muuta},
    };
    // A stored catch is a single row, so kpl has no effect here.
    if (Muokkaus())
        return MuutaRivi(kanta, "Tietueet", TietueID, arvot);

    qint64 viimeinen = 0;
    // The run shares one transaction, so a failure midway leaves no part of it: with kpl 3, three
    // rows or none.
    kanta.transaction([&] {
        for (int i = 0; i < kpl; ++i)
            viimeinen = LisaaRivi(kanta, "Tietueet", arvot);
    });
    // Set after the transaction, so an exception from it leaves the catch marked as new. From here
    // on, another save of this object rewrites the last row.
    TietueID = viimeinen;
    return true;
}
