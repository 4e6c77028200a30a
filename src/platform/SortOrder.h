#pragma once

#include <QCollator>
#include <optional>

/// The alphabet by which a database file sorts its texts, known by its language ID. Case plays no part.
class SortOrder {
public:
    static constexpr int English = 0x0409;
    static constexpr int Spanish = 0x040A;
    static constexpr int Finnish = 0x040B;

    explicit SortOrder(int languageId);

    int languageId() const { return m_languageId; }
    bool isKnown() const { return m_collator.has_value(); }

    /// Throws Error::UnknownSortOrder unless the order is known.
    void requireKnown() const;

    /// Below, at or above 0 as `a` comes before, with or after `b`. Throws as requireKnown() does.
    int compare(QStringView a, QStringView b) const;

private:
    int m_languageId;
    std::optional<QCollator> m_collator;
};
