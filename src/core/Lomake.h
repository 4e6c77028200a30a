#pragma once

#include "core/Sijoittelu.h"
#include "core/Yhteiset.h"
#include "platform/Controls.h"

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <map>

class QScrollArea;
class QVBoxLayout;

/// A dialog that is filled in from the keyboard: Enter can move from field to field, a field can check itself
/// when it is left, and the dialog opens where it was last closed. No button is the default unless it is made
/// so. Esc and the close box call reject(), which a dialog overrides to ask before it closes.
class Lomake : public QDialog {
    Q_OBJECT

public:
    void setVisible(bool nakyy) override;
    void done(int tulos) override;

protected:
    /// A field's own check: the messages that refuse its text, or none.
    using Tarkastus = std::function<QStringList()>;

    /// `nimi` is the object name, under which the placement is kept.
    Lomake(Yhteiset& yhteiset, const QString& nimi, QWidget* parent, Paikka paikka = Paikka::Sijainti);

    /// A push button whose click runs `kasittelija`, a member function of the dialog or any callable, while
    /// the dialog is open (whileOpen()).
    template <class Dialogi, class Kasittelija>
    static QPushButton* Nappi(Dialogi* dialogi, const QString& nimi, const QString& teksti,
                              const QString& vihje, Kasittelija kasittelija)
    {
        if constexpr (std::is_member_function_pointer_v<Kasittelija>) {
            return Nappi(dialogi, nimi, teksti, vihje, std::bind_front(kasittelija, dialogi));
        } else {
            auto* nappi = control<QPushButton>(nimi, vihje, teksti);
            dialogi->m_yhteiset.Kytke(nappi, &QPushButton::clicked, dialogi, whileOpen(dialogi, kasittelija));
            return nappi;
        }
    }

    /// Leaves the title bar without a close box.
    void PoistaSulkunappi();

    static void AsetaSarkainjarjestys(const QWidgetList& kentat);

    /// Ends the dialog's layout, a column of its parts from the top down, with its strip of buttons. Should
    /// the dialog be too tall for its screen, the strip stays in sight below the fields that scroll.
    void NapitAlle(QLayout* napit);

    /// In these fields Enter moves the focus on as Tab does.
    void EnterSiirtaa(const QWidgetList& kentat);

    /// Runs `tarkastus` whenever the user moves from the field to another control of the dialog, or presses a
    /// button from it in any way. A refusal keeps the focus in the field, and the button unpressed; but with
    /// a `raja`, every `raja`th refusal lets it go in silence.
    void TarkastaPoistuessa(QWidget* kentta, Tarkastus tarkastus, int raja = 0);

    /// Shows the messages in turn, and puts the focus on the field.
    void Huomauta(const QStringList& viestit, QWidget* kentta);

    /// Yes, No or Cancel.
    Answer KysyTallennetaanko();

    bool focusNextPrevChild(bool eteenpain) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* nappain) override;

    Yhteiset& m_yhteiset;

private:
    struct Vahti {
        Tarkastus tarkastus;
        int raja;
        int ViestiLaskuri = 0;
    };

    bool SaakoPoistua(QWidget* kentta);
    bool TarkastaJatetty();

    /// A dialog taller than its screen, as with large fonts on a small screen, shows its fields in a scrolled
    /// area, and its buttons below it, so that every field and button can still be reached.
    void VieritaJosEiMahdu();
    void MitoitaVieritys();
    void NaytaKokonaan(const QWidget& kentta);
    int Vierityspalkki() const;

    /// The height that the screen has room for, below a title bar.
    int Korkeintaan() const;

    Paikka m_paikka;
    QLayout* m_napit = nullptr;
    QScrollArea* m_vieritys = nullptr; ///< the scrolled fields, once the dialog has been too tall
    QVBoxLayout* m_alaosa = nullptr;   ///< the buttons below them
    std::map<QWidget*, Vahti> m_vahdit;
    QWidget* m_jatetty = nullptr; ///< the field that a click has just left, until its check has run
};
