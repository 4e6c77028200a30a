/*
 * Lets an entry dialog add a lookup value through a nested dialog, and handles its closing. The
 * button that LisaaListakentta() makes leads to LisaaOheistietoListaan(), which runs the nested
 * dialog by LisaaOheistieto() and refills the list only if something was saved.
 */
#include "records/Syottolomake.h"

#include "core/Listat.h"
#include "platform/ComboBox.h"
#include "records/Syottokentat.h"
#include "records/lookup/frmOheistieto.h"

#include <QGridLayout>

void Syottolomake::done(int tulos)
{
    Lomake::done(tulos);
    // Left to itself, the window manager may leave no window active once the dialog has gone.
    if (QWidget* avaaja = parentWidget())
        avaaja->window()->activateWindow();
}

int Syottolomake::LisaaOheistieto(Taulu taulu)
{
    // Set by the signal while exec() runs; if several values are saved, the last ID stays.
    // Declared before the dialog, so it outlives the connection that writes to it.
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

ComboBox* Syottolomake::LisaaListakentta(QGridLayout& ruudukko, const Listakentta& kentta)
{
    auto* lista = control<ComboBox>(kentta.nimi, kentta.vihje);
    // `taulu` is copied, since the button may be pressed long after `kentta` is gone.
    const auto lisaa = [this, lista, taulu = kentta.taulu] { LisaaOheistietoListaan(*lista, taulu); };
    LisaaKenttarivi(ruudukko, KentanOtsikko(kentta.otsikko, kentta.otsikonVihje), lista,
                    Nappi(this, kentta.napinNimi, kentta.napinTeksti, kentta.napinVihje, lisaa));
    return lista;
}

QWidgetList Syottolomake::Kentat(const QStringList& nimet) const
{
    QWidgetList kentat;
    // A name that is not found gives a null in its place, which Rinnakkain() would lay out as a
    // stretch.
    for (const QString& nimi : nimet)
        kentat << findChild<QWidget*>(nimi);
    return kentat;
}

void Syottolomake::SuljeKysyen(bool muutettu, const std::function<void()>& tallenna)
{
    // Without changes this counts as No and closes at once. After Yes, `tallenna` itself must
    // close the dialog; any answer but Yes and No leaves it open.
    const Answer vastaus = muutettu ? KysyTallennetaanko() : Answer::No;
    if (vastaus == Answer::Yes)
        guarded(m_yhteiset.dialogit, tallenna);
    else if (vastaus == Answer::No)
        done(Rejected);
}
