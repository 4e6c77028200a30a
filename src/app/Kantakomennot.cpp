#include "app/Kantakomennot.h"

#include "core/Taulut.h"
#include "platform/Busy.h"
#include "platform/DatabaseLock.h"
#include "platform/Files.h"
#include "platform/JetTools.h"
#include "upgrade/FrmPaivitys.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

constexpr const char* Suodatin = "Tietokantatiedostot *.mdb|*.mdb";

constexpr const char* KirjoitussuojanViesti =
    "Tietokantaa ei voida muokata. Jos tiedosto on levykkeellä,\n"
    "tarkista ettei levyke ole kirjoitussuojattu. Jos tiedosto on esim. CD:llä,\n"
    "siirrä se kovalevylle (esim. C:\\), jotta ohjelma pystyisi käsittelemään sitä.";

constexpr const char* KelvottomanViesti = "Valittu tietokanta ei ole kelvollinen Tarvelo-\n"
                                          "ohjelman tietokantatiedosto. Valitse joku toinen tiedosto.";

/// Whether what kept the file from being read lies in the file, and not in another program that is replacing
/// it, nor in the machine's memory or disk, nor in a reader that is missing.
bool OnTiedostonVika(const Error& virhe)
{
    switch (virhe.number()) {
    case SQLITE_BUSY:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
    case JetTools::NotInstalled:
        return false;
    default:
        return true;
    }
}

/// In the words that the compaction uses for its failures.
QString Esteviesti(const Error& virhe)
{
    return "Virhe: " + virhe.text(", ");
}

QString VapaaNimi(const QDir& hakemisto)
{
    for (int numero = 1;; ++numero) {
        const QString nimi = "Uusi" + QString::number(numero) + ".mdb";
        if (!hakemisto.exists(nimi))
            return nimi;
    }
}

} // namespace

Kantakomennot::Kantakomennot(Yhteiset& yhteiset, QWidget* ikkuna) : m_yhteiset(yhteiset), m_ikkuna(ikkuna) {}

QString Kantakomennot::AvaaEdellinenKanta()
{
    const QString polku = m_yhteiset.asetukset.EdellinenKanta;
    if (!QFileInfo(polku).isFile())
        return {};
    Tarkistus tulos{};
    try {
        tulos = TarkistaKanta(polku);
    } catch (const Error& virhe) {
        return Esteviesti(virhe);
    }
    if (tulos == Tarkistus::Kelpaa)
        Avaa(polku);
    return {};
}

void Kantakomennot::AvaaKanta()
{
    for (QString polku = ValitseKanta(); !polku.isEmpty(); polku = ValitseKanta()) {
        SuljeKaikki();
        Tarkistus tulos{};
        try {
            tulos = TarkistaKanta(polku);
        } catch (const Error& virhe) {
            m_yhteiset.dialogit.tell(Esteviesti(virhe));
            continue;
        }
        switch (tulos) {
        case Tarkistus::Kelpaa:
            return OtaKayttoon(polku);
        case Tarkistus::Paivittamatta:
            return;
        case Tarkistus::Kirjoitussuojattu:
            m_yhteiset.dialogit.tell(KirjoitussuojanViesti);
            break;
        case Tarkistus::EiKelpaa:
            m_yhteiset.dialogit.tell(KelvottomanViesti);
            break;
        }
    }
}

void Kantakomennot::LuoUusiKanta()
{
    if (!m_yhteiset.TarkistaPohja())
        return;
    const QString polku = ValitseUusiNimi();
    if (polku.isEmpty())
        return;

    {
        // Another copy of the program that has the file open would go on writing into the one it has, so
        // it is left as it is, and so is the program.
        std::optional<DatabaseLock> yksin;
        try {
            yksin.emplace(polku, DatabaseLock::Kind::Exclusive);
        } catch (const Error& virhe) {
            if (virhe.number() == SQLITE_BUSY)
                return m_yhteiset.dialogit.tell(Esteviesti(virhe));
            // A file that cannot be written is told when the copy fails.
        }
        SuljeKaikki();
        copyDatabaseFile(m_yhteiset.Pohja(), polku);
    }
    m_yhteiset.asetukset.ViimeisinHakemisto = HakemistoPolusta(polku);
    m_yhteiset.asetukset.EdellinenKanta = polku;
    OtaKayttoon(polku);
}

void Kantakomennot::SuljeKanta()
{
    SuljeKaikki();
    m_yhteiset.asetukset.EdellinenKanta.clear();
}

void Kantakomennot::OtaKayttoon(const QString& polku)
{
    Avaa(polku);
    TarkistaOletuskala(m_yhteiset.Tietokanta, m_yhteiset.asetukset);
}

void Kantakomennot::SuljeKaikki()
{
    emit Sulkeutuu();
    m_yhteiset.Tietokanta.close();
    m_yhteiset.KannanNimi.clear();
}

/// Empty unless the user chose a file that exists.
QString Kantakomennot::ValitseKanta()
{
    Asetukset& asetukset = m_yhteiset.asetukset;
    const QString polku = m_yhteiset.dialogit.chooseFileToOpen(
        {.title = "Käytettävä tietokanta", .folder = asetukset.ViimeisinHakemisto, .filter = Suodatin});
    if (polku.isEmpty())
        return {};
    if (!QFileInfo(polku).isFile()) {
        m_yhteiset.dialogit.tell("Tiedostoa " + polku + " ei löytynyt");
        return {};
    }
    asetukset.ViimeisinHakemisto = HakemistoPolusta(polku);
    asetukset.EdellinenKanta = polku;
    return polku;
}

/// Empty when the user cancels. The file dialog cannot ask about overwriting, as it does not know the ending.
QString Kantakomennot::ValitseUusiNimi()
{
    const QString hakemisto = m_yhteiset.asetukset.ViimeisinHakemisto;
    const FileRequest pyynto{.title = "Anna nimi luotavalle tietokantatiedostolle",
                             .folder = hakemisto,
                             .filter = Suodatin,
                             .name = VapaaNimi(hakemisto),
                             .askBeforeOverwriting = false};
    for (;;) {
        const QString nimi = m_yhteiset.dialogit.chooseFileToSave(pyynto);
        if (nimi.isEmpty())
            return {};
        const QString polku = QDir::toNativeSeparators(
            QDir(hakemisto).absoluteFilePath(nimi.endsWith(".mdb") ? nimi : nimi + ".mdb"));
        const Message kysymys{.text = "Tiedosto " + polku + " on jo olemassa.\n" +
                                      "Haluatko korvata sen tyhjällä tietokannalla?",
                              .buttons = Buttons::YesNo,
                              .defaultsToNo = true};
        if (!QFileInfo::exists(polku) || m_yhteiset.dialogit.ask(kysymys) == Answer::Yes)
            return polku;
    }
}

/// Offers to upgrade a logbook that cannot be used as it is. The file is left closed.
Kantakomennot::Tarkistus Kantakomennot::TarkistaKanta(const QString& polku)
{
    KannanLaji laji;
    try {
        const Hourglass tiimalasi;
        laji = TunnistaKanta(polku);
    } catch (const Error& virhe) {
        if (!OnTiedostonVika(virhe))
            throw;
        return virhe.number() == Error::NotWritable ? Tarkistus::Kirjoitussuojattu : Tarkistus::EiKelpaa;
    }
    if (laji == KannanLaji::Vieras)
        return Tarkistus::EiKelpaa;
    if (laji == KannanLaji::Nykyinen)
        return Tarkistus::Kelpaa;

    FrmPaivitys paivitys(m_yhteiset, polku, laji, m_ikkuna);
    paivitys.exec();
    if (paivitys.OnnistuikoPaivitys())
        return Tarkistus::Kelpaa;
    m_yhteiset.asetukset.EdellinenKanta.clear();
    return Tarkistus::Paivittamatta;
}

void Kantakomennot::Avaa(const QString& polku)
{
    const Hourglass tiimalasi;
    SuljeKaikki();
    m_yhteiset.Tietokanta.open(polku);
    m_yhteiset.KannanNimi = polku;
    emit Avattu();
}
