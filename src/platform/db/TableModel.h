#pragma once
// The rows of a Table for a QTableView: the filtered rows, the visible fields
// in field order with their display formats, headed by the field names. The
// model follows the table: it resets when rows or fields change (once on
// resume while the table's updates are suspended) and reports the table's
// current row, which a view can select and a click can move.
#include "platform/db/Table.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <vector>

namespace db {

class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableModel(Table& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The field shown in a model column.
    Field* fieldOfColumn(int column) const;
    int currentRow() const;
    // Makes a model row the table's current row (a click in the grid).
    void setCurrentRow(int row);

signals:
    void currentRowChanged(int row);

private:
    void rebuildColumns();

    QPointer<Table> table_;
    std::vector<int> columns_;  // field positions shown, in order
};

}  // namespace db
