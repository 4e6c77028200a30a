/*
 * Keeps a trip's breaks and companions in two working tables while they are edited. Tayta()
 * replaces what the tables held with the stored rows, and later edits go through Muuta(), which
 * also marks the trip as edited. Nothing here writes back to Tauot or MKaverit.
 */
#include "records/trip/Tyotaulut.h"

void Tyotaulut::Tayta(int avain)
{
    // Emptying and filling are one unit, with the transaction of TyhjennaTempit() nested in this
    // one. TaukoID is not copied, so a break's ID has meaning only in the working table.
    m_kanta.transaction([&] {
        TyhjennaTempit();
        m_kanta.execute(
            "INSERT INTO tmpMKaverit (MKaveriID) SELECT DISTINCT KaveriID FROM MKaverit WHERE Avain = ?",
            {avain});
        m_kanta.execute(
            "INSERT INTO tmpTauot (TaukoAlku, TaukoLoppu) SELECT TaukoAlku, TaukoLoppu FROM Tauot WHERE Avain = ?",
            {avain});
    });
    // The filling bypasses Muuta(), so only the flag left by earlier edits needs clearing.
    m_muokattu = false;
}

void Tyotaulut::TyhjennaTempit()
{
    // Without a condition, SQLite would write to the file even when the table is empty.
    m_kanta.transaction([&] {
        m_kanta.execute("DELETE FROM tmpMKaverit WHERE true");
        m_kanta.execute("DELETE FROM tmpTauot WHERE true");
    });
}

QList<TmpTauko> Tyotaulut::HaeTauot() const
{
    QList<TmpTauko> tauot;
    for (const Row rivi :
         m_kanta.query("SELECT TaukoID, TaukoAlku, TaukoLoppu FROM tmpTauot ORDER BY TaukoAlku"))
        tauot.append({rivi[0].toInt(), {rivi[1].toDateTime(), rivi[2].toDateTime()}});
    return tauot;
}

bool Tyotaulut::LisaaTmpTauko(const TmpTauko& tauko)
{
    const auto& [alku, loppu] = tauko.aika;
    // Any ID but 0 must still have its row, or the UPDATE changes nothing and the result is false.
    if (tauko.id == 0)
        return Muuta("INSERT INTO tmpTauot (TaukoAlku, TaukoLoppu) VALUES (?, ?)", {alku, loppu});
    return Muuta("UPDATE tmpTauot SET TaukoAlku = ?, TaukoLoppu = ? WHERE TaukoID = ?",
                 {alku, loppu, tauko.id});
}

void Tyotaulut::PoistaTmpTauko(int id)
{
    Muuta("DELETE FROM tmpTauot WHERE TaukoID = ?", {id});
}

Lista Tyotaulut::HaeKaverit() const
{
    Lista kaverit;
    // The join leaves out a companion whose ID has no row in Kaverit.
    for (const Row rivi : m_kanta.query("SELECT KaverinNimi, KaveriID FROM tmpMKaverit JOIN Kaverit "
                                        "ON KaveriID = MKaveriID ORDER BY KaverinNimi COLLATE alphabet"))
        kaverit.append({rivi[0].toText(), rivi[1].toInt()});
    return kaverit;
}

bool Tyotaulut::LisaaTmpMKaverit(int id)
{
    // A duplicate is ignored instead of failing, which leaves the row count at 0.
    return Muuta("INSERT OR IGNORE INTO tmpMKaverit (MKaveriID) VALUES (?)", {id});
}

void Tyotaulut::PoistaTmpMKaverit(int id)
{
    Muuta("DELETE FROM tmpMKaverit WHERE MKaveriID = ?", {id});
}

/// Whether the statement found a row to change.
bool Tyotaulut::Muuta(const QString& sql, const Values& arvot)
{
    const int rivit = m_kanta.execute(sql, arvot);
    m_muokattu = true;
    return rivit > 0;
}
