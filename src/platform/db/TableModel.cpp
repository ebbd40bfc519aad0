/*
 * Presents an open Table to Qt views: each row is a table record, and each column is a visible
 * field, reached through columns_, which maps a model column to a field position. When the table's
 * rows or fields change, the model resets and rebuilds that mapping. The table's current-record
 * signal is passed on as currentRowChanged. A closed or vanished table yields no rows, and a
 * column with no field yields empty data and header.
 */
#include "platform/db/TableModel.h"

namespace db {

TableModel::TableModel(Table& table, QObject* parent) : QAbstractTableModel(parent), table_(&table) {
    rebuildColumns();
    connect(&table, &Table::rowsChanged, this, [this] {
        // The column list is rebuilt between begin and end of the reset, so views drop their
        // indexes before reading the new column count.
        beginResetModel();
        rebuildColumns();
        endResetModel();
    });
    connect(&table, &Table::fieldsChanged, this, [this] {
        beginResetModel();
        rebuildColumns();
        endResetModel();
    });
    connect(&table, &Table::currentChanged, this, &TableModel::currentRowChanged);
}

void TableModel::rebuildColumns() {
    columns_.clear();
    // A closed table leaves columns_ empty until a later rebuild.
    if (!table_ || !table_->isOpen()) return;
    for (int position = 0; position < table_->fieldCount(); ++position)
        if (table_->fieldAt(position).visible()) columns_.push_back(position);
}

int TableModel::rowCount(const QModelIndex& parent) const {
    // The model is flat: only the invisible root has rows.
    if (parent.isValid() || !table_ || !table_->isOpen()) return 0;
    return table_->recordCount();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(columns_.size());
}

Field* TableModel::fieldOfColumn(int column) const {
    // An out-of-range column or a vanished table yields nullptr, which data and headerData turn
    // into an empty QVariant.
    if (!table_ || column < 0 || column >= static_cast<int>(columns_.size())) return nullptr;
    return &table_->fieldAt(columns_[column]);
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    // The row check rejects an index left over from before the record count shrank.
    if (!index.isValid() || !table_ || !table_->isOpen() || index.row() >= table_->recordCount()) return {};
    Field* field = fieldOfColumn(index.column());
    if (!field) return {};
    // Text fields align left and every other type aligns right, both centred vertically.
    if (role == Qt::TextAlignmentRole)
        return field->dataType() == FieldType::Text ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                    : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    return field->displayTextAt(index.row());
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headers count from 1: section 0 is headed "1".
    if (orientation == Qt::Vertical) return section + 1;
    Field* field = fieldOfColumn(section);
    return field ? QVariant(field->fieldName()) : QVariant();
}

// -1 stands for no current row when the table is closed or gone.
int TableModel::currentRow() const { return table_ && table_->isOpen() ? table_->recNo() : -1; }

void TableModel::setCurrentRow(int row) {
    // A closed or vanished table ignores the move.
    if (table_ && table_->isOpen()) table_->moveTo(row);
}

}  // namespace db

#include "moc_TableModel.cpp"
