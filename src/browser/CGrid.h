#pragma once

#include "browser/Ruudukko.h"
#include "browser/Sarakkeet.h"
#include "core/Yhteiset.h"

/// One of the browser's five main grids. It captions and formats its columns, keeps the widths that the user
/// gives them, and sorts by a click on a header. While it has rows, one of them is selected.
class CGrid : public Ruudukko {
    Q_OBJECT

public:
    using Laji = Ruudukkolaji;

    /// The object name follows from `laji`: "GReissut", "GHaku".
    CGrid(Yhteiset& yhteiset, Laji laji, QWidget* parent = nullptr);

    /// Shows the rows in columns of their stored widths, with row `valittava` or else the first selected.
    void Nayta(Result rivit, int valittava = 0);

    /// Shows fresh rows of the same list in the user's order. The selection stays on the row with the same
    /// value in column `avain`, or in its place if that row is gone.
    void Virkista(Result rivit, const QString& avain);

    /// For the search grid; takes effect at the next Nayta().
    void AsetaHakutila(const Hakutila& tila) { m_hakutila = tila; }

    /// `vari` is in the form that the settings keep.
    void AsetaTekstinVari(qint32 vari);

    /// The selected row, which is good until the grid shows other rows.
    std::optional<Row> Nykyinen() const;

    /// Selects a row and scrolls to it. A row that is not there changes nothing.
    void ValitseRivi(int rivi);

    /// Changes a cell of the selected row.
    void AsetaNykyisenArvo(const QString& kentta, const Value& arvo);

    /// Sorts as a click on the field's header does: descending, or ascending if the last click did that.
    void ColClick(const QString& kentta);

    /// The next click sorts descending whatever its column.
    void UnohdaLajittelu() { m_edellinenLajittelu.clear(); }

signals:
    /// Another row is selected, or the rows were replaced, perhaps by none.
    void RiviVaihtui();

    /// A double click on the selected row, or Enter on it in any grid but the search grid.
    void Avattu();

    /// Delete was pressed.
    void PoistoPyydetty();

    /// The selected row's popup menu is wanted at this place of the screen.
    void ValikkoPyydetty(const QPoint& paikka);

    /// A sort failed because the logbook's sort order is unknown.
    void LajittelujarjestysViallinen();

protected:
    void currentChanged(const QModelIndex& uusi, const QModelIndex& vanha) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& solu,
                                                         const QEvent*) const override;
    void keyPressEvent(QKeyEvent* nappain) override;
    void contextMenuEvent(QContextMenuEvent* tapahtuma) override;
    void resizeEvent(QResizeEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    QString Rekisteriavain() const { return "frmTab/" + objectName(); }
    void NaytaJarjestyksessa(Result rivit, int valittava);
    void GetRegSettings();
    void SetRegSettings();
    void MuokkaaSarakkeet();
    void MuotoileLeveydelle(int sarake);
    void WidthChange(int sarake, int pikselit);
    void VieritaNykyiseen();

    Yhteiset& m_yhteiset;
    Laji m_laji;
    Hakutila m_hakutila;
    QList<Result::SortKey> m_jarjestys; ///< how the user has sorted the rows on show
    QStringList m_leveyksienNimet;      ///< the names under which the widths are stored
    QList<int> m_leveydet;              ///< in twips
    QString m_edellinenLajittelu;       ///< the field that the last click sorted descending
    bool m_asetellaan = false; ///< a column that changes its width now does so by no wish of the user's
    bool m_vedetaan = false;   ///< a mouse button is down on the headers
};
