/*
 * Stores the pictures of one trip, the rows of Kuvat with its Avain, and decodes them at a limited
 * size. A stored picture goes from its blob to a work file, which LueKuvatiedosto then reads like
 * any other file. One that cannot be decoded comes back as a null QImage.
 */
#include "records/picture/Valokuvat.h"

#include "platform/Error.h"
#include "records/Taulurivit.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

/// More than any camera gives. A decoder may need memory for every pixel even when it scales the picture
/// down.
constexpr qint64 PikseleitaEnintaan = 210'000'000;

Database::Cell Kuvasolu(qint64 id)
{
    return {"Kuvat", "Kuva", id};
}

} // namespace

QImage LueKuvatiedosto(const QString& polku, int sivu)
{
    static const QByteArrayList muodot = {"bmp", "gif", "jpeg", "png"};

    QImageReader lukija(polku);
    // The work file ends in .tmp, so only the content can tell the format.
    lukija.setDecideFormatFromContent(true);
    lukija.setAutoTransform(true);
    if (!muodot.contains(lukija.format()))
        return {};

    const QSize koko = lukija.size();
    // The sides are multiplied as 64-bit numbers: 50000 x 50000 is beyond a 32-bit int. A size
    // that the reader cannot tell counts as empty and ends here too.
    if (koko.isEmpty() || qint64(koko.width()) * koko.height() > PikseleitaEnintaan)
        return {};
    // With sivu 192, 4000x3000 becomes 192x144. 10000x20 would become 192x0, so a side is kept at
    // 1 or more. Smaller pictures are not enlarged.
    if (koko.width() > sivu || koko.height() > sivu)
        lukija.setScaledSize(koko.scaled(sivu, sivu, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return lukija.read();
}

// tyohakemisto must end with a separator, as the file name is simply joined to it.
Valokuvat::Valokuvat(Database& kanta, const QString& tyohakemisto, int avain)
    : m_kanta(kanta), m_tyotiedosto(tyohakemisto + "pictmp.tmp"), m_avain(avain)
{
}

QList<Valokuva> Valokuvat::Hae() const
{
    QList<Valokuva> kuvat;
    for (const Row rivi : m_kanta.query(
             "SELECT rowid, Tiedostonimi, Kuvaus FROM Kuvat WHERE Avain = ? ORDER BY rowid", {m_avain}))
        kuvat.append({rivi[0].toInt64(), rivi[1].toText(), rivi[2].toText()});
    return kuvat;
}

std::optional<Valokuva> Valokuvat::Hae(qint64 id) const
{
    // Only this trip's rows are searched, so the ID of another trip's picture gives nothing.
    const QList<Valokuva> kuvat = Hae();
    const auto kuva = std::ranges::find(kuvat, id, &Valokuva::id);
    return kuva == kuvat.end() ? std::nullopt : std::optional(*kuva);
}

bool Valokuvat::OnkoSamanniminen(const QString& polku) const
{
    const QString sql = "SELECT 1 FROM Kuvat WHERE Avain = ? AND Tiedostonimi = ? COLLATE caseless";
    return m_kanta.scalar(sql, {m_avain, QFileInfo(polku).fileName()}).toBool();
}

QImage Valokuvat::LueKuva(qint64 id, int sivu) const
{
    if (!m_kanta.scalar("SELECT typeof(Kuva) = 'blob' FROM Kuvat WHERE rowid = ?", {id}).toBool())
        return {};

    QFile tiedosto(m_tyotiedosto);
    if (!tiedosto.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error(Error::NotWritable);
    m_kanta.readBlob(Kuvasolu(id), tiedosto);
    tiedosto.close();
    return LueKuvatiedosto(m_tyotiedosto, sivu);
}

bool Valokuvat::Lisaa(const QString& polku, const QString& kuvaus)
{
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly))
        return false;
    if (tiedosto.size() == 0)
        return true;

    m_kanta.transaction([&] {
        const Sarakearvot arvot = {
            {"Avain", m_avain}, {"Tiedostonimi", QFileInfo(polku).fileName()}, {"Kuvaus", kuvaus.trimmed()}};
        // The row comes first because the blob is written to a cell found by its rowid; the
        // transaction binds the two steps.
        m_kanta.writeBlob(Kuvasolu(LisaaRivi(m_kanta, "Kuvat", arvot)), tiedosto);
    });
    return true;
}

bool Valokuvat::MuutaKuvaus(qint64 id, const QString& kuvaus)
{
    return MuutaRivi(m_kanta, "Kuvat", id, {{"Kuvaus", kuvaus.trimmed()}});
}

void Valokuvat::Poista(qint64 id)
{
    PoistaRivi(m_kanta, "Kuvat", id);
}

void Valokuvat::PoistaKuvatIlmanReissua()
{
    // Deletes nothing while Reissut has a row with this Avain.
    m_kanta.execute("DELETE FROM Kuvat WHERE Avain = ? AND Avain NOT IN (SELECT Avain FROM Reissut)",
                    {m_avain});
}
