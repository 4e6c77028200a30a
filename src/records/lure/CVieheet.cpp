/*
 * Moves lures between the Vieheet table and CVieheet, and checks that one is complete.
 * LisaaVieheKantaan does not call Tarkasta, so the caller must do so first. An ID of 0 means
 * unchosen there, while a VieheID of 0 makes the save add a row instead of rewriting one.
 */
#include "records/lure/CVieheet.h"

#include "records/Taulurivit.h"

CVieheet CVieheet::Lue(const Database& kanta, int id)
{
    const Result tulos = LueRivi(kanta, "Vieheet", id);
    const Row rivi = tulos[0];
    // The lure's own weight is in the column VPaino; Paino belongs to the catches in Tietueet.
    return {
        .VieheID = id,
        .VieheenNimi = rivi["VieheenNimi"].toText(),
        .MalliID = rivi["MalliID"].toInt(),
        .SavyID = rivi["SavyID"].toInt(),
        .VaritysID = rivi["VaritysID"].toInt(),
        .ValmistajaID = rivi["ValmistajaID"].toInt(),
        .Pituus = LukuTaiTyhja(rivi["Pituus"]),
        .Paino = LukuTaiTyhja(rivi["VPaino"]),
        .Kaytossa = rivi["Kaytossa"].toBool(),
        .Muuta = rivi["Muuta"].toText(),
    };
}

// The joins are inner, so a lure whose ID has no match in one of the four tables is left out of
// the list. One without catches stays, with SuurinKala null and Kaloja 0.
Result CVieheet::HaeVieheet(const Database& kanta)
{
    // Both figures come from the index of the catches by lure and weight alone.
    return kanta.query(R"(
        SELECT VieheID, VieheenNimi, Malli, Savy, Varitys, Valmistaja, Pituus, VPaino,
               iif(Kaytossa, 'Kyllä', 'Ei') AS FixKaytossa,
               (SELECT max(Paino) FROM Tietueet WHERE VieheID = Vieheet.VieheID) AS SuurinKala,
               (SELECT count(*) FROM Tietueet WHERE VieheID = Vieheet.VieheID) AS Kaloja,
               Muuta
        FROM Vieheet JOIN Mallit USING (MalliID) JOIN Savyt USING (SavyID)
             JOIN Varitykset USING (VaritysID) JOIN Valmistajat USING (ValmistajaID)
        ORDER BY VieheenNimi COLLATE alphabet, VieheID)");
}

int CVieheet::MontakoKaytossa(const Database& kanta)
{
    return kanta.scalar("SELECT count(*) FROM Vieheet WHERE Kaytossa").toInt();
}

void CVieheet::Poista(Database& kanta, int id)
{
    PoistaRivi(kanta, "Vieheet", id);
}

// The checks run in a fixed order and stop at the first gap: with MalliID and ValmistajaID both 0,
// the answer is Taulu::Mallit. Length and weight may be missing.
std::optional<CVieheet::Puute> CVieheet::Tarkasta() const
{
    if (VieheenNimi.trimmed().isEmpty())
        return Puute{"Anna vieheelle joku nimi.", Taulu::Vieheet};
    if (MalliID == 0)
        return Puute{"Valitse vieheelle joku malli.", Taulu::Mallit};
    if (SavyID == 0)
        return Puute{"Valitse vieheelle joku sävy.", Taulu::Savyt};
    if (VaritysID == 0)
        return Puute{"Valitse vieheelle joku väritys.", Taulu::Varitykset};
    if (ValmistajaID == 0)
        return Puute{"Valitse vieheelle joku valmistaja.", Taulu::Valmistajat};
    return std::nullopt;
}

bool CVieheet::LisaaVieheKantaan(Database& kanta)
{
    const Sarakearvot arvot = {
        {"VieheenNimi", VieheenNimi},
        {"MalliID", MalliID},
        {"SavyID", SavyID},
        {"VaritysID", VaritysID},
        {"ValmistajaID", ValmistajaID},
        {"Pituus", Pituus},
        {"VPaino", Paino},
        {"Kaytossa", Kaytossa},
        {"Muuta", Muuta},
    };
    if (Muokkaus())
        return MuutaRivi(kanta, "Vieheet", VieheID, arvot);
    // From here Muokkaus() is true, so storing the same object again rewrites this row and adds no
    // second one.
    VieheID = LisaaUudellaIDlla(kanta, Taulu::Vieheet, arvot);
    return true;
}
