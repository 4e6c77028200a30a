#include "records/Syottolomake.h"

#include "core/Listat.h"
#include "platform/ComboBox.h"
#include "records/lookup/frmOheistieto.h"

int Syottolomake::LisaaOheistieto(Taulu taulu)
{
    int lisatty = 0;
    frmOheistieto lomake(m_yhteiset, this);
    connect(&lomake, &frmOheistieto::Tallennettu, this, [&](int id) { lisatty = id; });
    lomake.Alku(COheistiedot{taulu});
    lomake.exec();
    if (lisatty != 0)
        emit OheistietoTallennettu();
    return lisatty;
}

void Syottolomake::LisaaOheistietoListaan(ComboBox& lista, Taulu taulu)
{
    if (const int id = LisaaOheistieto(taulu)) {
        TaytaLista(lista, HaeLista(m_yhteiset.Tietokanta, taulu), id);
        lista.setFocus();
    }
}
