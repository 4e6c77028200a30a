#pragma once

#include "core/Lomake.h"
#include "records/picture/Valokuvat.h"

class Kuvanauha;
class Kuvaruutu;
class NotesEdit;
class QHBoxLayout;

/// The window that shows one picture of trip `avain` large, with its description. It is opened in three ways,
/// each of which returns when the window has closed. Esc closes it only where it has nothing to store: there
/// it presses the closing button, and elsewhere it does nothing, so that a stray key loses nothing typed. The
/// close box closes it in every case, storing nothing.
class frmKuvat : public Lomake {
    Q_OBJECT

public:
    /// Asks for a picture file, and offers to store it.
    static void LisaaKuva(Yhteiset& yhteiset, int avain, QWidget* parent);

    /// Lets a stored picture be described anew or deleted.
    static void MuokkaaKuvaa(Yhteiset& yhteiset, int avain, qint64 id, QWidget* parent);

    /// Shows all the trip's pictures, for looking only.
    static void LataaKuvat(Yhteiset& yhteiset, int avain, QWidget* parent);

    void setVisible(bool nakyy) override;

protected:
    void resizeEvent(QResizeEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* nappain) override;

private:
    frmKuvat(Yhteiset& yhteiset, int avain, QWidget* parent);

    void LisaaMuokkausnapit();
    void LisaaPikkukuvat();
    void AsetaNapit(bool tallennettavaa);

    QString KysyTiedosto();
    int KuvanSivu() const;
    std::optional<Valokuva> NaytaKuva(qint64 id);
    void TallennaValokuva();

    void cmd1_Click();
    void cmd2_Click();
    void Img_Click(qint64 id);

    Valokuvat m_valokuvat;
    QString m_tiedosto;  ///< the file being added
    qint64 m_kuvaID = 0; ///< the stored picture that is shown
    bool m_tallennettavaa = false;

    Kuvaruutu* m_kuva;
    NotesEdit* m_kuvaus;
    QHBoxLayout* m_alaosa;
    QPushButton* m_cmd1 = nullptr;
    Kuvanauha* m_pikkukuvat = nullptr;
};
