/*
 * Wraps three db::Table objects on the same database. The index table has one row per shape table,
 * and each row names a data table and a format table. listTables fills the table list and
 * readIndexRow finds one title's row. open then loads the data table and applies its format table,
 * or falls back to the table opened before. showIn ties a grid to the table so its name columns
 * are resized on every model reset. Format lookups filter the format table and drop the filter
 * again through endFormatLookup, and the free functions build a form's controls and set up its
 * criterion strips.
 */
#include "frame/ShapeTables.h"

#include "controls/PartHint.h"
#include "controls/RScroll.h"
#include "frame/Criteria.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/StatusBar.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/db/TableModel.h"
#include "platform/dialogs/DialogService.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace frame {

namespace {

const QString kDatabaseName = QStringLiteral("SHAPE");
const QString kIndexTableName = QStringLiteral("Index.db");
// sizeNameColumns widens only these columns, matching field names without regard to case.
const QStringList kNameFields{QStringLiteral("Designation"), QStringLiteral("Name Imperial")};

}  // namespace

// Each table is parented to `owner`, which deletes them; ShapeTables itself never does.
ShapeTables::ShapeTables(QObject* owner) {
    IndexTable = new db::Table(owner);
    FormatTable = new db::Table(owner);
    ShapeTable = new db::Table(owner);
    for (db::Table* table : {IndexTable, FormatTable, ShapeTable}) {
        table->setDatabaseName(kDatabaseName);
        // The programs share the tables' screening marks on disk; those of a
        // program that ended abruptly are cleared by the next one alone.
        table->setProgramPresence(true);
    }
}

// The tables outlive this object (their owner deletes them later), and may
// still tell the grid of changes as they go.
ShapeTables::~ShapeTables() { QObject::disconnect(gridFollowsTable); }

std::optional<QString> ShapeTables::listTables(QComboBox& list, const TableFilter& listed) {
    // Forgetting the previous tables means an open() that fails right after relisting returns
    // Failed instead of restoring.
    prevShapeTable.clear();
    prevFormatTable.clear();
    QString firstTitle;
    try {
        IndexTable->setTableName(kIndexTableName);
        IndexTable->open();
        IndexTable->first();
        // firstRow marks the index's first row, not the first listed one, so when `listed` rejects
        // that row the returned title stays empty.
        for (bool firstRow = true; !IndexTable->eof(); firstRow = false) {
            // An unset filter lists every row.
            const bool shown = !listed || listed(IndexTable->fieldByName(QStringLiteral("Type")).asString(),
                                                 IndexTable->fieldByName(QStringLiteral("Code")).asString());
            if (shown) {
                const QString title = IndexTable->fieldByName(QStringLiteral("Name")).asString();
                list.addItem(title);
                if (firstRow) firstTitle = title;
            }
            IndexTable->next();
        }
    } catch (const db::DatabaseError& error) {
        // The file and the reason, so that the user can tell a missing
        // database from one that may not be read.
        dialogs::showError(QStringLiteral("Cannot locate index table INDEX.DB\n") + error.message());
        return std::nullopt;
    }
    return firstTitle;
}

bool ShapeTables::marksWritable() {
    const QString refusal = IndexTable->writeRefusal();
    // An empty refusal means the write succeeded; the index table is closed only on refusal.
    if (refusal.isEmpty()) return true;
    dialogs::showError(QStringLiteral("The section database %1 cannot be written: %2.\n"
                                      "The design programs mark the sections they screen in it, so the "
                                      "database and its folder must be writable by whoever runs them.")
                           .arg(IndexTable->databaseFile(), refusal));
    IndexTable->close();
    return false;
}

IndexRow ShapeTables::readIndexRow(const QString& title, const QStringList& mapFields) {
    // The filter is switched off before its text is replaced and on again afterwards, so the new
    // expression takes effect; it stays on after return.
    IndexTable->setFiltered(false);
    IndexTable->setFilter(indexRowFilter(title));
    IndexTable->setFiltered(true);
    IndexTable->first();
    IndexRow row;
    // With no matching row, every field, map columns included, reads as an empty string and found
    // is false.
    row.found = !IndexTable->eof();
    const auto read = [&](const QString& column) {
        return row.found ? IndexTable->fieldByName(column).asString() : QString();
    };
    row.format = read(QStringLiteral("Format"));
    row.shape = read(QStringLiteral("Shape"));
    row.code = read(QStringLiteral("Code"));
    row.type = read(QStringLiteral("Type"));
    row.name = read(QStringLiteral("Name"));
    // Each requested map field becomes a key of columns, even when its value is empty.
    for (const QString& field : mapFields) row.columns.insert(field, read(field));
    return row;
}

ShapeTables::OpenOutcome ShapeTables::open(const QString& title, const QString& shapeName, const QString& formatName,
                                           int listIndex) {
    // Another table's names: the name columns are measured afresh.
    nameWidths.clear();
    // The table is closed first so the new name applies to a fresh open.
    ShapeTable->close();
    ShapeTable->setTableName(shapeName);
    try {
        ShapeTable->open();
    } catch (const db::DatabaseError&) {
        dialogs::showError(QStringLiteral("Cannot locate shape table ") + shapeName + QStringLiteral(".db"));
        // With no table opened before (first open, or just after listTables), the shape table is
        // left closed.
        if (prevShapeTable.isEmpty()) return OpenOutcome::Failed;
        ShapeTable->setTableName(prevShapeTable);
        // This reopen lies outside the try, so a DatabaseError here reaches the caller.
        ShapeTable->open();
        // prevIndex and prevTitle are left unchanged, so previousTitle() and previousIndex() still
        // name the restored table.
        prevShapeTable = ShapeTable->tableName();
        ShapeTable->first();
        // Reopening forgot the columns' visibility, formats and order.
        applyFormatTable(prevFormatTable);
        return OpenOutcome::Restored;
    }
    // Only a successful open records the new table name, list position and title.
    prevShapeTable = ShapeTable->tableName();
    prevIndex = listIndex;
    prevTitle = title;
    ShapeTable->first();
    applyFormatTable(formatName);
    return OpenOutcome::Opened;
}

void ShapeTables::showIn(QTableView& view) {
    // Dropping the old connection stops a grid shown earlier from being resized for this table.
    QObject::disconnect(gridFollowsTable);
    grid = &view;
    // The view resets its header on the same signal first, so the widths set
    // here are the ones it keeps.
    gridFollowsTable =
        QObject::connect(view.model(), &QAbstractItemModel::modelReset, &view, [this] { sizeNameColumns(); });
    sizeNameColumns();
}

// Names of one family often differ only at their end (the wall of
// HSS304.8x304.8X9.5 and X12.7), so a name column is as wide as the grid
// needs to draw its widest name whole: the delegate's size for it (the text
// in the view's font between the style's text margins) and the pixel of each
// cell that the grid line takes. The font measures every name; only those
// within a pixel or two of the widest are laid out by the delegate.
void ShapeTables::sizeNameColumns() {
    // Without a grid, or with a model that is not a db::TableModel, nothing is sized.
    if (!grid) return;
    const auto* model = qobject_cast<const db::TableModel*>(grid->model());
    if (!model) return;
    // Polishing first makes the font and style final before anything is measured.
    grid->ensurePolished();
    const QFontMetrics metrics(grid->font());
    const int gridLine = grid->showGrid() ? 1 : 0;
    // Names within two pixels of the widest font advance are laid out too. If the widest is 120, a
    // name of 118 is measured by the delegate and one of 117 is not.
    constexpr int kLayoutSlack = 2;
    std::vector<int> advances;
    for (int column = 0; column < model->columnCount(); ++column) {
        const db::Field* field = model->fieldOfColumn(column);
        if (!field || !kNameFields.contains(field->fieldName(), Qt::CaseInsensitive)) continue;
        // Resized per column to the current row count, so each entry holds the advance of that
        // row's text.
        advances.resize(model->rowCount());
        for (int row = 0; row < model->rowCount(); ++row)
            advances[row] = metrics.horizontalAdvance(field->displayTextAt(row));
        const int widest = advances.empty() ? 0 : *std::max_element(advances.begin(), advances.end());
        // The first lookup inserts 0. After that the width only grows across resets until open()
        // clears nameWidths, which is what keeps a narrower filtered table from shrinking the
        // column.
        int& width = nameWidths[field->fieldName()];
        // The header's hint keeps the column no narrower than its title.
        width = std::max(width, grid->horizontalHeader()->sectionSizeHint(column));
        for (int row = 0; row < model->rowCount(); ++row)
            if (advances[row] + kLayoutSlack >= widest)
                width = std::max(width, grid->sizeHintForIndex(model->index(row, column)).width() + gridLine);
        grid->setColumnWidth(column, width);
    }
}

// Each format row names a shape column. Visible 1 shows it, and a Format of two or more characters
// becomes its display format; any other Visible value hides it. Columns no row names keep their
// state.
void ShapeTables::applyFormatTable(const QString& formatName) {
    try {
        FormatTable->close();
        FormatTable->setTableName(formatName);
        FormatTable->open();
        FormatTable->first();
        // rows counts the format rows and becomes Designation's index: with 8 rows, Designation
        // moves to index 8 and Name Imperial to index 1.
        int rows = 0;
        while (!FormatTable->eof()) {
            ++rows;
            const QString column = FormatTable->fieldByName(QStringLiteral("Name")).asString();
            const qint64 visible = FormatTable->fieldByName(QStringLiteral("Visible")).asInteger();
            const QString format = FormatTable->fieldByName(QStringLiteral("Format")).asString();
            db::Field& field = ShapeTable->fieldByName(column);
            if (visible == 1) {
                field.setVisible(true);
                // A format shorter than two characters leaves the display format as it was.
                if (format.size() >= 2) field.setDisplayFormat(format);
            } else {
                field.setVisible(false);
            }
            FormatTable->next();
        }
        if (ImperialNameFirst) {
            // The imperial name first, the metric one after the described columns.
            ShapeTable->fieldByName(QStringLiteral("Designation")).setIndex(rows);
            ShapeTable->fieldByName(QStringLiteral("Name Imperial")).setIndex(1);
        }
    } catch (const db::DatabaseError&) {
        dialogs::showError(QStringLiteral("Cannot locate format table ") + FormatTable->tableName() +
                           QStringLiteral(".db"));
    }
    // The name is recorded even after an error, so a later restore reapplies the same format table
    // name.
    prevFormatTable = FormatTable->tableName();
}

void ShapeTables::markAllRowsKept() {
    // The Filter field is looked up once. Without it the loop still walks every row but writes
    // nothing.
    const db::Field* filter = ShapeTable->findField(filterColumn());
    ShapeTable->first();
    // The loop runs recordCount steps from the first row, so it covers only the rows the current
    // filter passes.
    for (int i = 0, rows = ShapeTable->recordCount(); i < rows; ++i) {
        // Rows already marked 1 need no write.
        if (filter && filter->asInteger() != 1) {
            ShapeTable->edit();
            ShapeTable->fieldByName(filterColumn()).setAsInteger(1);
            ShapeTable->post();
        }
        ShapeTable->next();
    }
}

const QString& ShapeTables::filterColumn() {
    // A function-local static, so the returned reference stays valid.
    static const QString name = QStringLiteral("Filter");
    return name;
}

// False when the table is closed or has no Filter column.
bool ShapeTables::hasFilterColumn() const { return ShapeTable->isOpen() && ShapeTable->findField(filterColumn()); }

bool ShapeTables::findFormatRow(const QString& column) {
    // With no format table named yet, the lookup fails without opening anything.
    if (FormatTable->tableName().isEmpty()) return false;
    // Same off, set, on order as readIndexRow; the filter stays on until endFormatLookup, which
    // every caller here runs afterwards.
    FormatTable->open();
    FormatTable->setFiltered(false);
    FormatTable->setFilter(formatRowFilter(column));
    FormatTable->setFiltered(true);
    FormatTable->first();
    return !FormatTable->eof();
}

void ShapeTables::endFormatLookup() {
    // Only the filter is dropped; the table stays open.
    if (!FormatTable->isOpen()) return;
    FormatTable->setFiltered(false);
    FormatTable->setFilter(QString());
}

void ShapeTables::clearFilter() {
    if (!ShapeTable->isOpen()) return;
    ShapeTable->disableControls();
    // The filter is dropped before marking, so every row, not just the filtered ones, gets Filter
    // 1.
    ShapeTable->setFiltered(false);
    ShapeTable->setFilter(QString());
    markAllRowsKept();
    ShapeTable->enableControls();
}

QString ShapeTables::unitStr(const QString& column) {
    QString unit;
    // A column without a format row yields an empty unit.
    if (findFormatRow(column)) unit = FormatTable->fieldByName(QStringLiteral("Unit Str")).asString();
    endFormatLookup();
    return unit;
}

bool ShapeTables::columnRange(const QString& column, double& rangeMin, double& rangeMax, double& inc) {
    bool found = false;
    // A row with an empty Format counts as missing, and the three outputs are left untouched.
    if (findFormatRow(column) && !FormatTable->fieldByName(QStringLiteral("Format")).asString().isEmpty()) {
        rangeMin = FormatTable->fieldByName(QStringLiteral("Minimum")).asFloat();
        rangeMax = FormatTable->fieldByName(QStringLiteral("Maximum")).asFloat();
        inc = FormatTable->fieldByName(QStringLiteral("Increment")).asFloat();
        found = true;
    }
    endFormatLookup();
    return found;
}

QString ShapeTables::currentName(const QString& nameField) const {
    // Empty when the table is closed or has no rows.
    if (!ShapeTable->isOpen() || ShapeTable->isEmpty()) return QString();
    const db::Field* field = ShapeTable->findField(nameField);
    return field ? field->asString() : QString();
}

bool ShapeTables::locate(const QString& nameField, const QString& name) {
    // An empty name returns false without searching.
    if (!ShapeTable->isOpen() || name.isEmpty()) return false;
    return ShapeTable->locate(nameField, name);
}

ShapeTablesLayout buildShapeTablesLayout(QWidget* form, ShapeTables& tables,
                                         const std::function<void(QObject*)>& scrollChange,
                                         const std::function<void()>& cellClick) {
    ShapeTablesLayout l;
    // The layout only copies the table pointers; the owner given to ShapeTables still deletes the
    // tables.
    l.IndexTable = tables.IndexTable;
    l.FormatTable = tables.FormatTable;
    l.ShapeTable = tables.ShapeTable;
    form->setFont(formFont());
    // Each criterion box is 238 by 91 at `top`; the tops 8, 107 and 206 place the boxes 99 pixels
    // apart.
    const auto criterionBox = [&](const char* boxName, const QString& title, int top, const char* labelName,
                                  QLabel*& label, const char* comboName, QComboBox*& combo, const char* scrollName,
                                  TRangeScroll*& scroll) {
        QGroupBox* box = makeGroup(form, boxName, title, QRect(10, top, 238, 91));
        label = makeLabel(box, labelName, QStringLiteral("Parameter:"), QPoint(11, 20));
        combo = makeDropDownList(box, comboName, QRect(84, 16, 143, 21));
        scroll = makeRangeScroll(box, RangeScrollRow(scrollName, {10, 42}).onChange(scrollChange));
        // The strip starts over 0..100 with step 1 and no hard limits; setCriterionStrip replaces
        // both once a column is chosen.
        scroll->SetParams(0, 100, 0, 100, 1);
        scroll->SetAbsLimits(false, false, 0, 0);
        return box;
    };
    l.GroupBox1 = criterionBox("GroupBox1", QStringLiteral("First Criteria"), 8, "Label3", l.Label3, "PrimaryCombo",
                               l.PrimaryCombo, "PrScroll", l.PrScroll);
    l.GroupBox2 = criterionBox("GroupBox2", QStringLiteral("Second Criteria"), 107, "Label5", l.Label5,
                               "SecondaryCombo", l.SecondaryCombo, "SeScroll", l.SeScroll);
    l.GroupBox4 = criterionBox("GroupBox4", QStringLiteral("Third Criteria"), 206, "Label4", l.Label4, "TertiaryCombo",
                               l.TertiaryCombo, "TeScroll", l.TeScroll);

    l.GroupBox3 = makeGroup(form, "GroupBox3", QStringLiteral("Select by Name"), QRect(11, 305, 237, 51));
    l.SearchEdit = makeEdit(l.GroupBox3, "SearchEdit", QRect(12, 20, 213, 21));
    controls::setPartHint(l.SearchEdit, QStringLiteral("Type Shape Name | Type name of desired shape"));

    l.GroupBox6 = makeGroup(form, "GroupBox6", QStringLiteral("Shape Table"), QRect(262, 8, 342, 49));
    l.SectCombo = makeDropDownList(l.GroupBox6, "SectCombo", QRect(12, 19, 316, 21));
    controls::setPartHint(l.SectCombo, QStringLiteral("Select Table | Select a shape table"));

    l.GroupBox5 = makeGroup(form, "GroupBox5", QStringLiteral("Sections"), QRect(262, 63, 342, 293));
    // The model is parented to the form, which deletes it.
    l.ShapeSource = new db::TableModel(*tables.ShapeTable, form);
    QTableView* grid = new QTableView(l.GroupBox5);
    l.ShapeGrid = grid;
    grid->setObjectName(QStringLiteral("ShapeGrid"));
    grid->setGeometry(12, 22, 321, 259);
    controls::setPartHint(grid, QStringLiteral("Select Shape | Select shapes from the table"));
    grid->setModel(l.ShapeSource);
    // The grid is read-only and selects one whole row at a time.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setDefaultSectionSize(18);
    // showIn must follow setModel, because it connects to view.model().
    tables.showIn(*grid);
    db::TableModel* source = l.ShapeSource;
    // Keeps the grid's selection on the table's current row; a negative row leaves the selection
    // as it is.
    QObject::connect(source, &db::TableModel::currentRowChanged, grid, [grid](int row) {
        if (row >= 0) grid->selectRow(row);
    });
    QObject::connect(grid, &QTableView::clicked, form, [source, cellClick](const QModelIndex& index) {
        // The row is made current before cellClick runs, so the callback reads the clicked row.
        source->setCurrentRow(index.row());
        cellClick();
    });
    return l;
}

std::array<ShapeTablesLayout::Criterion, 3> ShapeTablesLayout::criteria() const {
    // Always in primary, secondary, tertiary order.
    return {Criterion{PrimaryCombo, PrScroll}, Criterion{SecondaryCombo, SeScroll}, Criterion{TertiaryCombo, TeScroll}};
}

QStringList numericColumns(const db::TableModel& source) {
    QStringList columns;
    // Starting at column 1 keeps column 0 out of the list; any type other than Text counts as
    // numeric.
    for (int column = 1; column < source.columnCount(); ++column)
        if (const db::Field* field = source.fieldOfColumn(column); field && field->dataType() != db::FieldType::Text)
            columns << field->fieldName();
    return columns;
}

std::optional<int> offeredColumnCount(const QString& title, bool imperialNameFirst) {
    // The temporary owner deletes the three tables when the function returns.
    QObject owner;
    ShapeTables tables(&owner);
    IndexRow row;
    try {
        tables.IndexTable->setTableName(kIndexTableName);
        tables.IndexTable->open();
        row = tables.readIndexRow(title, {});
        // A title with no index row yields nothing.
        if (!row.found) return std::nullopt;
        tables.ShapeTable->setTableName(row.shape);
        tables.ShapeTable->open();
        tables.FormatTable->setTableName(row.format);
        tables.FormatTable->open();
    } catch (const db::DatabaseError&) {
        return std::nullopt;
    }
    tables.ImperialNameFirst = imperialNameFirst;
    // Errors from here on show applyFormatTable's dialog instead of returning nothing.
    tables.applyFormatTable(row.format);
    // The count goes through a model, so it sees the columns as a grid would once the format and
    // name order are applied.
    const db::TableModel columns(*tables.ShapeTable);
    return static_cast<int>(numericColumns(columns).size());
}

void setCriterionStrip(TRangeScroll& scroll, const ScrollRange& range) {
    // Both chosen bounds equal the range's ends, so the whole range is selected.
    scroll.SetParams(range.RangeMin, range.RangeMax, range.RangeMin, range.RangeMax, range.Inc);
    scroll.SetAbsLimits(true, true, range.AbsMin, range.AbsMax);
}

QString criterionTitle(const QString& unit) {
    // A unit of "mm" gives "[mm]".
    return unit.isEmpty() ? QString() : QStringLiteral("[") + unit + QStringLiteral("]");
}

void showCriterionColumn(TRangeScroll& scroll, const QString& column, const ScrollRange& range, const QString& unit) {
    // The strip is reset before either branch, so the old column's selection never survives a
    // change of column.
    scroll.ResetRange();
    if (column != kNoCriterion) {
        scroll.SetEnabled(true);
        setCriterionStrip(scroll, range);
    } else {
        scroll.SetEnabled(false);
    }
    scroll.SetTitle(criterionTitle(unit));
}

void showSectionCount(TStatusBar* bar, const db::Table& table) {
    // A null bar, or one without panels, is left alone.
    if (!bar || bar->Panels.isEmpty()) return;
    bar->Panels[0].Text = QStringLiteral("Number of sections in table: ") + QString::number(table.recordCount());
    bar->update();
}

void GetGeometry(const steel::Section& p, double& A, double& d, double& b, double& t, double& w, double& BT,
                 double& HW) {
    // Plain copies of the section's fields; bt and hw go to BT and HW.
    A = p.A;
    d = p.d;
    b = p.b;
    t = p.t;
    w = p.w;
    BT = p.bt;
    HW = p.hw;
}

}  // namespace frame
