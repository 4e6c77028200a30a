/*
 * Creates the controls of the trip form and moves values between them and a ReissunSyote. Nayta
 * fills the lists from the logbook and sets every control, and Lue collects the same fields again.
 * Comparing what Lue gives with what was shown is how an edit can be noticed, so the two must
 * cover the same fields. Yksiriviset fixes the order by which Kentta finds the control for a
 * ReissunKentta.
 */
#include "records/trip/ReissunKentat.h"

#include "core/Listat.h"
#include "core/Syotevahdit.h"
#include "platform/Controls.h"
#include "records/Syottokentat.h"

namespace {

// A temperature with its sign always shown. The width of three includes the sign, so 5 becomes +05
// and -12 stays -12.
QString Lampotilaksi(double asteet)
{
    return QString::asprintf("%+03.0f", asteet + 0.0); // adding 0 turns -0 into +0
}

ComboBox* Pudotuslista(const QString& nimi, const QString& vihje, int leveys)
{
    // The width given is that of the dropped-down list, not of the box itself.
    auto* lista = control<ComboBox>(nimi, vihje);
    lista->setDroppedWidth(leveys);
    return lista;
}

} // namespace

ReissunKentat::ReissunKentat()
    : vesisto(Pudotuslista("CmbVesisto", "Vesistö jolla oltiin kalassa", 200)),
      saatila(Pudotuslista("cmbSaatila", "Reissun aikana vallinnut säätila", 200)),
      ilmanLT(control<MaskedEdit>("MaskIlmanLT", "Reissun aikana vallinnut ilman lämpötila", "999")),
      vedenLT(control<MaskedEdit>("MaskVedenLT", "Veden lämpötila", "999")),
      paine(control<MaskedEdit>("MaskIPaine", "Ilmanpaine (800-1200 mbar)", "9999")),
      kosteus(control<MaskedEdit>("MaskIKosteus", "Ilman kosteus prosentteina", "999")),
      tuulenSuunta(Pudotuslista("cmbTSuunta", "Tuulen suunta reissun aikana", 133)),
      tuulenNopeus(Pudotuslista("cmbTNopeus", "Reissulla keskimäärin vallinnut tuulen nopeus", 133)),
      vapamaara(control<MaskedEdit>("MaskVapaMaara", "Reissulla keskimäärin käytetty vapamäärä", "99")),
      muuta(control<NotesEdit>("txtMuuta", "Muuta mainittavaa tietoa reissusta"))
{
    for (MaskedEdit* lampotila : {ilmanLT, vedenLT}) {
        // Only the temperatures can go below zero; the lowest values allowed for the pressure and
        // the humidity are 800 and 0.
        lampotila->allowSign();
        lampotila->setDisplayFormat(Lampotilaksi);
    }
    // The unit belongs to the display format alone. Nayta sets the bare digits: a pressure of 980
    // goes in as 0980 and is displayed as 980 mbar.
    paine->setDisplayFormat([](double mbar) { return QString::asprintf("%03.0f mbar", mbar); });
    kosteus->setDisplayFormat([](double prosentit) { return QString::asprintf("%02.0f%%", prosentit); });
    muuta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    muuta->setShownLines(2);
    EstaLainausmerkit(*muuta);
}

void ReissunKentat::Nayta(const Database& kanta, const ReissunSyote& syote) const
{
    ajat.Nayta(syote.ajat);
    TaytaLista(*vesisto, HaeLista(kanta, Taulu::Vesistot), syote.VesistoID);
    TaytaLista(*saatila, HaeLista(kanta, Taulu::Saatilat), syote.SaatilaID);
    ilmanLT->setValue(syote.IlmanLT ? Lampotilaksi(*syote.IlmanLT) : "");
    vedenLT->setValue(syote.VedenLT ? Lampotilaksi(*syote.VedenLT) : "");
    // Padded with zeros to the length of the mask, four places here and three for the humidity, so
    // 65 per cent goes in as 065. A missing reading leaves the box empty.
    paine->setValue(syote.IPaine ? QString::asprintf("%04.0f", *syote.IPaine) : "");
    kosteus->setValue(syote.IKosteus ? QString::asprintf("%03.0f", *syote.IKosteus) : "");
    // The wind may be left out, so its two lists start with an empty row. The water and the
    // weather have none, as TarkastaReissunTiedot refuses a trip without them.
    TaytaLista(*tuulenSuunta, HaeLista(kanta, Taulu::TSuunnat), syote.TSuuntaID, Alkurivi::Tyhja);
    TaytaLista(*tuulenNopeus, HaeLista(kanta, Taulu::TNopeudet), syote.TNopeusID, Alkurivi::Tyhja);
    // A count of 0 means that none was given, and shows as an empty box rather than as a zero.
    NaytaLuku(*vapamaara, syote.VapaMaara > 0 ? std::optional(syote.VapaMaara) : std::nullopt);
    muuta->setNotes(syote.Muuta);
}

ReissunSyote ReissunKentat::Lue() const
{
    // A field that Nayta shows but this leaves out would fall back to its default, and could then
    // pass for a change made by the user.
    return {.ajat = ajat.Lue(),
            .VesistoID = vesisto->currentId(),
            .SaatilaID = saatila->currentId(),
            .IlmanLT = KentanLuku(*ilmanLT),
            .VedenLT = KentanLuku(*vedenLT),
            .IPaine = KentanLuku(*paine),
            .IKosteus = KentanLuku(*kosteus),
            .TSuuntaID = tuulenSuunta->currentId(),
            .TNopeusID = tuulenNopeus->currentId(),
            .VapaMaara = int(vapamaara->number()),
            .Muuta = muuta->notes()};
}

QWidget* ReissunKentat::Kentta(ReissunKentta kentta) const
{
    // The enum value is used as an index. Vesisto is 4, so ajat.Kaikki() has to give exactly the
    // four date and time boxes first, and IKosteus, 9, then lands on kosteus. The wind and rod
    // boxes come after these and have no enum value.
    return Yksiriviset()[int(kentta)];
}

QWidgetList ReissunKentat::Yksiriviset() const
{
    // ReissunKentta names the first of these in the same order.
    return ajat.Kaikki() + QWidgetList{vesisto, saatila,      ilmanLT,      vedenLT,  paine,
                                       kosteus, tuulenSuunta, tuulenNopeus, vapamaara};
}
