/*
 * Runs one query per call for the trip in CurAvain and keeps nothing, so each answer shows the
 * database as it is at that moment.
 */
#include "records/trip/CTietueet.h"

#include "core/Taulut.h"

Result CTietueet::GetTietueet(const Asetukset& asetukset) const
{
    // A catch without a method, depth or line length stays in the list thanks to the LEFT JOINs.
    // TietueID settles the order of catches at the same time.
    const QString sql =
        "SELECT Avain, VieheID, Klo, Kala, %1 AS Viehe, Paino, Tietueet.Pituus, Kalastustapa, Ottisyvyys, "
        "VedenSyvyys, SiimanPaksuus, SiimanPituus, iif(Otettu, 'Kyllä', 'Ei') AS FixOtettu, Koordinaatit, "
        "Tietueet.Muuta, Tietueet.rowid AS TietueID "
        "FROM %2 JOIN Tietueet USING (VieheID) JOIN Kalat USING (KalaID) "
        "LEFT JOIN Kalastustavat USING (KalastustapaID) LEFT JOIN Ottisyvyydet USING (OttisyvyysID) "
        "LEFT JOIN VedenSyvyydet USING (VedenSyvyysID) LEFT JOIN SiimanPituudet USING (SiimanPituusID) "
        "WHERE Avain = ? ORDER BY Klo, TietueID";
    // Both markers are filled in one pass, so a percent sign in the first text is not taken for a
    // marker.
    return kanta.query(sql.arg(VieheenNimiLauseke(asetukset), VieheLiitos()), {CurAvain});
}

Result CTietueet::GetTauot() const
{
    return kanta.query("SELECT Avain, TaukoAlku, TaukoLoppu FROM Tauot WHERE Avain = ? ORDER BY TaukoAlku",
                       {CurAvain});
}

Result CTietueet::GetMKaverit() const
{
    // SQLite has no collation called alphabet of its own, so the connection must define it.
    return kanta.query(
        "SELECT Avain, KaverinNimi FROM MKaverit JOIN Kaverit USING (KaveriID) WHERE Avain = ? "
        "ORDER BY KaverinNimi COLLATE alphabet",
        {CurAvain});
}

int CTietueet::GetPicCount() const
{
    return kanta.scalar("SELECT count(*) FROM Kuvat WHERE Avain = ?", {CurAvain}).toInt();
}

int CTietueet::GetTietueidenMaara() const
{
    return kanta.scalar("SELECT count(*) FROM Tietueet WHERE Avain = ?", {CurAvain}).toInt();
}
