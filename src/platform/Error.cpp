/*
 * Pairs an error number with a Finnish description and keeps the joined text ready for what(). The
 * constructor that takes only a number looks the description up and hands both to the other
 * constructor, so every error is built in one place.
 */
#include "platform/Error.h"

#include <sqlite3.h>

namespace {

QString usualDescription(int number)
{
    switch (number) {
    case Error::Overflow:
        return "Ylivuoto: luku on liian suuri.";
    case Error::NotFound:
        return "Tietoa ei löydy tietokannasta.";
    case Error::NotWritable:
        return "Tiedostoon ei voi kirjoittaa.";
    case Error::StillReferenced:
        return "Tieto liittyy toisen taulun riviin.";
    case Error::UnknownSortOrder:
        return "Tietokannan lajittelujärjestys on tuntematon.";
    case SQLITE_BUSY:
        return "Tietokanta on toisen ohjelman käytössä.";
    case SQLITE_NOMEM:
        return "Muisti ei riitä.";
    case SQLITE_IOERR:
        return "Levyn luku tai kirjoitus epäonnistui.";
    case SQLITE_CORRUPT:
        return "Tietokanta on vioittunut.";
    case SQLITE_FULL:
        return "Levy on täynnä.";
    case SQLITE_CANTOPEN:
        return "Tiedostoa ei voi avata.";
    case SQLITE_TOOBIG:
        return "Tieto on liian suuri tallennettavaksi.";
    case SQLITE_CONSTRAINT:
        return "Tietokanta ei hyväksy tallennettavaa tietoa.";
    case SQLITE_MISMATCH:
        return "Tieto on väärää tyyppiä.";
    case SQLITE_MISUSE:
        return "Tietokanta ei ole auki.";
    case SQLITE_NOTADB:
        return "Tiedosto ei ole tietokanta.";
    // Only equal numbers match, so an extended SQLite code such as SQLITE_IOERR_READ (266) also
    // ends here.
    default:
        return "Tietokantatoiminto epäonnistui.";
    }
}

} // namespace

Error::Error(int number) : Error(number, usualDescription(number)) {}

// text() reads the number and the description, so m_what must stay declared after both; what()
// returns a pointer into it.
Error::Error(int number, QString description)
    : m_number(number), m_description(std::move(description)), m_what(text().toUtf8())
{
}

QString Error::text(const QString& separator) const
{
    return QString::number(m_number) + separator + m_description;
}
