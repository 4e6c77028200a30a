/*
 * Writes the old logbook's tables to the transfer file, one section after another. For each
 * section the rows are queried, turned into text fields, joined into lines and written as UTF-8.
 * Lures, trips, catches, breaks and companions are sorted first; lookup tables keep the order of
 * their query. Names and notes are tidied on the way, whereas breaks and companions only lose
 * their line breaks.
 */
#include "upgrade/Vienti.h"

#include "core/ModString.h"
#include "platform/Error.h"
#include "upgrade/Siirtotiedosto.h"

#include <QIODevice>
#include <sqlite3.h>

namespace {

/// The place of the yes/no column among those of a catch. Only its place is known, not its name.
constexpr int OtettuSarake = 7;

/// Numbers and date-times have the same form on every system.
QString Tekstiksi(const Value& arvo)
{
    switch (arvo.type()) {
    case Value::Type::Real:
        // Fifteen significant digits hide binary rounding: 0.30000000000000004 is written as 0.3.
        // The decimal separator is a point in any locale.
        return QString::number(arvo.toDouble(), 'g', 15);
    case Value::Type::DateTime:
        return QString::fromStdString(toStoredText(arvo.toDateTime()));
    default:
        return arvo.toText();
    }
}

QStringList KentatSellaisinaan(const Row& rivi)
{
    QStringList kentat;
    for (const Value& arvo : rivi.values())
        kentat << PoistaRivinvaihdot(Tekstiksi(arvo));
    return kentat;
}

QStringList KentatSiistittyina(const Row& rivi, int muutaSarake)
{
    QStringList kentat;
    // The number of fields gathered so far is the index of the current column, so only the notes
    // column escapes being cut to the length of a name.
    for (const Value& arvo : rivi.values())
        kentat << SiistiArvo(Tekstiksi(arvo),
                             kentat.size() == muutaSarake ? Katkaisu::Ei : Katkaisu::NimenPituuteen);
    return kentat;
}

class Vienti {
public:
    Vienti(const Database& vanha, QIODevice& tiedosto, const Tilailmoitus& tila)
        : m_vanha(vanha), m_tiedosto(tiedosto), m_tila(tila)
    {
    }

    void Oheistiedot(const Oheisosio& osio)
    {
        m_tila(osio.vienninTila);
        // Some old files keep the waters in another table and column. The section keeps its usual
        // name even then, because the import knows it by that.
        const bool jarvet = osio.taulu == Taulu::Vesistot && TauluOlemassa("Järvet");
        const QString taulu = jarvet ? "Järvet" : osio.nimi;
        const QString kentta = jarvet ? "Järvi" : osio.kentta;
        KirjoitaOsio(osio.nimi, m_vanha.query("SELECT " + kentta + " FROM " + taulu), [&](const Row& rivi) {
            if (rivi[0].isNull())
                throw Error(SQLITE_MISMATCH, "Taulussa " + taulu + " on rivi, jolla ei ole nimeä.");
            return QStringList(SiistiArvo(Tekstiksi(rivi[0])));
        });
    }

    void Vieheet()
    {
        m_tila("Siirretään vieheitä temppitiedostoon...");
        // The section is called Vieheet whichever table the lures come from. With neither table,
        // none is written.
        if (TauluOlemassa("Vieheet"))
            KirjoitaSiistittyna("Vieheet", Lue("Vieheet", "VieheenNimi"));
        else if (TauluOlemassa("Uistimet"))
            KirjoitaSiistittyna("Vieheet", Lue("Uistimet", "UistimenNimi"));
    }

    void Reissut()
    {
        m_tila("Siirretään reissuja temppitiedostoon...");
        KirjoitaSiistittyna("Reissut", Lue("Reissut", "Avain"));
    }

    void Tietueet()
    {
        m_tila("Siirretään saalistietoja temppitiedostoon...");
        Result rivit = Lue("Tietueet", "Avain");
        // A table with too few columns to have the yes/no column is left as it is.
        for (int rivi = 0; rivi < rivit.rowCount() && OtettuSarake < rivit.columnCount(); ++rivi) {
            // The import compares with the word "True", so numbers are turned into words; values
            // that are not numbers stay unchanged.
            if (const Value otettu = rivit.at(rivi, OtettuSarake); otettu.isNumber())
                rivit.set(rivi, OtettuSarake, otettu.toBool() ? "True" : "False");
        }
        KirjoitaSiistittyna("Tietueet", rivit);
    }

    void Tauot()
    {
        m_tila("Siirretään taukoja temppitiedostoon...");
        KirjoitaOsio("Tauot", Lue("Tauot", "TaukoNro"), KentatSellaisinaan);
    }

    void MKaverit() { KirjoitaOsio("MKaverit", Lue("MKaverit", "KaverinNro"), KentatSellaisinaan); }

private:
    bool TauluOlemassa(const QString& taulu) const { return m_vanha.tables().contains(taulu); }

    /// Sorted here and not by the query, since an old file has no sort order of its own.
    Result Lue(const QString& taulu, const QString& jarjestys) const
    {
        // The sort column is selected a second time, as the last one, so its place is known
        // whatever columns the table has. With nine columns of its own, the rows are sorted by
        // index 9, and that column is then removed to keep the field positions.
        Result rivit = m_vanha.query("SELECT *, " + jarjestys + " FROM " + taulu);
        const int lajitteluSarake = rivit.columnCount() - 1;
        rivit.sort({{lajitteluSarake, Qt::AscendingOrder}}, SortOrder(SortOrder::Finnish));
        rivit.removeColumn(lajitteluSarake);
        return rivit;
    }

    void KirjoitaSiistittyna(const QString& osio, const Result& rivit)
    {
        const int muutaSarake = rivit.column("Muuta");
        KirjoitaOsio(osio, rivit, [&](const Row& rivi) { return KentatSiistittyina(rivi, muutaSarake); });
    }

    void KirjoitaOsio(const QString& osio, const Result& rivit,
                      const std::function<QStringList(const Row&)>& kentat)
    {
        // An empty table leaves no trace in the file, not even a header.
        if (rivit.isEmpty())
            return;
        KirjoitaRivi('[' + osio + ']');
        for (const Row rivi : rivit)
            KirjoitaRivi(Yhdista(kentat(rivi)));
        KirjoitaRivi({});
    }

    void KirjoitaRivi(const QString& rivi)
    {
        m_tiedosto.write(rivi.toUtf8() + Rivinvaihto);
        m_tila({});
    }

    const Database& m_vanha;
    QIODevice& m_tiedosto;
    const Tilailmoitus& m_tila;
};

} // namespace

QStringList VietavatTaulut()
{
    // Holds both names that the waters and the lures may have, so a listed table need not exist in
    // a given logbook.
    QStringList taulut = {"Järvet", "Vieheet", "Uistimet", "Reissut", "Tietueet", "Tauot", "MKaverit"};
    for (const Oheisosio& osio : Oheisosiot())
        taulut << osio.nimi;
    return taulut;
}

void SiirraTiedot(const Database& vanha, QIODevice& tiedosto, const Tilailmoitus& tila)
{
    Vienti vienti(vanha, tiedosto, tila);
    // The import resolves names and trip keys from lines it has already read, so lookup tables go
    // first and trips before their catches, breaks and companions.
    for (const Oheisosio& osio : Oheisosiot())
        vienti.Oheistiedot(osio);
    vienti.Vieheet();
    vienti.Reissut();
    vienti.Tietueet();
    vienti.Tauot();
    vienti.MKaverit();
}
