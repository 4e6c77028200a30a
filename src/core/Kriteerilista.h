#pragma once

#include "core/Listat.h"
#include "core/Yhteiset.h"
#include "platform/ComboBox.h"

/// A drop-down list that narrows a search or a statistic. It begins with "Kaikki", is bold while it narrows,
/// and reads its entries again whenever it opens. The entry in force is always the one shown; its ID is
/// currentId(), which is 0 for "Kaikki".
class Kriteerilista : public ComboBox {
    Q_OBJECT

public:
    Kriteerilista(Yhteiset& yhteiset, std::function<Lista()> haeRivit);

    /// Reads the entries again and selects `id`, or "Kaikki" when it is not listed.
    void Tayta(int id);

    /// Reads the entries again, keeping the one in force if it is still there.
    void Tayta() { Tayta(currentId()); }

signals:
    /// The user chose an entry, or opening the list showed that the entry in force is gone.
    void Valittu();

private:
    void KorostaValinta();

    std::function<Lista()> m_haeRivit;
};
