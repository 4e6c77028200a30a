/*
 * Produces the lists of ID and name that the program's drop-down lists offer, and fills combo
 * boxes from them. Some lists are read from the database and others are fixed. TaytaLista stores
 * each ID as its item's data, by which ValitseListasta later finds the entry, so selection does
 * not depend on position.
 */
#include "core/Listat.h"

#include "core/ModDateTime.h"
#include "platform/Numbers.h"

#include <QComboBox>

namespace {

/// `sql` gives an ID and a name.
Lista Hae(const Database& kanta, const QString& sql)
{
    Lista lista;
    for (const Row rivi : kanta.query(sql))
        lista.append({rivi[1].toText(), rivi[0].toInt()});
    return lista;
}

Lista Numeroi(int maara, QString (*nimi)(int))
{
    Lista lista;
    for (int numero = 1; numero <= maara; ++numero)
        lista.append({nimi(numero), numero});
    return lista;
}

// Changes nothing when `kohta` is negative, which is how findData reports an ID that is not there.
bool Valitse(QComboBox& lista, int kohta)
{
    if (kohta >= 0)
        lista.setCurrentIndex(kohta);
    return kohta >= 0;
}

} // namespace

Lista HaeLista(const Database& kanta, Taulu taulu)
{
    const TaulunKentat& kentat = HaeTaulunKentat(taulu);
    return Hae(kanta, QString("SELECT %1, %2 FROM %3 ORDER BY %4")
                          .arg(kentat.id, kentat.nimi, kentat.taulu, kentat.Lajittelu()));
}

Lista HaeKaveritJaYksin(const Database& kanta)
{
    Lista lista = HaeLista(kanta, Taulu::Kaverit);
    // Without any companions the list stays empty, with no "Yksin" on its own.
    if (!lista.isEmpty())
        lista.prepend({"Yksin", YksinID});
    return lista;
}

Lista HaeViehelista(const Database& kanta, const Asetukset& asetukset, Viehevalinta valinta)
{
    const QString rajaus = valinta == Viehevalinta::Kaytossa ? " WHERE Kaytossa" : "";
    return Hae(kanta, "SELECT VieheID, " + VieheenNimiLauseke(asetukset) + " AS Viehe FROM " + VieheLiitos() +
                          rajaus + " ORDER BY Viehe COLLATE alphabet, VieheID");
}

Lista HaeVuodet(const Database& kanta)
{
    // One step down the index for each year, however many trips it has.
    const QString edellinen = "SELECT substr(max(ReissunAlku), 1, 4) FROM Reissut WHERE ReissunAlku < ?";
    Lista lista;
    // With trips in 2023 and 2021, the first query finds 2023, the next looks before 2023 and
    // finds 2021, and the last finds nothing, which reads as 0 and ends the loop. Requiring each
    // year to be smaller than the one before guarantees an end.
    for (int vuosi = 9999;;) {
        const int loytynyt = kanta.scalar(edellinen, {makeDateTime(vuosi, 1, 1)}).toInt();
        if (loytynyt <= 0 || loytynyt >= vuosi)
            return lista;
        vuosi = loytynyt;
        lista.append({QString::number(vuosi), vuosi});
    }
}

Lista HaeSaaArvot(const Database& kanta, const QString& sarake)
{
    // Rounds before removing duplicates, so 9.8 and 10.2 make one entry, 10. Humidity is stored as
    // a fraction and scaled to a percentage: 0.85 becomes 85.
    const QString sql = QString("SELECT DISTINCT round(%1 * ?) FROM Reissut WHERE %1 IS NOT NULL ORDER BY 1");
    Lista lista;
    for (const Row rivi : kanta.query(sql.arg(quotedName(sarake)), {sarake == "IKosteus" ? 100 : 1}))
        lista.append({SaaArvoTekstiksi(sarake, rivi[0].toInt()), rivi[0].toInt()});
    return lista;
}

QString SaaArvoTekstiksi(const QString& sarake, int arvo)
{
    if (sarake == "IKosteus")
        return QString::number(arvo) + "%";
    if (sarake == "IPaine")
        return QString::number(arvo) + " mbar";
    return formatSigned(arvo);
}

Lista Tunnit()
{
    // Two-hour spans: 1 is 00-02 and 12 is 22-24, which leaves 0 free for "Kaikki".
    Lista lista =
        Numeroi(12, [](int vali) { return QString::asprintf("%02d-%02d", 2 * vali - 2, 2 * vali); });
    lista.prepend({"Kaikki", 0});
    return lista;
}

Lista Viikonpaivat()
{
    return Numeroi(7, ViikonpaivanNimi);
}

Lista Kuukaudet()
{
    return Numeroi(12, KuukaudenNimi);
}

Lista KuunVaiheet()
{
    return {{"Täysikuu", 1}, {"Puolikuu", 2}, {"Uusikuu", 3}};
}

void TaytaLista(QComboBox& lista, const Lista& rivit, int valittava, Alkurivi alkurivi)
{
    lista.clear();
    // An empty list gets no opening row either.
    if (rivit.isEmpty())
        return;

    if (alkurivi != Alkurivi::Ei)
        lista.addItem(alkurivi == Alkurivi::Kaikki ? "Kaikki" : "", 0);
    for (const auto& [nimi, id] : rivit)
        lista.addItem(nimi, id);

    // An ID of 0 skips the search, which would otherwise find the opening row, as that has the ID
    // 0 too. The -1 is needed because a combo box selects the first item added to it by itself.
    if (valittava == 0 || !ValitseListasta(lista, valittava))
        lista.setCurrentIndex(alkurivi == Alkurivi::Kaikki ? 0 : -1);
}

bool ValitseListasta(QComboBox& lista, int id)
{
    return Valitse(lista, lista.findData(id));
}
