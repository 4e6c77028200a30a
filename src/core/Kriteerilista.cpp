/*
 * Keeps a criterion's list up to date by refilling it as it opens, and passes on changes of
 * choice.
 */
#include "core/Kriteerilista.h"

#include "platform/Controls.h"

Kriteerilista::Kriteerilista(Yhteiset& yhteiset, std::function<Lista()> haeRivit)
    : m_haeRivit(std::move(haeRivit))
{
    // Changes made in code arrive here too, whereas activated comes only from the user.
    connect(this, &ComboBox::currentIndexChanged, this, &Kriteerilista::KorostaValinta);
    connect(this, &ComboBox::activated, this, &Kriteerilista::Valittu);
    yhteiset.Kytke(this, &ComboBox::droppingDown, this, [this] {
        const int voimassa = currentId();
        Tayta();
        if (currentId() != voimassa)
            emit Valittu();
    });
}

void Kriteerilista::Tayta(int id)
{
    TaytaLista(*this, m_haeRivit(), id, Alkurivi::Kaikki);
}

void Kriteerilista::KorostaValinta()
{
    setBold(*this, currentId() != 0);
}
