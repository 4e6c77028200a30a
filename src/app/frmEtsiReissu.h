#pragma once

#include "core/Lomake.h"

class MaskedEdit;

/// Asks for the date of the trip to show.
class frmEtsiReissu : public Lomake {
public:
    frmEtsiReissu(Yhteiset& yhteiset, QWidget* parent);

    /// Runs the dialog. Gives nothing if it is cancelled, or if the date is refused with a message.
    std::optional<DateTime> KysyPvm();

protected:
    /// The close box gives up the search without keeping where the dialog was moved.
    void closeEvent(QCloseEvent* sulku) override;

private:
    MaskedEdit* m_pvm;
};
