#include "upgrade/KannanLaji.h"

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Jet.h"

#include <QFileInfo>

namespace {

KannanLaji LajiTauluista(const QStringList& taulut, KannanLaji nykyinen)
{
    if (taulut.contains("Järvet") || taulut.contains("Vesistöt"))
        return KannanLaji::Vanha;
    return taulut.contains("Vieheet") ? nykyinen : KannanLaji::Vieras;
}

} // namespace

KannanLaji TunnistaKanta(const QString& polku)
{
    if (!isJetFile(polku))
        return LajiTauluista(Database(polku).tables(), KannanLaji::Nykyinen);

    const KannanLaji laji = LajiTauluista(jetTables(polku), KannanLaji::NykyinenJet);
    if (laji != KannanLaji::Vieras && !(isWritable(polku) && isWritable(QFileInfo(polku).canonicalPath())))
        throw Error(Error::NotWritable);
    return laji;
}
