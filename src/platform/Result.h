#pragma once

#include "platform/Value.h"

#include <QHash>
#include <QStringList>

class Result;
class SortOrder;

/// One row of a Result, which must outlive it.
class Row {
public:
    Row(const Result& result, int index) : m_result(&result), m_index(index) {}

    int index() const { return m_index; }
    Value operator[](int column) const;

    /// Throws when the result has no such column.
    Value operator[](const QString& column) const;

    Values values() const;

private:
    friend class RowIterator;
    const Result* m_result;
    int m_index;
};

/// Lets a Result be walked with a range-based for.
class RowIterator {
public:
    explicit RowIterator(Row row) : m_row(row) {}

    Row operator*() const { return m_row; }
    void operator++() { ++m_row.m_index; }
    bool operator==(const RowIterator& other) const { return m_row.m_index == other.m_row.m_index; }

private:
    Row m_row;
};

/// The named columns and typed cells of a query or a computation. It is a value: it holds nothing of the
/// database open, and a copy costs nothing until it is changed. A cell takes nine bytes, and a text that
/// repeats is held once.
class Result {
public:
    struct SortKey {
        int column;
        Qt::SortOrder direction;
    };

    Result() = default;
    explicit Result(QStringList columns);

    const QStringList& columns() const { return m_names; }
    int columnCount() const { return int(m_names.size()); }
    int rowCount() const { return m_rowCount; }
    bool isEmpty() const { return m_rowCount == 0; }

    /// The position of the first column of that name in any case, or -1.
    int column(const QString& name) const;

    Value at(int row, int column) const;
    Row operator[](int row) const { return {*this, row}; }
    RowIterator begin() const { return RowIterator({*this, 0}); }
    RowIterator end() const { return RowIterator({*this, m_rowCount}); }

    /// The first row that holds `value` in the column, or -1.
    int find(const QString& column, const Value& value) const;

    /// Adds a row; `row` has a value for each column.
    void append(const Values& row);
    void set(int row, int column, const Value& value);
    void removeColumn(int column);

    /// Ascending, Null comes first, numbers and date-times go by value and texts by `order`. Rows that tie
    /// keep their order.
    void sort(const QList<SortKey>& keys, const SortOrder& order);

private:
    /// A text's or blob's payload is its place in m_pool; other payloads are the value's own bits.
    struct Cells {
        QList<Value::Type> types;
        QList<qint64> payloads;
    };

    qint64 payloadOf(const Value& value);
    std::vector<double> sortValues(int column, const SortOrder& order) const;

    QStringList m_names;
    QList<Cells> m_columns;
    QList<Value> m_pool;
    QHash<QString, qint64> m_pooledTexts;
    int m_rowCount = 0;
};
