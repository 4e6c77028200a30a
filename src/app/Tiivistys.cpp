#include "app/Tiivistys.h"

#include "platform/Busy.h"
#include "platform/DatabaseLock.h"
#include "platform/Files.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

/// The sort order of each repair attempt.
constexpr std::array Korjausjarjestykset = {SortOrder::Spanish, SortOrder::English, SortOrder::Finnish};

Message Tiivistyskysymys()
{
    return {"Toimenpide järjestää tietokannan uudelleen,\n"
            "ja samalla tiedoston koko pienee.\n"
            "Haluatko jatkaa?",
            Buttons::YesNo, "Tietokannan tiivistys", TiivistyksenOhje};
}

Message Korjauskysymys(const Error& virhe)
{
    return {"Error " + virhe.text(": ") +
                "\n\n"
                "Ilmeisesti dll-tiedostoihin liittyvien ongelmien takia\n"
                "tietokannan lajittelujärjestys ei kelpaa koneelle. Ongelmaa \n"
                "voidaan yrittää korjata järjestämällä tietokanta uudelleen.\n"
                "Haluatko yrittää toimenpidettä?",
            Buttons::YesNo};
}

Message Luovutusviesti()
{
    return {.text = "Ongelmaa ei saatu korjattua, vaikka tietokantaa\n"
                    "yritettiin järjestää kolmella eri tavalla. Ohjelmaa\n"
                    "ei voida käyttää tässä tilassa, jos virhettä ei saada \n"
                    "korjattua. Lue ohjeista lisätietoa ongelmasta.",
            .helpContext = VirheidenOhje};
}

/// Holds the work file for this compaction alone, and empties what an earlier one left in it. Every copy of
/// the program that is started from one folder has the same work file, and the compaction of another copy
/// that holds it throws Error(SQLITE_BUSY) after a moment.
std::unique_ptr<DatabaseLock> VaraaTyotiedosto(const QString& polku)
{
    for (;;) {
        // A lock lies on a file, so the file is made first; one that is there may be in another's use.
        createFile(polku);
        auto lukko = std::make_unique<DatabaseLock>(polku, DatabaseLock::Kind::Exclusive);
        switch (lukko->state()) {
        case DatabaseLock::State::Held:
            emptyDatabaseFile(polku);
            return lukko;
        case DatabaseLock::State::Unlockable:
            // Emptied, a file that another compaction still wrote would be spoilt; removed, it is only lost.
            removeDatabaseFile(polku);
            return lukko;
        case DatabaseLock::State::NoFile: // the compaction that held it has just removed it
            break;
        }
    }
}

} // namespace

Tiivistys::Tiivistys(Yhteiset& yhteiset, Kantakomennot& kanta) : m_yhteiset(yhteiset), m_kanta(kanta) {}

bool Tiivistys::TiivistaTietokanta(int yritys)
{
    Dialogs& dialogit = m_yhteiset.dialogit;
    if (yritys == 0 && dialogit.ask(Tiivistyskysymys()) != Answer::Yes)
        return false;

    const QString polku = m_yhteiset.KannanNimi;
    const int jarjestys =
        yritys == 0 ? m_yhteiset.Tietokanta.sortOrder().languageId() : Korjausjarjestykset.at(yritys - 1);
    const Hourglass tiimalasi;
    m_kanta.SuljeKaikki();
    try {
        TiivistaTiedosto(polku, jarjestys);
    } catch (const Error& virhe) {
        dialogit.tell("Virhe: " + virhe.text(", ") + "\nOngelmia tietokannan tiivistyksessä.");
    }
    QFile::remove(m_yhteiset.tyohakemisto + "pictmp.tmp");

    try {
        m_kanta.OtaKayttoon(polku);
        return true;
    } catch (const Error& virhe) {
        m_kanta.SuljeKaikki();
        dialogit.tell(virhe.text(" : "));
        return false;
    }
}

void Tiivistys::KorjaaLajittelujarjestys(const Error& virhe)
{
    const int yritys = ++m_korjausYritykset;
    if (yritys == 1) {
        if (m_yhteiset.dialogit.ask(Korjauskysymys(virhe)) != Answer::Yes || !TiivistaTietokanta(yritys))
            emit LopetaHeti();
    } else if (yritys <= std::ssize(Korjausjarjestykset)) {
        TiivistaTietokanta(yritys);
    } else {
        m_yhteiset.dialogit.ask(Luovutusviesti());
        emit LopetaHeti();
    }
}

void Tiivistys::TiivistaTiedosto(const QString& polku, int jarjestys)
{
    const QString valiaikainen = m_yhteiset.tyohakemisto + "TTTemp.mdb";
    // Someone who has rescued a logbook from the working file may be using that very file.
    if (QFileInfo(valiaikainen) == QFileInfo(polku))
        throw Error(Error::NotWritable, "Tietokannalla on sama nimi kuin tiivistyksen työtiedostolla.");

    // Another copy of the program that has the logbook open would go on writing into the file that the
    // compacted one replaces, and what it saved after the copy was made would be lost.
    const DatabaseLock yksin(polku, DatabaseLock::Kind::Exclusive);
    const std::unique_ptr<DatabaseLock> tyotiedosto = VaraaTyotiedosto(valiaikainen);
    // Removed while it is still held: once let go, it may be another compaction's.
    const auto siivous = qScopeGuard([&] { removeDatabaseFile(valiaikainen); });
    Database(polku).compactInto(valiaikainen, jarjestys);
    copyDatabaseFile(valiaikainen, polku);
}
