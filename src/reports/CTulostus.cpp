#include "reports/CTulostus.h"

#include "core/ModDateTime.h"
#include "core/ModString.h"
#include "core/Tuote.h"

#include <algorithm>

namespace {

constexpr int Otsikkorivi = -1;
constexpr int KapeinSivu = 57;
constexpr int PisinRivi = 248;

/// How far beyond its maximum a column can be widened, with blanks.
constexpr int Levennysvara = 2;

bool OnkoUlottuvuus(const QString& kentta)
{
    return kentta == "Ajankohta" || kentta == "Olosuhde" || kentta == "Ominaisuus";
}

/// The characters per line: those of the paper when lines wrap there, else those of the table. The page's
/// rules are never narrower than KapeinSivu, and so are longer than a narrow table's line.
int LaskeLeveys(const CTulostus::Asettelu& asettelu)
{
    int summa = 0;
    for (const CTulostus::Valinta& valinta : asettelu.valinnat)
        summa += valinta.mukana ? valinta.leveys + asettelu.Sarakevali : 0;
    return asettelu.rivitys.value_or(summa > 0 ? summa : KapeinSivu);
}

} // namespace

CTulostus::CTulostus(Raportti raportti, const Edistyminen& edistyminen) : m_raportti(std::move(raportti))
{
    if (m_raportti.RS.isEmpty())
        return;

    // A trip starts with its first six columns and its notes.
    const bool reissu = m_raportti.Tyyppi == Raporttityyppi::Reissu;
    const int avaimia = reissu ? 2 : 1;
    const int sarakkeita = std::min(m_raportti.RS.columnCount() - avaimia, RaportinSarakeraja);
    for (int i = 0; i < sarakkeita; ++i)
        m_sarakkeet << Sarake{avaimia + i, KentanMuoto(avaimia + i)};
    const QList<int> leveimmatLuvut = TaytaSolut(edistyminen);
    for (int i = 0; i < sarakkeita; ++i)
        LisaaValinta(m_sarakkeet[i], leveimmatLuvut[i], !reissu || i < 6 || i == sarakkeita - 1);
}

/// Formats the cells a record at a time, which is how the progress goes, and gives the width of each column's
/// widest number.
QList<int> CTulostus::TaytaSolut(const Edistyminen& edistyminen)
{
    QList<int> leveimmatLuvut(m_sarakkeet.size(), 0);
    for (const Row rivi : m_raportti.RS) {
        NaytaEdistyminen(edistyminen, rivi.index());
        for (int i = 0; i < m_sarakkeet.size(); ++i) {
            Sarake& sarake = m_sarakkeet[i];
            const Muoto muoto = sarake.muoto.muoto;
            const Value arvo = LuettuArvo(muoto, rivi[sarake.kentta]);
            sarake.Solut << (arvo.type() == Value::Type::DateTime ? QString() : MuotoileArvo(muoto, arvo));
            if (arvo.isNumber() || muoto == Muoto::Kesto)
                leveimmatLuvut[i] = std::max(leveimmatLuvut[i], Merkkeja(sarake.Solut.last()));
        }
    }
    return leveimmatLuvut;
}

void CTulostus::LisaaValinta(Sarake& sarake, int leveinLuku, bool mukana)
{
    // A number that is cut reads as another number.
    Sarakemuoto& muoto = sarake.muoto;
    muoto.suurinLeveys = std::max(muoto.suurinLeveys, leveinLuku);
    const int ylaraja = muoto.suurinLeveys + Levennysvara;
    const int leveys =
        muoto.oletusleveys > muoto.suurinLeveys ? ylaraja : std::max(muoto.oletusleveys, leveinLuku);

    const QString& nimi = m_raportti.RS.columns()[sarake.kentta];
    m_oletukset << Valinta{OnkoKalalaji(sarake.kentta) || OnkoUlottuvuus(nimi) ? muoto.otsikko
                                                                               : NaytettavaNimi(nimi),
                           mukana, leveys, ylaraja};
}

Sarakemuoto CTulostus::KentanMuoto(int kentta) const
{
    const QString& nimi = m_raportti.RS.columns()[kentta];
    if (OnkoKalalaji(kentta))
        return YleinenSarakemuoto(nimi, Tasaus::Oikea);

    Sarakemuoto muoto = HaeSarakemuoto(nimi);
    if (OnkoUlottuvuus(nimi))
        muoto.otsikko = m_raportti.ulottuvuus;
    if (nimi == "Yhteensa" && m_raportti.painoina)
        muoto.muoto = Muoto::Paino;
    return muoto;
}

/// The species stand between the lure's three fields and the total. They go by their place, since the user
/// may have named one like a field.
bool CTulostus::OnkoKalalaji(int kentta) const
{
    return m_raportti.Tyyppi == Raporttityyppi::ParhaatVieheet && kentta >= 3 &&
           kentta < m_raportti.RS.columnCount() - 1;
}

CTulostus::Tulos CTulostus::Esikatselu(const Asettelu& asettelu, const Edistyminen& edistyminen) const
{
    const int MerkkejaRivilla = LaskeLeveys(asettelu);
    const QString viiva(std::max(MerkkejaRivilla, KapeinSivu), '-');
    const int tietueita = m_raportti.RS.rowCount();
    Tulos tulos{TeeSivuOtsikko(viiva), m_raportti.HH};
    if (tietueita == 0)
        return tulos;

    const QString rivinvaihto = Rivinvaihto;
    for (int i = Otsikkorivi; i < tietueita; ++i) {
        NaytaEdistyminen(edistyminen, i == Otsikkorivi ? 0 : i + 2);
        const QString rivi = TeeRivi(i, asettelu);
        tulos.teksti += rivi + rivinvaihto;
        if (Merkkeja(rivi) > MerkkejaRivilla)
            ++tulos.riveja;
        // The rule under the captions counts as a line that wraps when it is longer than the table's.
        if (i == Otsikkorivi) {
            tulos.teksti += viiva + rivinvaihto;
            if (viiva.size() > MerkkejaRivilla)
                ++tulos.riveja;
        }
    }
    NaytaEdistyminen(edistyminen, tietueita + 2);
    tulos.teksti += rivinvaihto;
    tulos.riveja += tietueita + 4;
    return tulos;
}

QString CTulostus::TeeRivi(int rivi, const Asettelu& asettelu) const
{
    QString teksti;
    for (int i = 0; i < m_sarakkeet.size(); ++i) {
        const Valinta& valinta = asettelu.valinnat[i];
        if (!valinta.mukana)
            continue;
        const int leveys = std::min(valinta.leveys, m_sarakkeet[i].muoto.suurinLeveys);
        teksti += Solu(m_sarakkeet[i], rivi, leveys);
        teksti.resize(teksti.size() + valinta.leveys - leveys + asettelu.Sarakevali, ' ');
    }
    return KarsiLoppu(teksti.size() > PisinRivi ? Tasaa(teksti, PisinRivi, Tasaus::Vasen) : teksti);
}

QString CTulostus::Solu(const Sarake& sarake, int rivi, int leveys) const
{
    const Sarakemuoto& muoto = sarake.muoto;
    const QString& teksti = rivi == Otsikkorivi ? muoto.otsikko : sarake.Solut[rivi];
    if (rivi != Otsikkorivi && teksti.isEmpty()) {
        if (const Value arvo = m_raportti.RS.at(rivi, sarake.kentta); arvo.type() == Value::Type::DateTime)
            return Tasaa(MuotoileAika(muoto.muoto, arvo.toDateTime(), leveys), leveys, muoto.tasaus);
    }
    // A right-aligned column is narrowed from the left.
    return Tasaa(muoto.tasaus == Tasaus::Oikea ? teksti.left(muoto.suurinLeveys).right(leveys) : teksti,
                 leveys, muoto.tasaus);
}

QString CTulostus::TeeSivuOtsikko(const QString& viiva) const
{
    const QString nimike = QString("%1 %2.%3   %4")
                               .arg(Tuote::Nimi, QString::number(Tuote::Paaversio),
                                    QString::number(Tuote::Aliversio), PvmTekstiksi(now()));
    return QStringList{viiva, nimike.rightJustified(viiva.size()), m_raportti.Header, viiva, {}}.join(
        Rivinvaihto);
}

void CTulostus::NaytaEdistyminen(const Edistyminen& edistyminen, int tehty) const
{
    const int riveja = m_raportti.RS.rowCount() + 2;
    if (edistyminen && riveja > 100)
        edistyminen(tehty, riveja);
}
