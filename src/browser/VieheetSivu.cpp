/*
 * Lists the lures and lets the user add, edit, delete and report them. The edit and delete
 * commands work on the current row through ValittuAvain(), where 0 means that there is none.
 * HaeRivit() reads the rows and also writes their counts into the status texts. A saved lure
 * reloads this list and is announced with TiedotMuuttuivat, on which frmTab calls Vanhenna() on
 * the other list tabs.
 */
#include "browser/VieheetSivu.h"

#include "browser/Apurit.h"
#include "browser/Ponnahdusvalikko.h"
#include "records/lure/CVieheet.h"
#include "records/lure/frmVieheenSyotto.h"

#include <QBoxLayout>

namespace {

/// If fish have been caught with the lure, deletes nothing and gives the message for the user.
std::optional<QString> PoistaKannasta(Database& kanta, int id, const QString& nimi)
{
    try {
        CVieheet::Poista(kanta, id);
        return {};
    } catch (const Error& virhe) {
        // Just this error becomes a text; others are thrown on. An empty result means that the
        // lure was deleted.
        if (virhe.number() != Error::StillReferenced)
            throw;
        return "'" + nimi +
               "' -viehettä ei voi poistaa, koska tietokannassa \n"
               "on tapahtumia missä viehettä on käytetty. Jos haluat välttämättä \n"
               "poistaa vieheen, poista ensin siihen liittyvät tapahtumat.";
    }
}

} // namespace

VieheetSivu::VieheetSivu(Yhteiset& yhteiset, QWidget* parent)
    : Luettelosivu(yhteiset, CGrid::Laji::Vieheet, parent)
{
    Tiivis(new QVBoxLayout(this))->addWidget(m_luettelo);

    auto* valikko = new Ponnahdusvalikko(
        yhteiset, *m_luettelo, "Viehe", {"Lisää uusi viehe", [this] { LisaaViehe(); }},
        {"Muokkaa viehettä", [this] { MuokkaaViehetta(); }}, {"Poista viehe", [this] { PoistaViehe(); }},
        "NaytaTapahtumat",
        {"Näytä kaikki tapahtumat", [this] { emit NaytaVieheTapahtumat(ValittuAvain()); }});
    yhteiset.Kytke(valikko, &QMenu::aboutToShow, this, [this, valikko] {
        valikko->Muu->setEnabled(m_luettelo->Nykyinen().value()["Kaloja"].toInt() > 0);
    });
}

std::optional<Raportti> VieheetSivu::TeeRaportti()
{
    // A list of exactly the limit still prints. One row more gives the message and an empty
    // result, with which frmTab::Tulosta() shows no report.
    if (m_luettelo->Rivit().rowCount() > RaportinRiviraja) {
        m_yhteiset.dialogit.tell("Vieheitä on liian paljon tulostettavaksi yhdellä kertaa.");
        return {};
    }
    return VieheidenRaportti(m_luettelo->Rivit());
}

void VieheetSivu::LisaaViehe()
{
    AvaaVieheensyottoFormi({});
}

void VieheetSivu::MuokkaaViehetta()
{
    // The lure is read from the database and not from the grid's row, so the dialog starts from
    // the stored values.
    if (const int id = ValittuAvain())
        AvaaVieheensyottoFormi(CVieheet::Lue(m_yhteiset.Tietokanta, id));
}

void VieheetSivu::PoistaViehe()
{
    const int id = ValittuAvain();
    if (!id)
        return;
    // Read before the deletion, as both the question and a refusal name the lure.
    const QString nimi = (*m_luettelo->Nykyinen())["VieheenNimi"].toText();
    if (!Vahvista(m_yhteiset.dialogit, "Haluatko poistaa vieheen '" + nimi + "' ?"))
        return;
    YritaPoistaa([&] { return PoistaKannasta(m_yhteiset.Tietokanta, id, nimi); });
}

Result VieheetSivu::HaeRivit()
{
    Result vieheet = CVieheet::HaeVieheet(m_yhteiset.Tietokanta);
    const int kaytossa = CVieheet::MontakoKaytossa(m_yhteiset.Tietokanta);
    // With 40 lures of which 25 are in use, the last text gives 15.
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Vieheet,
                                    {QString("  Vieheitä yhteensä: %1 kpl  ").arg(vieheet.rowCount()),
                                     QString("  Käytössä: %1 kpl  ").arg(kaytossa),
                                     QString("  Ei käytössä: %1 kpl  ").arg(vieheet.rowCount() - kaytossa)});
    return vieheet;
}

void VieheetSivu::IlmoitaLukuvirhe(const Error& virhe)
{
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Vieheet, {});
    m_yhteiset.dialogit.tell("Virhe " + virhe.text(" : ") + " Ongelmia luettaessa vieheitä tietokannasta");
}

void VieheetSivu::AvaaVieheensyottoFormi(const CVieheet& viehe)
{
    Kohdista();
    frmVieheenSyotto lomake(m_yhteiset, this);
    // exec() returns when the dialog closes, so the signals are connected before it. A stored
    // lookup value is announced to the other tabs but does not reload this list.
    m_yhteiset.Kytke(&lomake, &frmVieheenSyotto::Tallennettu, this, &VieheetSivu::NaytaLuettelo);
    connect(&lomake, &frmVieheenSyotto::Tallennettu, this, &VieheetSivu::TiedotMuuttuivat);
    connect(&lomake, &frmVieheenSyotto::OheistietoTallennettu, this, &VieheetSivu::TiedotMuuttuivat);
    lomake.Alku(viehe);
    lomake.exec();
}
