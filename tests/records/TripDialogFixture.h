#pragma once

#include "records/trip/FrmReissunSyotto.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

/// A trip dialog over a logbook that has one trip, 05.06.2000 from 18:00 to 23:00.
class TripDialogFixture : public LogbookTest {
protected:
    TripDialogFixture()
    {
        QObject::connect(&dialog, &FrmReissunSyotto::Tallennettu, [this](int key) { savedKeys << key; });
    }

    void open(const CReissut& record)
    {
        dialog.Alku(record);
        showActive(dialog);
    }

    void openNew() { open(CReissut::Uusi(db)); }
    void openStored() { open(CReissut::Lue(db, trip)); }

    void push(const QString& button) { child<QPushButton>(dialog, button).click(); }
    void fill(const QString& box, const QString& text) { child<MaskedEdit>(dialog, box).setValue(text); }
    QString textOf(const QString& box) const { return child<MaskedEdit>(dialog, box).value(); }

    /// Types all that a trip needs, from the first field on.
    void typeTrip() { type("07062000\n1000\n\n1200\nK\nP\n"); }

    const int trip = addTrip("05.06.2000 18:00", "05.06.2000 23:00");
    FrmReissunSyotto dialog{shared, nullptr};
    QList<int> savedKeys;
};
