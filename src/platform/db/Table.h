#pragma once
// A table of an alias's database, as the forms use it: opened by alias and
// name, read row by row in stored order through a filter of its own language,
// searched, and written one field of one row at a time.
//
// The rows are read into memory when the table opens and written through on
// post. Changes that other connections (other programs) made are read again
// at the next open(), first(), filter change, locate() or refresh().
// The Field objects belong to the open table: close() ends them.
// Every failure raises DatabaseError.
#include "platform/db/Field.h"
#include "platform/db/FilterExpression.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {

namespace sqlite {
class Connection;
}
class ProgramPresence;

class Table : public QObject {
    Q_OBJECT
public:
    explicit Table(QObject* parent = nullptr);
    ~Table() override;

    // The alias ("SHAPE"); or an existing database file, or a folder holding
    // one (shapes.sqlite), as tests use it.
    void setDatabaseName(const QString& name);
    // "Index.db", "W" or "w.db": the table's base name, letter case ignored.
    const QString& tableName() const { return tableName_; }
    void setTableName(const QString& name);

    // The table's opens count among the programs that use its database
    // (ProgramPresence): the first open in a process that finds no other
    // program there clears the screening marks one left behind. Off by
    // default; it takes effect at the next open().
    void setProgramPresence(bool on) { programPresence_ = on; }

    void open();
    void close();  // writes what is pending first
    bool isOpen() const { return connection_ != nullptr; }
    // The database file of the open table.
    QString databaseFile() const;
    // Why the open table's database cannot be written (see WriteCheck.h);
    // empty when it can.
    QString writeRefusal() const;

    // Rows as currently filtered.
    int recordCount() const;
    int recNo() const { return current_; }  // 0-based place in the filtered rows, -1 when none
    void first();
    void next();
    bool eof() const { return eof_; }
    bool isEmpty() const { return recordCount() == 0; }
    // Makes the row at a 0-based place of the filtered rows current (a grid click).
    void moveTo(int position);
    // The value of a column (Field::columnIndex) in the row at a 0-based place of
    // the filtered rows, without moving the current row.
    QVariant valueAt(int position, int column) const;
    // Reads the file again when another connection changed it; the current row stays.
    void refresh();

    // Finds the first filtered row whose field equals value (or, with
    // LocateMatch::Prefix, begins with it), letter case ignored; true makes it
    // the current row, false leaves the current row where it was.
    enum class LocateMatch { Whole, Prefix };
    bool locate(const QString& fieldName, const QVariant& value, LocateMatch match = LocateMatch::Whole);

    const QString& filter() const { return filterText_; }
    void setFilter(const QString& expression);  // moves to the first row
    bool filtered() const { return filtered_; }
    void setFiltered(bool on);  // moves to the first row

    int fieldCount() const { return static_cast<int>(order_.size()); }
    Field& fieldAt(int position) const;             // in field order
    Field& fieldByName(const QString& name) const;  // raises when missing
    Field* findField(const QString& name) const;    // nullptr when missing

    // Writing one row: edit, set fields, post (or cancel).
    void edit();
    void post();
    void cancel();
    bool editing() const { return editing_; }

    // While updates are suspended, views are not told of changes and posted
    // rows are written together, in one transaction, on resume.
    void disableControls();
    void enableControls();

signals:
    void rowsChanged();    // filtered rows or their values changed
    void fieldsChanged();  // visibility, format or order of fields changed
    void currentChanged(int position);

private:
    friend class Field;
    struct Cell;
    struct Row;

    void requireOpen(const char* what) const;
    void loadRows();
    void reloadIfChangedElsewhere();
    void rebuildView();
    void bindFilter();
    bool passes(const Row& row) const;
    const Row* currentRow() const;
    QVariant cellValue(int column) const;
    void stage(int column, const QVariant& value);
    void writePending();
    void notifyRows();
    void notifyFields();
    void notifyCurrent();
    void moveField(int column, int position);

    struct BoundComparison {
        int column;
        FilterComparison comparison;
    };

    QString databaseName_;
    QString tableName_;
    QString storedName_;  // the table's name in the file
    std::unique_ptr<sqlite::Connection> connection_;
    bool programPresence_ = false;
    std::unique_ptr<ProgramPresence> presence_;   // while open, when programPresence_
    std::vector<std::unique_ptr<Field>> fields_;  // by column
    std::vector<int> order_;                      // column per field position
    std::vector<Row> rows_;
    std::vector<int> view_;  // rows_ indices that pass
    int current_ = -1;
    bool eof_ = true;
    QString filterText_;
    FilterNode filterTree_;
    std::vector<BoundComparison> bound_;
    bool filtered_ = false;
    bool editing_ = false;
    std::vector<QVariant> editBuffer_;
    std::vector<bool> editTouched_;
    // Cells posted but not yet written: (row index, column), each once; the
    // value written is the row's value in memory at that moment.
    std::vector<std::pair<int, int>> pending_;
    std::vector<quint8> pendingMark_;  // row * column count + column
    int disabled_ = 0;
    bool rowsDirty_ = false;
    bool fieldsDirty_ = false;
    qint64 dataVersion_ = 0;
};

}  // namespace db
