#pragma once
// One column of an open table: its name and type, how the grid shows it, and
// the value it holds in the table's current row.
#include <QString>
#include <QVariant>

namespace db {

class Table;

enum class FieldType { Integer, Float, Text };

class Field {
public:
    Field(Table& table, int column, const QString& name, FieldType type);

    const QString& fieldName() const { return name_; }
    FieldType dataType() const { return type_; }
    // The column's place in the stored table (fixed), and in the field order.
    int columnIndex() const { return column_; }
    int index() const;
    void setIndex(int position);  // moves the field; the others keep their order

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    const QString& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);

    // The value in the current row. With no current row, or a NULL value:
    // empty text, 0. A text that is no number raises DatabaseError for
    // asInteger/asFloat.
    QVariant value() const;
    bool isNull() const;
    QString asString() const;
    qint64 asInteger() const;
    double asFloat() const;
    // The text the grid shows: the display format applied to numbers.
    QString displayText() const;
    // The same for the row at a 0-based place of the filtered rows.
    QString displayTextAt(int position) const;

    // Writes into the row being edited (Table::edit, then Table::post).
    void setAsInteger(qint64 value);
    void setValue(const QVariant& value);

private:
    QString displayTextOf(const QVariant& value) const;

    Table& table_;
    int column_;
    QString name_;
    FieldType type_;
    bool visible_ = true;
    QString displayFormat_;
};

}  // namespace db
