/*
 * Keeps a Result together with a caption and a format for each column, and answers the view from
 * them. setResult() has to come before setColumnLook(), since it sizes both lists and wipes
 * earlier looks. setColumnLook() and setCell() signal what they change, so that the view asks for
 * it again.
 */
#include "platform/ResultModel.h"

void ResultModel::setResult(Result result)
{
    beginResetModel();
    m_result = std::move(result);
    // `result` has been moved from, so the names are read from m_result.
    m_captions = m_result.columns();
    m_formats = QList<Format>(m_result.columnCount());
    endResetModel();
}

void ResultModel::setColumnLook(int column, const QString& caption, Format format)
{
    m_captions[column] = caption;
    m_formats[column] = std::move(format);
    emit headerDataChanged(Qt::Horizontal, column, column);
    // Without rows the last index would be for row -1.
    if (!m_result.isEmpty())
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void ResultModel::setCell(int row, int column, const Value& value)
{
    m_result.set(row, column, value);
    emit dataChanged(index(row, column), index(row, column));
}

int ResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_result.rowCount();
}

int ResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_result.columnCount();
}

QVariant ResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        // Alignment is decided cell by cell, so a text among numbers still stands at the left.
        const bool isNumber = m_result.at(index.row(), index.column()).isNumber();
        return int((isNumber ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_captions.value(section);
    return {};
}

QString ResultModel::cellText(int row, int column) const
{
    const Value value = m_result.at(row, column);
    if (m_formats[column] && (value.isNumber() || value.type() == Value::Type::DateTime))
        return m_formats[column](value);
    // Dropping the CR first leaves one blank for a CR LF: "a\r\nb" is shown as "a b".
    return value.toText().remove('\r').replace('\n', ' '); // a row is one line high
}
