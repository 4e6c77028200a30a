/*
 * Turns moments into the texts that the user sees, and typed texts back into numbers, verdicts and
 * moments. Typed text is read through Luku, which takes digits from fixed places of the pattern,
 * so a text must keep its blanks and separators in place. YhdistaPvmJaKlo checks no ranges itself;
 * a caller that must refuse a date or time runs the checks on the text first.
 */
#include "core/ModDateTime.h"

#include <QDate>

namespace {

constexpr int VanhinVuosi = 1900;
constexpr int UusinVuosi = 3000;

/// The digits at a place of the text; blanks may stand around them.
std::optional<int> Luku(const QString& teksti, int alku, int pituus)
{
    const QString osa = teksti.mid(alku, pituus);
    bool kelpaa = false;
    const int luku = osa.toInt(&kelpaa);
    // toInt skips blanks around the digits but also takes a sign, so "-5" is refused here. No
    // number is therefore negative, and days, months, hours and minutes need only their upper
    // limits checked.
    return kelpaa && !osa.contains('+') && !osa.contains('-') ? std::optional(luku) : std::nullopt;
}

struct Pvm {
    int paiva;
    int kuukausi;
    int vuosi;
};

/// The parts of a date whose day and month are in range, whatever its year.
std::optional<Pvm> LuePvm(const QString& teksti)
{
    // In "03.05.2000" the parts start at 0, 3 and 6; what stands between them is not looked at.
    const auto paiva = Luku(teksti, 0, 2);
    const auto kuukausi = Luku(teksti, 3, 2);
    const auto vuosi = Luku(teksti, 6, 4);
    if (!paiva || !kuukausi || !vuosi || *paiva > 31 || *kuukausi > 12)
        return std::nullopt;
    return Pvm{*paiva, *kuukausi, *vuosi};
}

} // namespace

QString PvmTekstiksi(DateTime hetki)
{
    return formatDateTime(hetki, u"dd.MM.yyyy");
}

QString KloTekstiksi(DateTime hetki)
{
    return formatDateTime(hetki, u"hh:mm");
}

QString AikavaliTekstiksi(DateTime alku, DateTime loppu)
{
    if (startOfDay(alku) == startOfDay(loppu))
        return PvmTekstiksi(alku) + "   " + KloTekstiksi(alku) + " - " + KloTekstiksi(loppu);
    return PvmTekstiksi(alku) + " " + KloTekstiksi(alku) + " - " + formatDateTime(loppu, u"dd.MM. hh:mm");
}

QString MuotoileKesto(qint64 minuutit)
{
    return QString::asprintf("%02lld:%02lld", minuutit / 60, minuutit % 60);
}

DateTime YhdistaPvmJaKlo(const QString& pvm, const QString& klo)
{
    // An unreadable part counts as 0 here, where LuePvm would give up the whole date.
    const auto osa = [&](int alku, int pituus) { return Luku(pvm, alku, pituus).value_or(0); };
    const DateTime paiva = makeDateTime(osa(6, 4), osa(3, 2), osa(0, 2));
    const auto tunnit = Luku(klo, 0, 2);
    const auto minuutit = Luku(klo, 3, 2);
    // "06:30" adds 6 * 60 + 30 = 390 minutes to the date.
    return tunnit && minuutit ? paiva + std::chrono::minutes(*tunnit * 60 + *minuutit) : paiva;
}

bool OnkoPvmKelvollinen(const QString& pvm)
{
    const auto osat = LuePvm(pvm);
    return osat && osat->vuosi >= VanhinVuosi && osat->vuosi <= UusinVuosi;
}

bool OnkoPvmKalenterissa(const QString& pvm)
{
    const auto osat = LuePvm(pvm);
    // The range check has to come first: it is false when `osat` is empty, and && then keeps
    // `osat` from being dereferenced.
    return OnkoPvmKelvollinen(pvm) && QDate::isValid(osat->vuosi, osat->kuukausi, osat->paiva);
}

QStringList PvmViestit(const QString& pvm, const QString& viesti)
{
    const auto osat = LuePvm(pvm);
    // The remark needs a readable date with its day and month in range: "32.01.1800" gets `viesti`
    // alone.
    if (osat && osat->vuosi < VanhinVuosi)
        return {"Hei, ei noin vanhoja muistiinpanoja ole kellään!", viesti};
    if (osat && osat->vuosi > UusinVuosi)
        return {"Vaikka miten yrittäisi ajatella positiivisesti, niin tämä ohjelma\n"
                "EI VOI olla käytössä enää tuolla vuosituhannella...",
                viesti};
    return {viesti};
}

bool OnkoKloKelvollinen(const QString& klo)
{
    const auto tunnit = Luku(klo, 0, 2);
    const auto minuutit = Luku(klo, 3, 2);
    return tunnit && minuutit && *tunnit <= 23 && *minuutit <= 59;
}

QString KuukaudenNimi(int kuukausi)
{
    static const QStringList nimet = {"Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu",
                                      "Toukokuu", "Kesäkuu",  "Heinäkuu",  "Elokuu",
                                      "Syyskuu",  "Lokakuu",  "Marraskuu", "Joulukuu"};
    // value() gives an empty text for an index outside the list, so month 0, which becomes -1,
    // needs no check.
    return nimet.value(kuukausi - 1);
}

QString ViikonpaivanNimi(int viikonpaiva)
{
    static const QStringList nimet = {"Maanantai", "Tiistai",  "Keskiviikko", "Torstai",
                                      "Perjantai", "Lauantai", "Sunnuntai"};
    return nimet.value(viikonpaiva - 1);
}
