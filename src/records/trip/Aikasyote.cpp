/*
 * Turns a span into four texts and back, and completes typed years, all on dates whose year starts
 * at character 6, after two digits and a point twice.
 */
#include "records/trip/Aikasyote.h"

#include "core/ModDateTime.h"

namespace {

constexpr int VuodenKohta = 6;

QString Vuosi(const QString& pvm)
{
    return pvm.mid(VuodenKohta).trimmed();
}

QString Vuodella(const QString& pvm, int vuosi)
{
    return pvm.left(VuodenKohta) + QString::number(vuosi);
}

} // namespace

Aikasyote Aikasyote::Jaksosta(const Aikajakso& jakso)
{
    return {PvmTekstiksi(jakso.alku), KloTekstiksi(jakso.alku), PvmTekstiksi(jakso.loppu),
            KloTekstiksi(jakso.loppu)};
}

Aikajakso Aikasyote::Jakso() const
{
    return {YhdistaPvmJaKlo(aloitusPvm, aloitusAika), YhdistaPvmJaKlo(lopetusPvm, lopetusAika)};
}

QString TaydennaReissunVuosi(const QString& pvm, DateTime tanaan)
{
    const QString vuosi = Vuosi(pvm);
    // A blank date must stay blank, and a year of three or four digits stays as typed.
    if (pvm == TyhjaPvm || vuosi.size() > 2)
        return pvm;
    if (vuosi.isEmpty())
        return Vuodella(pvm, yearOf(tanaan));
    // So 29 gives 2029, 30 gives 1930 and 5 gives 2005.
    return Vuodella(pvm, vuosi.toInt() + (vuosi.toInt() < 30 ? 2000 : 1900));
}

QString TaydennaTauonVuosi(const QString& pvm, DateTime tanaan)
{
    // Here two digits stay as typed.
    return Vuosi(pvm).size() < 2 ? Vuodella(pvm, yearOf(tanaan)) : pvm;
}
