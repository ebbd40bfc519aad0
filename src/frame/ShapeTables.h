#pragma once
// Access to the shape tables of the section database that every form showing
// them shares: the index table with a row per shape table, the open shape
// table with its format table's column visibility and display formats, the
// format table's units and ranges, the reset of the "Filter" column, and the
// geometry of the current row.
#include "frame/ColumnMap.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class QWidget;
class TRangeScroll;

namespace db {
class Table;
class TableModel;
}  // namespace db

namespace frame {

// A shape table's row of the index table.
struct IndexRow {
    bool found = false;
    QString format;  // format-table name
    QString shape;   // data-table name
    QString code;
    QString type;
    QString name;  // the raw title
    ColumnMap columns;
};

class ShapeTables {
public:
    // Creates the three tables on the database alias "SHAPE", owned by `owner`.
    explicit ShapeTables(QObject* owner);
    ~ShapeTables();
    ShapeTables(const ShapeTables&) = delete;
    ShapeTables& operator=(const ShapeTables&) = delete;

    db::Table* IndexTable = nullptr;
    db::Table* FormatTable = nullptr;
    db::Table* ShapeTable = nullptr;

    // Opens the index table and adds to `list`, in index order, the title of
    // every shape table `listed` accepts (all when unset). Returns the first
    // index row's title, or an empty one when that row is not listed; when the
    // index cannot be read, says "Cannot locate index table INDEX.DB" with the
    // file and the reason, and returns nothing.
    using TableFilter = std::function<bool(const QString& type, const QString& code)>;
    std::optional<QString> listTables(QComboBox& list, const TableFilter& listed);
    // Whether the screening marks can be written into the database of the
    // index table listTables() opened, found by a write that is rolled back;
    // when not, says so once (the file, the system's reason, and that the
    // design programs mark sections in it) and closes the index table.
    bool marksWritable();
    // Filters the index table on the row titled `title` (it stays filtered)
    // and reads it, with the given map columns.
    IndexRow readIndexRow(const QString& title, const QStringList& mapFields);

    enum class OpenOutcome { Opened, Restored, Failed };
    // Opens the data table `shapeName` with its format table. When it cannot
    // be opened: says so and reopens the table opened before (Restored; its
    // title and list position are previousTitle() and previousIndex()), or,
    // with none before, leaves no table open (Failed).
    OpenOutcome open(const QString& title, const QString& shapeName, const QString& formatName, int listIndex);
    const QString& previousTitle() const { return prevTitle; }
    int previousIndex() const { return prevIndex; }

    // With this set, the imperial name column comes first and the metric one
    // after the columns the format table describes.
    bool ImperialNameFirst = false;
    // Shows the columns the format table makes visible, with their display
    // formats; says so when the format table cannot be opened.
    void applyFormatTable(const QString& formatName);

    // Every row of the open table (as filtered) gets "Filter" 1.
    void markAllRowsKept();
    // The open table without a filter, every row kept; nothing without one.
    void clearFilter();
    bool hasFilterColumn() const;
    // The column whose 0 hides a row from the filtered table.
    static const QString& filterColumn();

    // The format table's "Unit Str" of a column; empty when it has no row.
    QString unitStr(const QString& column);
    // The format table's "Minimum", "Maximum" and "Increment" of a column;
    // false (and nothing set) when it has no row or an empty "Format".
    bool columnRange(const QString& column, double& rangeMin, double& rangeMax, double& inc);

    // Shows the shape table in `grid`, whose model is a db::TableModel of it.
    // Its name columns are sized on every change of the table (opened, format
    // applied, filtered) to draw the widest name whole; filtering never makes
    // them narrower than they were since the table opened.
    void showIn(QTableView& grid);

    // The current row's name in `nameField`, empty when no row passes.
    QString currentName(const QString& nameField) const;
    bool locate(const QString& nameField, const QString& name);

private:
    void sizeNameColumns();
    bool findFormatRow(const QString& column);
    void endFormatLookup();

    QTableView* grid = nullptr;
    QMetaObject::Connection gridFollowsTable;
    // Each name column's width since the table opened, by field name (the
    // imperial and metric names trade places).
    QHash<QString, int> nameWidths;

    QString prevShapeTable;
    QString prevFormatTable;
    QString prevTitle;
    int prevIndex = -1;
};

// The controls of a form that shows the shape tables: three criteria (group
// box, "Parameter:" label, column list, range scroll), the name search, the
// table list and the grid, laid out at the Sections form's places. A form
// showing the tables carries these under their names.
struct ShapeTablesLayout {
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* PrimaryCombo = nullptr;
    QComboBox* SecondaryCombo = nullptr;
    QComboBox* TertiaryCombo = nullptr;
    TRangeScroll* PrScroll = nullptr;
    TRangeScroll* SeScroll = nullptr;
    TRangeScroll* TeScroll = nullptr;
    QLineEdit* SearchEdit = nullptr;
    QComboBox* SectCombo = nullptr;
    QTableView* ShapeGrid = nullptr;
    db::TableModel* ShapeSource = nullptr;
    // The ShapeTables' own tables.
    db::Table* IndexTable = nullptr;
    db::Table* FormatTable = nullptr;
    db::Table* ShapeTable = nullptr;

    // A criterion: its column list and the strip of its range.
    struct Criterion {
        QComboBox* combo;
        TRangeScroll* scroll;
    };
    std::array<Criterion, 3> criteria() const;
};

// Builds the controls on `form` over `tables`' shape table. A click on a
// grid row makes it current and runs `cellClick`; a scroll's change runs
// `scrollChange`.
ShapeTablesLayout buildShapeTablesLayout(QWidget* form, ShapeTables& tables,
                                         const std::function<void(QObject*)>& scrollChange,
                                         const std::function<void()>& cellClick);

struct ScrollRange;
class TStatusBar;

// The columns a criterion can offer: numbers only, as only they can be
// filtered between two bounds. The first column (the name) is never one.
QStringList numericColumns(const db::TableModel& source);
// The number of columns the shape table titled `title` offers as criteria,
// with its format table applied as a grid would show it; read on tables of
// its own, so the open table is not touched. Nothing when it cannot be read.
std::optional<int> offeredColumnCount(const QString& title, bool imperialNameFirst);

// A criterion's strip over `range`, the whole range chosen, with its hard limits.
void setCriterionStrip(TRangeScroll& scroll, const ScrollRange& range);

// A criterion strip's title for a unit: the unit in brackets, or nothing.
QString criterionTitle(const QString& unit);

// A criterion whose column changed to `column`: its strip reset, then in use
// over `range`, or out of use for "[none]"; a unit, when there is one, is
// shown in brackets as the strip's title.
void showCriterionColumn(TRangeScroll& scroll, const QString& column, const ScrollRange& range, const QString& unit);

// "Number of sections in table: N" in the first panel of `bar`, if it has one.
void showSectionCount(TStatusBar* bar, const db::Table& table);

// A, d, b, t, w, b/t and h/w of a section read through the column map.
void GetGeometry(const steel::Section& section, double& A, double& d, double& b, double& t, double& w, double& BT,
                 double& HW);

}  // namespace frame
