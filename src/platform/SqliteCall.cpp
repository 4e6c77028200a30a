#include "platform/SqliteCall.h"

#include <sqlite3.h>

Error toError(const SQLite::Exception& exception)
{
    if (exception.getExtendedErrorCode() == SQLITE_CONSTRAINT_FOREIGNKEY)
        return Error(Error::StillReferenced);
    if (exception.getExtendedErrorCode() == SQLITE_ERROR_MISSING_COLLSEQ)
        return Error(Error::UnknownSortOrder);

    switch (const int code = exception.getErrorCode()) {
    case SQLITE_READONLY:
        return Error(Error::NotWritable);
    case SQLITE_LOCKED: // its number is taken by the overflow
        return Error(SQLITE_BUSY);
    case SQLITE_ERROR: // only SQLite's own words tell which table or column is missing
        return Error(code, QString("Tietokannan rakenne ei ole odotettu (%1).").arg(exception.what()));
    default:
        return Error(code);
    }
}
