/*
 * Builds the main window's toolbar and reports each press through the one signal ButtonClick.
 * AlustaNappi files every action under its Nappi, and the other methods find it there to change
 * its state. AsetaCurTab sets the buttons up for a tab, after which EnabloiMuokkausButtonit can
 * narrow them by whether the list has rows.
 */
#include "core/CToolBar.h"

#include "platform/Twips.h"

CToolBar::CToolBar(Asetukset& asetukset, QWidget* parent) : QToolBar(parent), m_asetukset(asetukset)
{
    setObjectName("ToolBar");
    setMovable(false);
    // Keeps a right click from reaching the main window, whose standard menu could hide the
    // toolbar.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setIconSize(QSize(24, 24) * screenScale());

    AlustaNappi(Nappi::Uusi, "    Uusi    ", "Luo uusi tietokanta");
    AlustaNappi(Nappi::Avaa, "Avaa", "Avaa tietokanta");
    addSeparator();
    AlustaNappi(Nappi::Tulosta, "Tulosta", "Tulosta");
    addSeparator();
    // These three get no tooltip here, since theirs depends on the tab and comes from AsetaCurTab.
    AlustaNappi(Nappi::Lisaa, "Lisää");
    AlustaNappi(Nappi::Muokkaa, "Muokkaa");
    AlustaNappi(Nappi::Poista, "Poista");
    AlustaNappi(Nappi::Paivita, "Päivitä", "Päivitä tiedot");
    addSeparator();
    AlustaNappi(Nappi::Asetukset, "Asetukset", "Muokkaa asetuksia");
    addSeparator();
    AlustaNappi(Nappi::Ohje, "Ohje", "Ohje");
    addSeparator();
    AlustaNappi(Nappi::Sulje, "Sulje", "Sulje ohjelma");

    ShowCaptions(asetukset.NappienTekstit);
    // Has to follow the AlustaNappi calls, because Toiminto throws for a button that is not yet in
    // the map.
    AsetaCurTab(Valilehti::Reissut);
}

QIcon CToolBar::Kuvake(Nappi nappi)
{
    // In the order of Nappi.
    constexpr const char* kuvat[] = {"new",    "open",    "print",    "add",  "edit",
                                     "delete", "refresh", "settings", "help", "quit"};
    return QIcon(QString(":/icons/%1.svg").arg(kuvat[int(nappi)]));
}

void CToolBar::ShowCaptions(bool nakyvissa)
{
    m_asetukset.NappienTekstit = nakyvissa;
    setToolButtonStyle(nakyvissa ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

void CToolBar::AsetaCurTab(Valilehti valilehti)
{
    constexpr Nappi muokkausnapit[] = {Nappi::Lisaa, Nappi::Muokkaa, Nappi::Poista};
    // A row for each tab that lists records, and in it a tip for each of `muokkausnapit` in the
    // same order. The row is the tab's number less one, so those tabs must be numbered 1 to 3.
    constexpr const char* vihjeet[][3] = {
        {"Lisää uusi reissu", "Muokkaa valittuna olevan reissun tietoja", "Poista valittuna oleva reissu"},
        {"Lisää uusi viehe", "Muokkaa valittuna olevan vieheen tietoja", "Poista valittuna oleva viehe"},
        {"Lisää uusi", "Muokkaa valittuna olevaa nimeä", "Poista valittuna oleva tieto"},
    };

    m_valittuValilehti = valilehti;
    const bool listaaTietueita = valilehti <= Valilehti::Oheistiedot;
    for (int i = 0; i < std::ssize(muokkausnapit); ++i) {
        Toiminto(muokkausnapit[i])->setEnabled(listaaTietueita);
        if (listaaTietueita)
            Toiminto(muokkausnapit[i])->setToolTip(vihjeet[int(valilehti) - 1][i]);
    }
    // Undoes an earlier EnabloiMuokkausButtonit(false), so for an empty list that call must come
    // after this method.
    Toiminto(Nappi::Paivita)->setEnabled(true);
}

void CToolBar::EnabloiMuokkausButtonit(bool kaytossa)
{
    // Add is left alone, so that an empty list can still get its first record.
    for (const Nappi nappi : {Nappi::Muokkaa, Nappi::Poista, Nappi::Paivita})
        Toiminto(nappi)->setEnabled(kaytossa);
}

void CToolBar::AlustaNappi(Nappi nappi, const QString& teksti, const QString& vihje)
{
    QAction* toiminto = addAction(Kuvake(nappi), teksti, this, [this, nappi] { emit ButtonClick(nappi); });
    toiminto->setToolTip(vihje);
    m_napit[nappi] = toiminto;
}
