#include "statistics/Tilastovalinta.h"

QString TilastonNimi(Tilastolaji laji)
{
    switch (laji) {
    case Tilastolaji::Syonti:
        return "Ottiajat";
    case Tilastolaji::Kalastusajat:
        return "Kalastusajat";
    case Tilastolaji::OlosuhteidenMukaan:
        return "Olosuhteiden mukaan";
    case Tilastolaji::TapahtumienMukaan:
        return "Tapahtumien mukaan";
    }
    return {};
}

Lista OlosuhteenArvot(const Database& kanta, const Olosuhde& olosuhde)
{
    switch (olosuhde.laji) {
    case Olosuhdelaji::Kellonaika:
        return Tunnit();
    case Olosuhdelaji::Viikonpaiva:
        return Viikonpaivat();
    case Olosuhdelaji::Kuukausi:
        return Kuukaudet();
    case Olosuhdelaji::Vuosi:
        return HaeVuodet(kanta);
    case Olosuhdelaji::KuunVaihe:
        return KuunVaiheet();
    case Olosuhdelaji::Oheistieto:
        return HaeLista(kanta, olosuhde.taulu);
    case Olosuhdelaji::Lukuarvo:
        return HaeSaaArvot(kanta, olosuhde.tyyppi);
    case Olosuhdelaji::Kaveri:
        return HaeKaveritJaYksin(kanta);
    }
    return {};
}
