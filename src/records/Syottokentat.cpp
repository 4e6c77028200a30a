#include "records/Syottokentat.h"

#include "core/ModString.h"
#include "core/Syotevahdit.h"
#include "core/Taulut.h"
#include "platform/Controls.h"
#include "platform/MaskedEdit.h"
#include "platform/NotesEdit.h"

#include <algorithm>
#include <cmath>

QLabel* KentanOtsikko(const QString& teksti, const QString& vihje)
{
    return bold(plainLabel(teksti, vihje));
}

void NaytaNimi(QLineEdit& kentta, const QString& nimi)
{
    kentta.setMaxLength(std::max(NimenPituus, int(nimi.size())));
    kentta.setText(nimi);
}

void NaytaLuku(MaskedEdit& kentta, std::optional<double> luku)
{
    kentta.setValue(luku ? TasaaLukuOikealle(std::llround(*luku), kentta.maxLength()) : QString());
}

std::optional<double> KentanLuku(const MaskedEdit& kentta)
{
    return kentta.isBlank() ? std::nullopt : std::optional(kentta.number());
}

NotesEdit* LuoMuutaKentta(const QString& vihje)
{
    auto* kentta = control<NotesEdit>("txtMuuta", vihje, MuutaPituus);
    kentta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EstaLainausmerkit(*kentta);
    return kentta;
}
