/*
 * Stores a table column by column as two parallel lists, a type and a 64-bit payload for each
 * cell. payloadOf() packs a Value on its way in and at() unpacks it by the type beside it, so the
 * two functions must change together. Texts and blobs live in m_pool, which only grows, and
 * m_pooledTexts finds the place of a text there. A Row holds just a pointer and an index, and
 * reads through at(). sort() first works out an order of row numbers and moves the cells last.
 */
#include "platform/Result.h"

#include "platform/Error.h"
#include "platform/SortOrder.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <sqlite3.h>

using Type = Value::Type;

namespace {

int requireColumn(const Result& result, const QString& name)
{
    const int column = result.column(name);
    if (column < 0)
        throw Error(SQLITE_ERROR, "Saraketta '" + name + "' ei löydy.");
    return column;
}

// `rows` holds at each new place the old place of its cell: {2, 0, 1} turns a, b, c into c, a, b.
template <class T>
QList<T> reordered(const QList<T>& cells, const std::vector<int>& rows)
{
    QList<T> result(cells.size());
    std::ranges::transform(rows, result.data(), [&](int row) { return cells[row]; });
    return result;
}

} // namespace

Value Row::operator[](int column) const
{
    return m_result->at(m_index, column);
}

Value Row::operator[](const QString& column) const
{
    return m_result->at(m_index, requireColumn(*m_result, column));
}

Values Row::values() const
{
    Values values;
    values.reserve(m_result->columnCount());
    for (int column = 0; column < m_result->columnCount(); ++column)
        values.push_back((*this)[column]);
    return values;
}

// `columns` has been moved from when the cells are made, so their count comes from m_names, which
// is declared first and therefore filled first.
Result::Result(QStringList columns) : m_names(std::move(columns)), m_columns(m_names.size()) {}

int Result::column(const QString& name) const
{
    for (int column = 0; column < columnCount(); ++column) {
        if (m_names[column].compare(name, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

Value Result::at(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= columnCount())
        throw Error(SQLITE_RANGE, "Riviä tai saraketta ei ole.");

    const qint64 payload = m_columns[column].payloads[row];
    switch (m_columns[column].types[row]) {
    case Type::Integer:
        return payload;
    case Type::Real:
        return std::bit_cast<double>(payload);
    case Type::DateTime:
        return DateTime(std::chrono::seconds(payload));
    case Type::Text:
    case Type::Blob:
        return m_pool[payload];
    case Type::Null:
        break;
    }
    return {};
}

int Result::find(const QString& column, const Value& value) const
{
    // Without rows the name is not looked up, so an unknown column throws only when there is
    // something to search.
    if (isEmpty())
        return -1;
    const int position = requireColumn(*this, column);
    for (int row = 0; row < m_rowCount; ++row) {
        if (at(row, position) == value)
            return row;
    }
    return -1;
}

void Result::append(const Values& row)
{
    Q_ASSERT(std::ssize(row) == columnCount());
    auto value = row.begin();
    for (Cells& cells : m_columns) {
        cells.types.append(value->type());
        cells.payloads.append(payloadOf(*value++));
    }
    ++m_rowCount;
}

void Result::set(int row, int column, const Value& value)
{
    // The row and column must exist. A replaced text stays in m_pool, since other cells may point
    // to its place.
    m_columns[column].types[row] = value.type();
    m_columns[column].payloads[row] = payloadOf(value);
}

void Result::removeColumn(int column)
{
    // Later columns move one place to the left, so column positions found earlier may no longer
    // hold.
    m_names.removeAt(column);
    m_columns.removeAt(column);
}

void Result::sort(const QList<SortKey>& keys, const SortOrder& order)
{
    std::vector<int> rows(m_rowCount);
    std::iota(rows.begin(), rows.end(), 0);

    // Stable sorts from the last key to the first leave the first key deciding.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        // These values go by the original row numbers, as `rows` does, because no cell moves until
        // every key is done. If comparing texts throws, the cells are therefore still in their old
        // order.
        const std::vector<double> values = sortValues(key->column, order);
        // Negating the values, unlike reversing the list, lets ties keep their order. Descending,
        // the cells 3, Null, 5 become -3, infinity, -5, so the rows come out as 2, 0, 1 with Null
        // last.
        const double sign = key->direction == Qt::AscendingOrder ? 1 : -1;
        std::vector<std::pair<double, int>> ranked(m_rowCount);
        std::ranges::transform(rows, ranked.begin(),
                               [&](int row) { return std::pair(sign * values[row], row); });
        std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first < b.first; });
        std::ranges::transform(ranked, rows.begin(), &std::pair<double, int>::second);
    }

    for (Cells& cells : m_columns)
        cells = {reordered(cells.types, rows), reordered(cells.payloads, rows)};
}

qint64 Result::payloadOf(const Value& value)
{
    switch (value.type()) {
    case Type::Integer:
        return value.toInt64();
    case Type::Real:
        return std::bit_cast<qint64>(value.toDouble());
    case Type::DateTime:
        return value.toDateTime().time_since_epoch().count();
    case Type::Text: {
        const QString text = value.toText();
        if (const auto pooled = m_pooledTexts.constFind(text); pooled != m_pooledTexts.cend())
            return *pooled;
        // The size before the append below is the place that the text is about to get.
        m_pooledTexts.insert(text, m_pool.size());
        [[fallthrough]];
    }
    // Blobs are not looked up, so equal ones each take a place of their own.
    case Type::Blob:
        m_pool.append(value);
        return m_pool.size() - 1;
    case Type::Null:
        break;
    }
    return 0;
}

/// A number for each row that sorts as its cell does. Collating is slow, so each text is ranked only once.
std::vector<double> Result::sortValues(int column, const SortOrder& order) const
{
    const Cells& cells = m_columns[column];

    std::vector<double> ranks(m_pool.size(), -1);
    std::vector<std::pair<QString, qint64>> texts;
    for (int row = 0; row < m_rowCount; ++row) {
        const qint64 place = cells.payloads[row];
        // Only texts are ranked, and the payload of a number is no place in m_pool, so the type
        // has to be tested first. A rank of -1 marks a text not met yet; the exchange makes it 0,
        // which lists the text just once.
        if (cells.types[row] == Type::Text && std::exchange(ranks[place], 0) < 0)
            texts.emplace_back(m_pool[place].toText(), place);
    }
    const auto before = [&](const auto& a, const auto& b) { return order.compare(a.first, b.first) < 0; };
    std::ranges::stable_sort(texts, before);
    // The rank grows only where the order tells neighbours apart, so texts that compare equal tie:
    // "ab", "AB", "b" get 0, 0, 1 when case is ignored.
    for (size_t i = 1; i < texts.size(); ++i)
        ranks[texts[i].second] = ranks[texts[i - 1].second] + before(texts[i - 1], texts[i]);

    // Null has no branch below and keeps minus infinity, and so does a blob.
    std::vector<double> values(m_rowCount, -std::numeric_limits<double>::infinity());
    for (int row = 0; row < m_rowCount; ++row) {
        const qint64 payload = cells.payloads[row];
        if (cells.types[row] == Type::Integer || cells.types[row] == Type::DateTime)
            values[row] = double(payload);
        else if (cells.types[row] == Type::Real)
            values[row] = std::bit_cast<double>(payload);
        else if (cells.types[row] == Type::Text)
            values[row] = ranks[payload];
    }
    return values;
}
