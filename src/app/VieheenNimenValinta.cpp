/*
 * Lets the user build a lure's display name from up to three fields and a separator. The
 * constructor fills the boxes from the settings. A choice of field first passes the check for
 * duplicates, a separator does not, and both end in PaivitaEsikatselu, which redraws the preview
 * and emits Muuttui. The settings are written only by KaytaAsetukset.
 */
#include "app/VieheenNimenValinta.h"

#include "core/Asetukset.h"
#include "core/ModString.h"
#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QGridLayout>

VieheenNimenValinta::VieheenNimenValinta(const Asetukset& asetukset)
    : QGroupBox(" Vieheen nimi "),
      m_tulos(control<QLabel>("lblTulos")),
      m_valimerkki(control<QComboBox>("cmbValiMerkki"))
{
    for (size_t i = 0; i < m_osat.size(); ++i) {
        QComboBox* osa = m_osat[i] = control<QComboBox>("cmbNimi" + QString::number(i));
        if (i > 0)
            osa->addItem("", "");
        for (const char* kentta : VieheenNimenKentat)
            osa->addItem(NaytettavaNimi(kentta), kentta);
        // findData gives -1 for a stored field that the box does not have. Index 0 then stands in:
        // the first field in the first box, the blank in the other two.
        osa->setCurrentIndex(std::max(0, osa->findData(asetukset.VieheenNimeen[i])));
        // Qt emits activated only for the user's own choice, so the setCurrentIndex calls here and
        // in cmbNimi_Click do not start the handler again.
        connect(osa, &QComboBox::activated, this, [this, osa] { cmbNimi_Click(osa); });
    }

    // The stars make the blanks visible.
    for (const QString merkki : {" ", "  ", ", ", "-", " - "})
        m_valimerkki->addItem('*' + merkki + '*', merkki);
    // A separator that is not in the list leaves the box without a choice and the preview without
    // text until one is picked or KaytaAsetukset takes the first.
    m_valimerkki->setCurrentIndex(m_valimerkki->findData(asetukset.Valimerkki));
    connect(m_valimerkki, &QComboBox::activated, this, &VieheenNimenValinta::PaivitaEsikatselu);

    Asettele();
    PaivitaEsikatselu();
}

void VieheenNimenValinta::KaytaAsetukset(Asetukset& asetukset)
{
    if (m_valimerkki->currentIndex() < 0) {
        m_valimerkki->setCurrentIndex(0);
        PaivitaEsikatselu();
    }
    asetukset.Valimerkki = m_valimerkki->currentData().toString();
    for (size_t i = 0; i < m_osat.size(); ++i)
        asetukset.VieheenNimeen[i] = m_osat[i]->currentData().toString();
}

void VieheenNimenValinta::Asettele()
{
    QLabel* selitys =
        plainLabel("Vieheen nimen yhteydessä voidaan näyttää muitakin tietoja vieheestä, jolloin "
                   "samannimiset vieheet voidaan erottaa toisistaan. ");
    selitys->setWordWrap(true);
    m_tulos->setFont(designFont(9, QFont::Bold));
    m_tulos->setAlignment(Qt::AlignCenter);
    m_tulos->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_tulos->setMargin(toPixels(90));
    m_valimerkki->setFont(fixedFont(9.75));

    auto* asettelu = new QGridLayout(this);
    asettelu->setVerticalSpacing(toPixels(200));
    asettelu->addWidget(selitys, 0, 0, 1, 3);
    asettelu->addWidget(m_tulos, 1, 0, 1, 3);
    for (int i = 0; i < std::ssize(m_osat); ++i)
        asettelu->addWidget(m_osat[i], 2, i);
    asettelu->addWidget(plainLabel("Välimerkki:"), 3, 0, Qt::AlignRight);
    asettelu->addWidget(m_valimerkki, 3, 1);
    asettelu->setRowStretch(4, 1);
}

/// No field is in the name twice. The first part cannot be empty, so it wins a clash.
void VieheenNimenValinta::cmbNimi_Click(QComboBox* valittu)
{
    // If the second box is given the field that the first one shows, the second goes blank; if the
    // first box is given the field of the third, the third does. The first box is thus never
    // reset, as its index 0 is a field and not the blank. Two blank boxes match too, but setting
    // index 0 again changes nothing.
    for (QComboBox* muu : m_osat) {
        if (muu != valittu && muu->currentText() == valittu->currentText())
            (valittu == m_osat[0] ? muu : valittu)->setCurrentIndex(0);
    }
    PaivitaEsikatselu();
}

void VieheenNimenValinta::PaivitaEsikatselu()
{
    QStringList sanat = {m_osat[0]->currentText(), m_osat[1]->currentText().toLower(),
                         m_osat[2]->currentText().toLower()};
    // Blank parts go before the joining, or their separators would stay: A, blank and C with " - "
    // give "A - c", not "A -  - c".
    sanat.removeAll("");
    if (m_valimerkki->currentIndex() >= 0)
        m_tulos->setText(sanat.join(m_valimerkki->currentData().toString()));
    emit Muuttui();
}
