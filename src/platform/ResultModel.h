#pragma once

#include "platform/Result.h"

#include <QAbstractTableModel>
#include <functional>

/// Shows a Result in a table view. A cell is formatted only when the view asks for it.
class ResultModel : public QAbstractTableModel {
public:
    /// The text of a number or date-time; other cells are shown as they are. It must not throw.
    using Format = std::function<QString(const Value&)>;

    using QAbstractTableModel::QAbstractTableModel;

    const Result& result() const { return m_result; }

    /// Shows `result` with its columns' names as their captions, and without formats.
    void setResult(Result result);

    void setColumnLook(int column, const QString& caption, Format format = {});
    void setCell(int row, int column, const Value& value);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString cellText(int row, int column) const;

    Result m_result;
    QStringList m_captions;
    QList<Format> m_formats;
};
