#include "upgrade/Siirtotiedosto.h"

#include "core/ModString.h"

#include <utility>

const QList<Oheisosio>& Oheisosiot()
{
    // clang-format off
    static const QList<Oheisosio> osiot = {
        {"Kalat",      "Kala",        Taulu::Kalat,       "Siirretään kalalajeja temppitiedostoon..."},
        {"Säätila",    "Säätila",     Taulu::Saatilat,    "Siirretään säätiloja temppitiedostoon..."},
        {"Sävy",       "Sävy",        Taulu::Savyt,       "Siirretään sävyjä temppitiedostoon..."},
        {"Väritys",    "Väritys",     Taulu::Varitykset,  "Siirretään värityksiä temppitiedostoon..."},
        {"Malli",      "Malli",       Taulu::Mallit,      "Siirretään malleja temppitiedostoon..."},
        {"Valmistaja", "Valmistaja",  Taulu::Valmistajat, "Siirretään valmistajia temppitiedostoon..."},
        {"Vesistöt",   "Vesistö",     Taulu::Vesistot,    "Siirretään vesistöjä temppitiedostoon..."},
        {"Kaverit",    "KaverinNimi", Taulu::Kaverit,     "Siirretään kavereita temppitiedostoon..."},
    };
    // clang-format on
    return osiot;
}

QString Yhdista(const QStringList& kentat)
{
    QString rivi;
    for (const QString& kentta : kentat) {
        for (const QChar merkki : kentta) {
            if (merkki == '\\' || merkki == ';' || merkki == '\n')
                rivi += u'\\';
            rivi += merkki == '\n' ? u'n' : merkki;
        }
        rivi += u';';
    }
    rivi.chop(1);
    return rivi.startsWith('[') ? '\\' + rivi : rivi;
}

QStringList Erota(const QString& rivi)
{
    QStringList kentat(1);
    bool suojattu = false;
    for (const QChar merkki : rivi) {
        if (std::exchange(suojattu, false))
            kentat.last() += merkki == 'n' ? u'\n' : merkki;
        else if (merkki == '\\')
            suojattu = true;
        else if (merkki == ';')
            kentat.emplace_back();
        else
            kentat.last() += merkki;
    }
    return kentat;
}

QString SiistiArvo(const QString& teksti, Katkaisu katkaisu)
{
    return PoistaRivinvaihdot(katkaisu == Katkaisu::Ei ? teksti : Katkaise(teksti, NimenPituus)).remove('\'');
}
