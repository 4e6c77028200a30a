/*
 * Runs the search that the criteria controls describe and shows its rows in the grid. A change of
 * the criteria leads to TeeHaku(), which copies them into m_ehdot, lets Hae() pick the search by
 * its kind and hands the rows to Nayta(). The copy matters afterwards: the report, the text colour
 * and the double click go by m_ehdot, the criteria of the rows on show, and not by the controls.
 */
#include "browser/search/HakuSivu.h"

#include "browser/Apurit.h"
#include "browser/search/Haku.h"
#include "browser/search/HaunRaportti.h"
#include "platform/Busy.h"

#include <QBoxLayout>

HakuSivu::HakuSivu(Yhteiset& yhteiset, QWidget* parent)
    : Sivu(yhteiset, parent),
      m_valinnat(new Hakuvalinnat(yhteiset)),
      m_ruudukko(new CGrid(yhteiset, CGrid::Laji::Haku))
{
    auto* asettelu = Tiivis(new QVBoxLayout(this));
    asettelu->addWidget(m_valinnat);
    asettelu->addWidget(m_ruudukko, 1);

    yhteiset.Kytke(m_valinnat, &Hakuvalinnat::Muuttuivat, this, &HakuSivu::TeeHaku);
    yhteiset.Kytke(m_ruudukko, &CGrid::Avattu, this, &HakuSivu::GHaku_DblClick);
}

void HakuSivu::Avaa()
{
    if (m_ruudukko->Rivit().isEmpty())
        Paivita();
}

void HakuSivu::Paivita()
{
    // The lists come first, because TeeHaku() reads the criteria from their current entries.
    m_valinnat->TaytaListat();
    TeeHaku();
}

std::optional<Raportti> HakuSivu::TeeRaportti()
{
    if (const QString este = RaportinEste(m_ruudukko->Rivit()); !este.isEmpty()) {
        m_yhteiset.dialogit.tell(este);
        return {};
    }
    return HaunRaportti(m_ehdot, m_ruudukko->Rivit());
}

void HakuSivu::HakucomboonTieto(Taulu taulu, int id)
{
    m_valinnat->ValitseAinoa(taulu, id);
    TeeHaku();
}

void HakuSivu::AsetaTekstinVari()
{
    // In the order of Hakutapa.
    constexpr Asetukset::Ruudukko esikuvat[] = {Asetukset::Tietueet, Asetukset::Vieheet, Asetukset::Reissut};
    m_ruudukko->AsetaTekstinVari(m_yhteiset.asetukset.TekstiVarit[esikuvat[int(m_ehdot.tapa)]]);
}

void HakuSivu::TeeHaku()
{
    m_ehdot = m_valinnat->Ehdot();
    try {
        const Hourglass tiimalasi;
        Nayta(Hae());
    } catch (const Error& virhe) {
        Nayta({}); // the old rows would pass for the answer to the new criteria
        // A failed listing goes on to the caller, while a failed ranking is told here with the
        // name of its table.
        if (m_ehdot.tapa == Hakutapa::KaikkiTiedot)
            throw;
        m_yhteiset.dialogit.tell(virhe.text(" - ") + '\n' +
                                 (m_ehdot.tapa == Hakutapa::Reissut
                                      ? "Virhe luotaessa Parhaat Reissut -taulua"
                                      : "Virhe luotaessa Parhaat vieheet -taulua"));
    }
}

Result HakuSivu::Hae() const
{
    Database& kanta = m_yhteiset.Tietokanta;
    if (m_ehdot.tapa == Hakutapa::Vieheet)
        return TeeVieheTilastot(kanta, m_yhteiset.asetukset, m_ehdot);
    if (m_ehdot.tapa == Hakutapa::Reissut)
        return TeeReissuTilasto(kanta, m_yhteiset.asetukset, m_ehdot);
    return HaeKaikkiTiedot(kanta, m_yhteiset.asetukset, m_ehdot);
}

void HakuSivu::Nayta(Result rivit)
{
    // The rows are counted here because std::move() below gives them away.
    m_yhteiset.paneeliTekstit.Aseta(Valilehti::Haku, 1, HaunTilateksti(m_ehdot, rivit.rowCount()));
    AsetaTekstinVari();
    m_ruudukko->AsetaHakutila({.reissut = m_ehdot.tapa == Hakutapa::Reissut,
                               .vieheet = m_ehdot.tapa == Hakutapa::Vieheet,
                               .painoina = m_ehdot.painoina,
                               .vapamaara = m_ehdot.kentat.contains(Hakukentta::Vapamaara)});
    m_ruudukko->Nayta(std::move(rivit));

    // The ranking counts as the header's first click, so that the user's click turns it round.
    if (m_ehdot.tapa == Hakutapa::Reissut) {
        m_ruudukko->UnohdaLajittelu();
        m_ruudukko->ColClick("Syonti");
    }
}

void HakuSivu::GHaku_DblClick()
{
    const auto rivi = m_ruudukko->Nykyinen();
    if (!rivi)
        return;
    // The first column is the key: HaeKaikkiTiedot() adds Avain before the fields. In a lure
    // ranking the number serves as the lure's ID, and the double click lists that lure's catches
    // in this same tab.
    const int avain = (*rivi)[0].toInt();
    if (m_ehdot.tapa == Hakutapa::Vieheet)
        HakucomboonTieto(Taulu::Vieheet, avain);
    else
        emit ReissuValittu(avain);
}
