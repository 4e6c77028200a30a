#pragma once

#include "browser/search/Hakuehdot.h"

/// A query over the trips that meet the year, water and weather criteria, to which a search adds its columns,
/// tables and further conditions. It joins no table for the sake of a name: a field that is a name is read as
/// its ID, and each name is read only once.
class Hakukysely {
public:
    Hakukysely(const Database& kanta, const Asetukset& asetukset, const Hakuehdot& ehdot);

    void LisaaSarake(const QString& nimi, const QString& lauseke);
    void LisaaKentta(Hakukentta kentta);

    /// `liitos` is a whole JOIN clause.
    void Liita(const QString& liitos) { m_taulut += ' ' + liitos; }

    /// Keeps the rows that meet `ehto`, which has a question mark for each of `arvot`.
    void Rajaa(const QString& ehto, const Values& arvot = {});

    /// Keeps the rows whose `kentta` is the chosen entry's ID, unless the entry is "Kaikki".
    void RajaaValintaan(const QString& kentta, const Listarivi& valinta);

    /// Keeps the trips made with a companion, or alone.
    void RajaaKaveri(const Listarivi& kaveri);

    const QStringList& Sarakkeet() const { return m_sarakkeet; }

    /// Hands each row to `kasittele`, which may change it. `loppu` is what follows the conditions.
    void Lue(const QString& loppu, const std::function<void(Values&)>& kasittele) const;

private:
    void LiitaKaverit();

    const Database& m_kanta;
    const Asetukset& m_asetukset;
    QStringList m_sarakkeet;
    QStringList m_lausekkeet;
    std::vector<std::pair<int, QHash<int, Value>>> m_nimet; ///< a column, and the names of the IDs in it
    QString m_taulut = "Reissut";
    bool m_kaveritLiitetty = false;
    QStringList m_ehdot;
    Values m_arvot;
};
