#pragma once

#include "reports/Raportti.h"

#include <functional>

/// Lays a report out as fixed-width text. The cells are formatted once, and the text can then be made again
/// with other options.
class CTulostus {
public:
    /// What the user can choose of a column.
    struct Valinta {
        QString nimi;
        bool mukana;
        int leveys;
        int ylaraja; ///< of the width
    };

    struct Asettelu {
        QList<Valinta> valinnat; ///< one for each column
        int Sarakevali = 2;
        std::optional<int> rivitys; ///< the characters that a line of the paper takes, if lines wrap there
    };

    struct Tulos {
        QString teksti;
        int riveja; ///< an estimate, from which the pages are counted
    };

    /// Told, as a long step goes on, how far it has come: `tehty` of `kaikki` rows, which are the records
    /// with the captions and the rule under them. Only a table of more than 100 such rows tells.
    using Edistyminen = std::function<void(int tehty, int kaikki)>;

    /// Formats the cells, which is the first step of a long report.
    explicit CTulostus(Raportti raportti, const Edistyminen& edistyminen = {});

    const Raportti& Aineisto() const { return m_raportti; }

    /// The choices that the report starts with. A report without rows has no columns.
    const QList<Valinta>& Oletusvalinnat() const { return m_oletukset; }

    /// The page head and the table, or the head alone when there are no rows.
    Tulos Esikatselu(const Asettelu& asettelu, const Edistyminen& edistyminen = {}) const;

private:
    struct Sarake {
        int kentta; ///< its place in RS
        Sarakemuoto muoto;
        QStringList Solut; ///< empty for a date-time, whose form follows the chosen width
    };

    QList<int> TaytaSolut(const Edistyminen& edistyminen);
    void LisaaValinta(Sarake& sarake, int leveinLuku, bool mukana);
    Sarakemuoto KentanMuoto(int kentta) const;
    bool OnkoKalalaji(int kentta) const;
    QString Solu(const Sarake& sarake, int rivi, int leveys) const;
    QString TeeRivi(int rivi, const Asettelu& asettelu) const;
    QString TeeSivuOtsikko(const QString& viiva) const;
    void NaytaEdistyminen(const Edistyminen& edistyminen, int tehty) const;

    Raportti m_raportti;
    QList<Sarake> m_sarakkeet;
    QList<Valinta> m_oletukset;
};
