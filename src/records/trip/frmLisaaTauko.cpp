/*
 * Edits one break as typed dates and times and writes it to the trip's working table. Alku() must
 * run before the dialog is used, because it sets the trip and the break ID that CmdLisaa_Click()
 * relies on. The fields are checked singly as the user leaves them, and together when the break is
 * added.
 */
#include "records/trip/frmLisaaTauko.h"

#include "core/ModDateTime.h"
#include "records/Syottokentat.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

frmLisaaTauko::frmLisaaTauko(Yhteiset& yhteiset, Tyotaulut& tyotaulut, QWidget* parent)
    : Lomake(yhteiset, "frmLisaaTauko", parent), m_tyotaulut(tyotaulut)
{
    setWindowTitle("Tauko");
    Asettele();
    AsetaTarkastukset();
    EnterSiirtaa(m_ajat.Kaikki());
}

void frmLisaaTauko::Alku(const TauonReissu& reissu, const TmpTauko& tauko)
{
    m_reissu = reissu;
    m_taukoID = tauko.id;
    AsetaOtsikko(*this, *m_kehys, AikavaliTekstiksi(reissu.aika.alku, reissu.aika.loppu));
    // A new break starts with the trip's dates but without its times: a trip from 1 June 20:00 to
    // 2 June 04:00 fills in 1 June and 2 June.
    if (tauko.id != 0)
        m_ajat.Nayta(Aikasyote::Jaksosta(tauko.aika));
    else
        m_ajat.Nayta(
            {.aloitusPvm = PvmTekstiksi(reissu.aika.alku), .lopetusPvm = PvmTekstiksi(reissu.aika.loppu)});
    m_ajat.aloitusPvm->setFocus();
}

void frmLisaaTauko::Asettele()
{
    m_ajat.aloitusAika->setToolTip("Aika jolloin on lähdettu tauolle, muoto hh:mm");
    m_ajat.lopetusAika->setToolTip("AIka jolloin on palattu tauolta, muoto hh:mm");
    m_kehys = new QGroupBox;
    auto* ruudukko = new QGridLayout(m_kehys);
    m_ajat.Asettele(*ruudukko, KentanOtsikko("Alkuaika:", "Aika jolloin on lähdettu tauolle"),
                    KentanOtsikko("Loppuaika:", "AIka jolloin on palattu tauolta"));
    ruudukko->setColumnStretch(3, 1); // a wide title leaves its room beside the boxes

    QLayout* napit = Nappirivi({
        bold(Nappi(this, "CmdLisaa", "&Lisää", "Lisää tauko reissun tietoihin",
                   &frmLisaaTauko::CmdLisaa_Click)),
        bold(Nappi(this, "CmdSulje", "&Sulje", "Sulje lomake", &frmLisaaTauko::reject)),
    });

    auto* sivu = new QVBoxLayout(this);
    sivu->addWidget(m_kehys);
    NapitAlle(napit);
}

void frmLisaaTauko::AsetaTarkastukset()
{
    constexpr int raja = 3;
    // The field is read when the check runs, not here. An empty date skips TaydennaTauonVuosi()
    // and is passed on as it is.
    const auto aloitusPvm = [this] {
        const QString pvm = m_ajat.aloitusPvm->value();
        return m_ajat.TarkastaAloitusPvm(pvm == TyhjaPvm ? pvm : TaydennaTauonVuosi(pvm, now()));
    };
    const auto lopetusPvm = [this] {
        return m_ajat.TarkastaLopetusPvm(TaydennaTauonVuosi(m_ajat.lopetusPvm->value(), now()));
    };
    TarkastaPoistuessa(m_ajat.aloitusPvm, aloitusPvm, raja);
    TarkastaPoistuessa(m_ajat.lopetusPvm, lopetusPvm, raja);
    // The inner lambda copies the pointer, since it runs after the loop variable is gone.
    for (MaskedEdit* aika : {m_ajat.aloitusAika, m_ajat.lopetusAika})
        TarkastaPoistuessa(
            aika, [aika] { return Aikakentat::TarkastaAika(aika); }, raja);
}

void frmLisaaTauko::CmdLisaa_Click()
{
    QList<TmpTauko> muut = m_tyotaulut.HaeTauot();
    // A break being changed must not be compared with its own stored span. With ID 2 open, breaks
    // 1 and 3 remain; a new break has ID 0, which no row in the table carries, so the whole list
    // remains.
    muut.removeIf([this](const TmpTauko& tauko) { return tauko.id == m_taukoID; });

    // Read once, so that the span that is saved is the one that was checked.
    const Aikasyote syote = m_ajat.Lue();
    if (const QStringList viestit = TarkastaTauko(m_yhteiset.Tietokanta, syote, m_reissu, muut);
        !viestit.isEmpty()) {
        Huomauta(viestit, m_ajat.aloitusAika);
        m_ajat.aloitusAika->selectAll();
    } else if (m_tyotaulut.LisaaTmpTauko({m_taukoID, syote.Jakso()})) {
        accept();
    } else {
        // Reached when the table took no row, as when the break being changed is no longer there.
        // The dialog stays open.
        m_yhteiset.dialogit.tell("Nyt on jotain TODELLA pahasti pielessä tuolla tietokannan syövereissä!");
    }
}
