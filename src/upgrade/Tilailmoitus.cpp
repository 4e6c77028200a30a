/*
 * Picks the status text by table name from a fixed hash that is built on the first call.
 */
#include "upgrade/Tilailmoitus.h"

#include <QHash>

QString TaytonTila(const QString& taulu)
{
    static const QHash<QString, QString> tilat = {
        {"Vieheet", "Siirretään vieheitä uuteen tietokantaan..."},
        {"Reissut", "Siirretään reissuja uuteen tietokantaan..."},
        {"Tietueet", "Siirretään saalistietoja uuteen tietokantaan..."},
        {"Tauot", "Siirretään taukoja uuteen tietokantaan..."},
        {"MKaverit", ""},
        {"Kuvat", ""},
    };
    // Other names, such as those of lookup tables, get this text.
    return tilat.value(taulu, "Siirretään oheistietoja uuteen tietokantaan...");
}
