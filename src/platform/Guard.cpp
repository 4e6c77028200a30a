/*
 * Runs work and turns a standard exception into a message box and a false result.
 */
#include "platform/Guard.h"

#include "platform/Error.h"

#include <sqlite3.h>

bool guarded(Dialogs& dialogs, const std::function<void()>& work)
{
    const auto report = [&](const Error& error) { dialogs.tell("Virhe:" + error.text()); };
    try {
        work();
        return true;
    } catch (const Error& error) {
        report(error);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is itself a std::exception, so this handler must come before the general
        // one.
        report(Error(SQLITE_NOMEM));
    } catch (const std::exception& exception) {
        report(Error(SQLITE_INTERNAL, QString("Odottamaton virhe (%1).").arg(exception.what())));
    }
    return false;
}
