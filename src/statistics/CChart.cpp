/*
 * Turns a computed statistic into a bar chart and into the status texts. The free functions work
 * out values, labels and texts from the statistic and the selection alone, and the widget draws
 * what they return. Piirra stores both, replaces the series and then fits the labels:
 * PiirraRiviNimet ends in SovitaArvot, which ends in AsetaAsteikko. A resize runs the same chain
 * from the title on, and a change in the plot's height refits the values and their axis.
 */
#include "statistics/CChart.h"

#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QKeyEvent>
#include <QValueAxis>
#include <cmath>

namespace {

/// Qt's category axis needs each label to differ from the others.
constexpr QChar Tyhjamerkki(0x200B);

const Olosuhde& OlosuhdeTai(const Tilastovalinta& valinta)
{
    // Static, because a reference to it is returned and has to outlive the call.
    static const Olosuhde eiMitaan{"", "", Olosuhdelaji::Kellonaika, "", ""};
    const Olosuhde* olosuhde = valinta.OlosuhdeRivi();
    return olosuhde ? *olosuhde : eiMitaan;
}

QString KuunVaiheMerkki(const QString& nimi)
{
    // Five of the moon's ages get a mark. The others become empty labels, which PiirraRiviNimet
    // then makes distinct.
    if (nimi == "0" || nimi == "29")
        return "1";
    if (nimi == "7" || nimi == "22")
        return "½";
    return nimi == "14" ? "0" : "";
}

QString Rivinimi(const QString& nimi, int riveja, const Tilastovalinta& valinta)
{
    const QString tyyppi = OlosuhdeTai(valinta).tyyppi;
    // These rows are named after values of the attribute, so the units of the condition do not
    // belong to them.
    if (valinta.laji == Tilastolaji::TapahtumienMukaan)
        return nimi;
    if (tyyppi == "KuunVaiheet")
        return KuunVaiheMerkki(nimi);
    if (tyyppi == "IKosteus" && !nimi.isEmpty()) {
        // The row's name is a fraction: "0.29" becomes " 29%". Twelve digits hide the binary
        // remainder of the product, which would otherwise show as 28.999999999999996.
        const double prosentit = parseNumber(nimi).value_or(0) * 100;
        return QString(prosentit < 0 ? "" : " ") + QString::number(prosentit, 'g', 12) + "%";
    }
    // With more than five rows the unit is left out.
    if (tyyppi == "IPaine" && !nimi.isEmpty() && riveja <= 5)
        return nimi + " mbar";
    return nimi;
}

/// Whole hours, a half going to the even number.
QString Tunnit(TarkkaAika aika)
{
    return QString::number(std::chrono::round<std::chrono::hours>(aika).count());
}

/// The share of a total, which reads 100% of nothing.
QString Osuus(double osa, double kaikki)
{
    return (kaikki == 0 ? "100" : formatFixed(osa / kaikki * 100, 0)) + "%";
}

} // namespace

double PyoristaArvo(double arvo)
{
    // The unrounded value decides: 20.4 becomes 20, while 19.456 keeps its decimals as 19.46.
    return roundTo(arvo, arvo > 20 ? 0 : 2);
}

double LaskeSyonti(const Tilastorivi& rivi, const Tilastovalinta& valinta)
{
    // A row of the event statistic stands for one hour, so dividing by its time leaves the count.
    // In the other kinds, 6 catches in 4 hours with 2 rods give 1.5 per hour or 0.75 per rod-hour.
    const bool vavoittain = valinta.laji != Tilastolaji::TapahtumienMukaan && valinta.vapojenMukaan;
    const double jakaja = vavoittain ? rivi.vapaAika : rivi.aika;
    return jakaja != 0 && rivi.saaliit != 0 ? double(rivi.saaliit) / jakaja : 0;
}

std::optional<double> PalkinArvo(const Tilastorivi& rivi, const Tilastovalinta& valinta)
{
    if (valinta.laji == Tilastolaji::Kalastusajat)
        return rivi.aika == 0 ? std::nullopt : std::optional(PyoristaArvo(rivi.aika));
    // No value is not the same as 0 here; Piirra is what turns it into a bar of height 0.
    if (rivi.aika == 0 || rivi.saaliit == 0)
        return {};
    return PyoristaArvo(LaskeSyonti(rivi, valinta));
}

// Piirra makes the bar 1 / (1 + gap) of its category wide: a gap of 0.3 gives 77%, and the 2.3 of
// a lone bar gives 30%, so that it does not fill the plot.
double PalkkienVali(int riveja)
{
    if (riveja == 1)
        return 2.3;
    return riveja >= 2 && riveja <= 4 ? 0.5 : 0.3;
}

QStringList RiviNimet(const Tilasto& tilasto, const Tilastovalinta& valinta, int leveys, int merkkiLeveys)
{
    const int riveja = int(tilasto.rivit.size());
    if (tilasto.tyhja)
        return QStringList(riveja ? riveja : 5, " ");

    // The room in characters, from integer divisions. With 10000 twips, 10 rows and 100 twips a
    // character it is 6000 / 10 / 100 = 6, and a longer name keeps 5 characters and a full stop.
    // The tests before it prevent a division by zero.
    const int tila = riveja && merkkiLeveys > 0 ? (leveys - 4000) / riveja / merkkiLeveys : 0;
    QStringList nimet;
    for (const Tilastorivi& rivi : tilasto.rivit) {
        QString nimi = Rivinimi(rivi.nimi, riveja, valinta);
        // Room for one character or less, which a narrow chart gives, leaves the names whole;
        // PiirraRiviNimet then shrinks or turns them.
        if (nimi.size() > tila && tila > 1)
            nimi = nimi.left(tila - 1) + '.';
        nimet << nimi;
    }
    return nimet;
}

std::array<QString, 2> TilaTekstit(const Tilasto& tilasto, const Tilastovalinta& valinta)
{
    TarkkaAika tunnit{};
    qint64 saaliit = 0;
    // A trip with several companions counts in the row of each, so these sums can exceed the
    // trips' own totals.
    for (const Tilastorivi& rivi : tilasto.rivit) {
        tunnit += rivi.tarkkaAika;
        saaliit += rivi.saaliit;
    }
    const TarkkaAika ilmanArvoa = valinta.olosuhde < 6 ? TarkkaAika::zero() : tilasto.tyhjatAjat;
    const TarkkaAika kaikki = tunnit + ilmanArvoa;
    // The share comes from the exact durations, not from the rounded hours beside it. With 30
    // hours in the rows and 10 without a value it reads 30/40h and 75%.
    const QString ajat = "  Tunteja: " + Tunnit(tunnit) + "/" + Tunnit(kaikki) + "h ( " +
                         Osuus(double(tunnit.count()), double(kaikki.count())) + ")  ";
    const auto luku = [](qint64 maara) { return QString::number(maara); };

    switch (valinta.laji) {
    case Tilastolaji::Syonti: {
        const qint64 yhteensa = saaliit + tilasto.tyhjatSaaliit;
        if (yhteensa == 0)
            return {ajat, "  Saaliita: 0 / 0 (100%)"};
        return {ajat, "  Saaliita: " + luku(saaliit) + " / " + luku(yhteensa) + " kpl ( " +
                          Osuus(double(saaliit), double(yhteensa)) + ")  "};
    }
    case Tilastolaji::Kalastusajat:
        return {ajat, ""};
    case Tilastolaji::OlosuhteidenMukaan: {
        const qint64 liittyvat = tilasto.liittyvatSaaliit;
        if (valinta.ominaisuus >= 5)
            return {ajat, "  Saaliita: " + luku(liittyvat) + " / " + luku(liittyvat) + " kpl (100%)  "};
        // The total was counted before the species and the attribute were tested, so this is the
        // share of the matching catches among those that a row could hold.
        return {ajat, "  Saaliita: " + luku(saaliit) + " / " + luku(liittyvat) + " kpl ( " +
                          Osuus(double(saaliit), double(liittyvat)) + ")  "};
    }
    case Tilastolaji::TapahtumienMukaan:
        return {"", "  Saaliita: " + luku(saaliit) + " kpl  "};
    }
    return {};
}

CChart::CChart(QWidget* parent) : QChartView(parent), m_luokat(new QBarCategoryAxis), m_arvot(new QValueAxis)
{
    setObjectName("Chart");
    setRenderHint(QPainter::Antialiasing);
    QChart* kaavio = chart();
    kaavio->legend()->hide();
    kaavio->setTitleFont(designFont(9.75, QFont::Bold));

    // Only the decimal separator comes from the system.
    QLocale numerot = HaeDesimaaliErotin() == "," ? QLocale(QLocale::Finnish) : QLocale::c();
    numerot.setNumberOptions(QLocale::OmitGroupSeparator);
    kaavio->setLocale(numerot);
    kaavio->setLocalizeNumbers(true);
    setFocusPolicy(Qt::StrongFocus);
    // The chart takes ownership of the axes. They outlast the series, which Piirra replaces and
    // attaches to them again.
    kaavio->addAxis(m_luokat, Qt::AlignBottom);
    kaavio->addAxis(m_arvot, Qt::AlignLeft);
    m_arvot->setTitleFont(designFont(8.25, QFont::Bold));
    // The labels are shortened to the room of a bar here, and Qt would cut them further. The numbers have
    // the room that their count leaves between two ticks, while Qt would cut them to a share of the whole
    // axis.
    m_luokat->setTruncateLabels(false);
    m_arvot->setTruncateLabels(false);
    // Fitting the values can itself move the plot area and raise this signal again. The comparison
    // of heights ends that circle.
    connect(kaavio, &QChart::plotAreaChanged, this, [this](const QRectF& ala) {
        if (ala.height() != m_asteikonKorkeus)
            SovitaArvot();
    });
}

void CChart::Piirra(Tilasto tilasto, const Tilastovalinta& valinta)
{
    m_tilasto = std::move(tilasto);
    m_valinta = valinta;
    // An empty statistic may keep the bar count of the one before it: after seven weekdays, seven
    // empty bars remain. Five are drawn when there is nothing to keep.
    if (!m_tilasto.rivit.isEmpty())
        m_riveja = int(m_tilasto.rivit.size());
    else if (!m_tilasto.edellisetPalkit || m_riveja == 0)
        m_riveja = 5;

    QChart* kaavio = chart();
    // Deletes the old series together with its bar set, so both pointers are renewed for each
    // statistic.
    kaavio->removeAllSeries();
    AsetaOtsikko();

    auto* sarja = m_sarja = new QBarSeries;
    m_palkit = new QBarSet({});
    // Unit and colour hang on the text that TilastonNimi returns. If those names change, the
    // comparisons below must follow, or the kind falls back to the unit and colour of the rates.
    const QString nimi = TilastonNimi(valinta.laji);
    QString yksikko = "Kaloja/h";
    QColor vari(110, 110, 255);
    if (nimi == "Kalastusajat") {
        yksikko = "Tunnit";
        vari = QColor(255, 110, 110);
    } else if (nimi == "Tapahtumien mukaan") {
        yksikko = "Kaloja";
        vari = QColor(110, 220, 110);
    }
    m_palkit->setColor(vari);
    m_palkit->setBorderColor(vari.darker(130));
    m_palkit->setLabelColor(palette().color(QPalette::WindowText));

    // Starting from 0 keeps the base line of the bars within the axis.
    double pienin = 0, suurin = 0;
    for (int rivi = 0; rivi < m_riveja; ++rivi) {
        double arvo = 0;
        if (!m_tilasto.tyhja && rivi < m_tilasto.rivit.size())
            arvo = PalkinArvo(m_tilasto.rivit[rivi], valinta).value_or(0);
        *m_palkit << arvo;
        pienin = std::min(pienin, arvo);
        suurin = std::max(suurin, arvo);
    }
    sarja->append(m_palkit);
    sarja->setBarWidth(1 / (1 + PalkkienVali(m_riveja)));
    sarja->setLabelsVisible(true);
    sarja->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // ArvoTekstit writes with the same 12 digits, because SovitaArvot measures its texts in place
    // of the labels drawn here.
    sarja->setLabelsPrecision(12);
    kaavio->addSeries(sarja);

    m_arvot->setTitleText(yksikko);
    m_pienin = pienin;
    m_suurin = suurin;
    // A series can be attached to an axis only once both are in the chart.
    sarja->attachAxis(m_luokat);
    sarja->attachAxis(m_arvot);

    m_palkit->setSelectedColor(vari.darker(140));
    m_valittu = -1;
    // The connection ends when the bar set is deleted, so a redraw does not pile up handlers.
    connect(m_palkit, &QBarSet::clicked, this, [this](int rivi) {
        m_palkit->deselectAllBars();
        m_palkit->selectBar(m_valittu = rivi);
        emit Klikattu(rivi);
    });
    // Comes last, since the fitting that it leads to reads the bars and the extremes set above.
    PiirraRiviNimet();
}

QStringList CChart::Nimiot() const
{
    QStringList nimet = m_luokat->categories();
    // Takes off the invisible marks that kept the labels distinct, so equal names can occur in the
    // result.
    for (QString& nimi : nimet)
        nimi.remove(Tyhjamerkki);
    return nimet;
}

QList<double> CChart::Arvot() const
{
    QList<double> arvot;
    for (int i = 0; m_palkit && i < m_palkit->count(); ++i)
        arvot << m_palkit->at(i);
    return arvot;
}

QStringList CChart::ArvoTekstit() const
{
    QStringList tekstit;
    for (const double arvo : Arvot())
        tekstit << chart()->locale().toString(arvo, 'g', 12);
    return tekstit;
}

bool CChart::ArvotPystyssa() const
{
    return m_sarja && m_sarja->labelsAngle() != 0;
}

QImage CChart::Kuva()
{
    // The picture is of the statistic; the focus is the window's.
    return grabUnmarked(*this).toImage();
}

void CChart::resizeEvent(QResizeEvent* tapahtuma)
{
    // The base class goes first, so that the chart has its new size before the labels are fitted
    // to it.
    QChartView::resizeEvent(tapahtuma);
    AsetaOtsikko();
    PiirraRiviNimet();
}

void CChart::keyPressEvent(QKeyEvent* tapahtuma)
{
    const int askel = tapahtuma->key() == Qt::Key_Right ? 1 : tapahtuma->key() == Qt::Key_Left ? -1 : 0;
    if (askel && m_palkit && m_palkit->count() > 0) {
        // The first arrow press, either way, chooses bar 0. After that the choice stops at the
        // ends and does not wrap round.
        m_valittu = std::clamp(m_valittu < 0 ? 0 : m_valittu + askel, 0, int(m_palkit->count()) - 1);
        m_palkit->deselectAllBars();
        m_palkit->selectBar(m_valittu);
    } else if ((isEnter(*tapahtuma) || tapahtuma->key() == Qt::Key_Space) && m_valittu >= 0 &&
               !m_tilasto.tyhja) {
        emit Klikattu(m_valittu);
    } else {
        QChartView::keyPressEvent(tapahtuma);
    }
}

/// A title wider than the chart goes on to further lines at blanks.
void CChart::AsetaOtsikko()
{
    const QFontMetrics mitat(chart()->titleFont());
    const int leveys = std::max(width() - 90, 100);
    QStringList rivit;
    for (const QString& sana : m_tilasto.otsikko.split(' ')) {
        // A single word wider than the line is not split; it gets a line of its own.
        if (!rivit.isEmpty() && mitat.horizontalAdvance(rivit.last() + ' ' + sana) <= leveys)
            rivit.last() += ' ' + sana;
        else
            rivit << sana;
    }
    // Escaped only after measuring, so that the widths are those of the visible text, and before
    // the joining, so that the line breaks stay markup.
    for (QString& rivi : rivit)
        rivi = rivi.toHtmlEscaped();
    chart()->setTitle(rivit.join("<br>"));
}

void CChart::PiirraRiviNimet()
{
    // Widths go to RiviNimet in twips, both the chart's and the character's.
    const int merkkiLeveys = toTwips(fontMetrics().horizontalAdvance('k'));
    QStringList nimet = m_tilasto.tyhja ? QStringList(m_riveja, " ")
                                        : RiviNimet(m_tilasto, m_valinta, toTwips(width()), merkkiLeveys);
    QSet<QString> kaytetyt;
    for (QString& nimi : nimet) {
        // The first of several equal names stays as it is, the second gets one mark, the third
        // two. Without this Qt would drop the repeated categories and the labels would no longer
        // match the bars.
        while (kaytetyt.contains(nimi))
            nimi += Tyhjamerkki;
        kaytetyt.insert(nimi);
    }
    if (m_luokat->categories() != nimet) {
        m_luokat->clear();
        m_luokat->append(nimet);
    }

    // Labels that do not fit side by side are written smaller and at last on end, rather than over each
    // other.
    const double tilaa = (chart()->plotArea().isEmpty() ? width() * 0.8 : chart()->plotArea().width()) /
                         std::max<qsizetype>(nimet.size(), 1);
    // Trying a size also sets it on the axis, so the size tried last stays in use: the first that
    // fits, or else the smallest.
    const auto mahtuu = [&](double koko) {
        m_luokat->setLabelsFont(designFont(koko));
        const QFontMetrics mitat(m_luokat->labelsFont());
        int levein = 0;
        for (const QString& nimi : nimet)
            levein = std::max(levein, mitat.horizontalAdvance(QString(nimi).remove(Tyhjamerkki)));
        return levein + 2 * mitat.averageCharWidth() <= tilaa;
    };
    const bool vaakaan = mahtuu(8.25) || mahtuu(7) || mahtuu(6);
    m_luokat->setLabelsAngle(vaakaan ? 0 : -90);
    SovitaArvot();
}

/// A value wider than its bar's share of the plot would run over its neighbours, and past the plot at either
/// end: it is written smaller, and at last on end, with room above the highest bar for it.
void CChart::SovitaArvot()
{
    // A resize can come before the first statistic, when there are no bars yet.
    if (!m_palkit)
        return;
    const QRectF ala =
        chart()->plotArea().isEmpty() ? QRectF(0, 0, width() * 0.8, height() * 0.7) : chart()->plotArea();
    const double tilaa = ala.width() / std::max<qsizetype>(m_palkit->count(), 1);
    const QStringList tekstit = ArvoTekstit();
    int levein = 0;
    // Leaves the widest text of the tried size in levein, which the height below needs.
    const auto mahtuu = [&](double koko) {
        const QFontMetrics mitat(designFont(koko));
        levein = 0;
        for (const QString& teksti : tekstit)
            levein = std::max(levein, mitat.horizontalAdvance(teksti));
        return levein + mitat.averageCharWidth() <= tilaa;
    };
    double koko = 8.25;
    // The size is assigned within the call, so koko ends as the size that was tried last.
    const bool vaakaan = mahtuu(koko) || mahtuu(koko = 7) || mahtuu(koko = 6);
    // Text on end has room for the larger size. The call is made for its measuring, and its answer
    // is not used.
    if (!vaakaan)
        mahtuu(koko = 7);
    const QFont fontti = designFont(koko);
    m_palkit->setLabelFont(fontti);
    m_sarja->setLabelsAngle(vaakaan ? 0 : -90);

    // The share of the plot's height that the value above a bar takes, and a little more.
    const QFontMetrics mitat(fontti);
    // On end, the length of the widest text becomes its height.
    const double korkeus = (vaakaan ? mitat.height() : levein) + mitat.height() / 2.0;
    const double osuus = std::clamp(korkeus / std::max(ala.height(), 1.0), 0.12, 0.6);
    // Solves for the top that leaves the wanted share of the whole range above the highest bar.
    // With a highest value of 8, a lowest of 0 and a share of 0.2 it is 8 / 0.8 = 10, which leaves
    // 2 of 10 free. Without a positive value the top is 1, so that the range is not empty.
    const double yla = m_suurin > 0 ? (m_suurin - osuus * m_pienin * 1.1) / (1 - osuus) : 1;
    AsetaAsteikko(m_pienin * 1.1, yla, ala.height());
}

/// The value axis has round numbers, as many as stand apart on the plot's height, and at most the ticks that
/// a tall chart has.
void CChart::AsetaAsteikko(double alin, double ylin, double korkeus)
{
    // Stored before the axis is touched, so that a signal raised by the changes below is compared
    // with this height.
    m_asteikonKorkeus = korkeus;
    const double vali = QFontMetricsF(m_arvot->labelsFont()).height() * 1.2;
    int jakoja = Jakoviivoja;
    do {
        // The range is set anew on each round, because applyNiceNumbers widens it and may change
        // the tick count.
        m_arvot->setRange(alin, ylin);
        m_arvot->setTickCount(jakoja);
        m_arvot->applyNiceNumbers();
    } while ((m_arvot->tickCount() - 1) * vali > korkeus && --jakoja >= 2);
    // Round numbers may take three ticks; the ends alone take two.
    if (jakoja < 2)
        m_arvot->setTickCount(2);

    // Numbers above five are whole and the others have a decimal, or as many as tell a finer step's ticks
    // apart.
    const double askel = (m_arvot->max() - m_arvot->min()) / (m_arvot->tickCount() - 1);
    int desimaaleja = m_suurin > 5 ? 0 : 1;
    // A step of 0.05 gives 1.3, rounded up to 2 decimals. The small subtraction keeps a step such
    // as 0.01 at 2 when its logarithm comes out a hair too large.
    if (askel > 0 && askel < 1)
        desimaaleja = std::max(desimaaleja, int(std::ceil(-std::log10(askel) - 1e-9)));
    m_arvot->setLabelFormat("%." + QString::number(desimaaleja) + "f");
}
