#include "statistics/FrmChartInfo.h"

#include "core/Sijoittelu.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"
#include "statistics/CChart.h"
#include "statistics/TilastotLukuina.h"
#include "statistics/Tilastotekstit.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>

namespace {

/// A panel of the window's background colour with a single border, at its designed size, for one of the
/// texts.
QFrame* Paneeli(QLabel* teksti, int leveys, int korkeus)
{
    auto* paneeli = new QFrame;
    paneeli->setFrameShape(QFrame::Box);
    paneeli->setBackgroundRole(QPalette::Base);
    paneeli->setAutoFillBackground(true);
    paneeli->setFixedSize(toPixels(leveys), toPixels(korkeus));
    teksti->setFont(designFont(9));
    teksti->setWordWrap(true);
    teksti->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    teksti->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* asettelu = new QVBoxLayout(paneeli);
    asettelu->setContentsMargins(toPixels(150), toPixels(90), toPixels(90), toPixels(60));
    asettelu->addWidget(teksti);
    return paneeli;
}

} // namespace

QString ChartInfonTiedot(const Database& kanta, const Tilasto& tilasto, const Tilastovalinta& valinta,
                         int rivi)
{
    const Tilastolaji laji = valinta.laji;
    const Tilastorivi tiedot = rivi >= 0 && rivi < tilasto.rivit.size() ? tilasto.rivit[rivi] : Tilastorivi{};
    const Infot infot = TeeInfot(valinta, tiedot.nimi);
    const auto [vuosi, vesisto, kala] = Kriteerit(kanta, valinta);

    QString teksti = laji == Tilastolaji::OlosuhteidenMukaan ? "" : "Kriteerit: \n";
    teksti += "Vuosi : " + vuosi + "\nVesistö : " + vesisto + "\nKalalaji : " + kala + "\n\n";
    teksti += infot.olosuhde + '\n';
    if (laji == Tilastolaji::OlosuhteidenMukaan || laji == Tilastolaji::TapahtumienMukaan)
        teksti += infot.ominaisuus + "\n\n";
    else
        teksti += '\n';
    if (laji != Tilastolaji::TapahtumienMukaan)
        teksti += "Kalastusaika : " + formatFixed(tiedot.aika, 2) + " h\n";
    if (laji == Tilastolaji::Kalastusajat)
        return teksti;
    teksti += "Saalismäärä : " + QString::number(tiedot.saaliit) + " kpl\n";
    if (laji == Tilastolaji::TapahtumienMukaan)
        return teksti;
    teksti += "Saaliita / h : " + formatFixed(LaskeSyonti(tiedot, valinta), 2);
    if (valinta.vapojenMukaan)
        teksti += "\n(vapamäärät huomioitu)";
    return teksti;
}

FrmChartInfo::FrmChartInfo(Registry& rekisteri, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_rekisteri(rekisteri),
      m_selitys(plainLabel()),
      m_tiedot(plainLabel())
{
    setObjectName("FrmChartInfo");
    setWindowTitle("Tietoa tilastosta");
    setFont(designFont());
    m_selitys->setObjectName("lblSelitys");
    m_tiedot->setObjectName("lblData");

    auto* sulje = control<QPushButton>("cmdSulje", {}, "Sulje");
    sulje->setFont(designFont(8.25, QFont::Bold));
    sulje->setFixedSize(toPixels(3156), toPixels(408));
    sulje->setAutoDefault(false);
    connect(sulje, &QPushButton::clicked, this, &FrmChartInfo::reject);

    // The form keeps its designed size whatever the texts: they wrap within their panels.
    auto* kehys = new QFrame;
    kehys->setFrameShape(QFrame::StyledPanel);
    auto* asettelu = new QGridLayout(kehys);
    asettelu->setContentsMargins(toPixels(120), toPixels(120), toPixels(120), toPixels(60));
    asettelu->setHorizontalSpacing(toPixels(90));
    asettelu->setVerticalSpacing(toPixels(36));
    asettelu->addWidget(Paneeli(m_selitys, 3180, 3045), 0, 0, 2, 1, Qt::AlignVCenter);
    asettelu->addWidget(Paneeli(m_tiedot, 3165, 2670), 0, 1, Qt::AlignTop);
    asettelu->addWidget(sulje, 1, 1, Qt::AlignRight | Qt::AlignBottom);

    auto* ulko = new QVBoxLayout(this);
    ulko->setContentsMargins(toPixels(72), 0, toPixels(78), toPixels(81));
    ulko->addWidget(kehys);
    setFixedSize(toPixels(6840), toPixels(3405));
}

void FrmChartInfo::Alku(const Database& kanta, const Tilasto& tilasto, const Tilastovalinta& valinta,
                        int rivi)
{
    setWindowTitle(TilastonNimi(valinta.laji) + " -tilasto");
    m_selitys->setText(tilasto.selitys);
    m_tiedot->setText(ChartInfonTiedot(kanta, tilasto, valinta, rivi));
}

void FrmChartInfo::reject()
{
    TallennaIkkunanPaikka(m_rekisteri, *this, Paikka::Sijainti);
    hide();
    if (parentWidget())
        parentWidget()->window()->activateWindow();
}
