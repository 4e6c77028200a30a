#pragma once

// Small helps that the browser's tabs share.

#include "platform/Dialogs.h"
#include "platform/Twips.h"

/// Asks with OK and Cancel, and tells whether the answer was OK.
inline bool Vahvista(Dialogs& dialogit, const QString& kysymys, const QString& otsikko = {})
{
    return dialogit.ask({kysymys, Buttons::OkCancel, otsikko}) == Answer::Ok;
}

/// Gives a layout the narrow margins and gaps that leave the most room for the grids.
template <class Asettelu>
Asettelu* Tiivis(Asettelu* asettelu)
{
    const int vali = toPixels(60);
    asettelu->setContentsMargins(vali, vali, vali, vali);
    asettelu->setSpacing(vali);
    return asettelu;
}
