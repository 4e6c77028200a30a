/*
 * Compares texts by the rules of one of three languages, ignoring case. The constructor makes a
 * collator only for a listed id, so compare() calls requireKnown() before using it; other ids
 * throw there, not on construction.
 */
#include "platform/SortOrder.h"

#include "platform/Error.h"

SortOrder::SortOrder(int languageId) : m_languageId(languageId)
{
    constexpr std::pair<int, QLocale::Language> languages[] = {
        {English, QLocale::English},
        {Spanish, QLocale::Spanish},
        {Finnish, QLocale::Finnish},
    };
    for (const auto& [id, language] : languages) {
        if (id == languageId)
            m_collator.emplace(QLocale(language)).setCaseSensitivity(Qt::CaseInsensitive);
    }
}

void SortOrder::requireKnown() const
{
    if (!isKnown())
        throw Error(Error::UnknownSortOrder);
}

int SortOrder::compare(QStringView a, QStringView b) const
{
    requireKnown();
    return m_collator->compare(a, b);
}
