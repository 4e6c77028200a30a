#include "browser/search/Kenttavalinnat.h"

#include "browser/Apurit.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QGridLayout>

namespace {

// In the order of Hakukentta.
constexpr const char* Otsikot[] = {
    "Aloitusaika",     "Lopetusaika", "Vesistö",       "Säätila",       "Ilman lämpötila",
    "Veden lämpötila", "Ilmanpaine",  "Ilman kosteus", "Tuulen suunta", "Tuulen nopeus",
    "Vapamäärä",       "Kaverit",     "Kellonaika",    "Kala",          "Vieheen Nimi",
    "Paino",           "Pituus",      "Onko otettu",   "Koordinaatit",
};
constexpr int Ruutuja = std::size(Otsikot);

/// As the setting has them: a character for each box but the first, which is always ticked.
constexpr const char* Oletusvalinnat = "111100000001111000";

/// The trip's fields fill two columns, and those of the catch the third.
QPoint Paikka(int ruutu)
{
    constexpr int riveja = int(Hakukentta::Kellonaika) / 2;
    const int sarake = std::min(ruutu / riveja, 2);
    return {sarake, ruutu - sarake * riveja};
}

/// A box of the group, which stays a stop of Tab. Qt keeps only the button last focused in a group in the Tab
/// chain, as if one button were chosen of many; the boxes are chosen each for itself.
class Kenttaruutu : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void focusInEvent(QFocusEvent* tapahtuma) override
    {
        QCheckBox::focusInEvent(tapahtuma);
        for (QAbstractButton* ruutu : group()->buttons())
            ruutu->setFocusPolicy(Qt::StrongFocus);
    }
};

} // namespace

Kenttavalinnat::Kenttavalinnat(Asetukset& asetukset)
    : QGroupBox(" Näytettävät kentät "), m_asetukset(asetukset)
{
    setObjectName("frameKentat");
    auto* asettelu = Tiivis(new QGridLayout(this));
    asettelu->setVerticalSpacing(0);
    m_ruudut.setExclusive(false);
    for (int i = 0; i < Ruutuja; ++i) {
        auto* ruutu = control<Kenttaruutu>("chkNK" + QString::number(i), {}, Otsikot[i]);
        m_ruudut.addButton(ruutu, i);
        asettelu->addWidget(ruutu, Paikka(i).y(), Paikka(i).x());
    }

    AsetaKenttaValinnat();
    KeraaKenttaValinnat();
    connect(&m_ruudut, &QButtonGroup::idToggled, this, &Kenttavalinnat::KeraaKenttaValinnat);
    connect(&m_ruudut, &QButtonGroup::idClicked, this, [this](int i) { emit Vaihdettu(Hakukentta(i)); });
}

std::set<Hakukentta> Kenttavalinnat::Valitut() const
{
    std::set<Hakukentta> valitut;
    for (int i = 0; i < Ruutuja; ++i) {
        if (m_ruudut.button(i)->isChecked())
            valitut.insert(Hakukentta(i));
    }
    return valitut;
}

void Kenttavalinnat::Valitse(Hakukentta kentta, bool valittu)
{
    m_ruudut.button(int(kentta))->setChecked(valittu);
}

void Kenttavalinnat::AsetaHakutapa(Hakutapa tapa)
{
    for (int i = 0; i < Ruutuja; ++i)
        m_ruudut.button(i)->setEnabled(OnkoValittavissa(tapa, Hakukentta(i)));
    if (tapa == Hakutapa::Reissut)
        Valitse(Hakukentta::Lopetusaika, true);
}

void Kenttavalinnat::AsetaKenttaValinnat()
{
    const QString& tallennetut = m_asetukset.NaytettavatKentat;
    const QString valinnat = '1' + (tallennetut.size() >= Ruutuja - 1 ? tallennetut : Oletusvalinnat);
    for (int i = 0; i < Ruutuja; ++i)
        m_ruudut.button(i)->setChecked(valinnat[i] == '1');
}

void Kenttavalinnat::KeraaKenttaValinnat()
{
    m_asetukset.NaytettavatKentat.clear();
    for (int i = 1; i < Ruutuja; ++i)
        m_asetukset.NaytettavatKentat += m_ruudut.button(i)->isChecked() ? '1' : '0';
}
