#include "platform/db/Table.h"

#include "platform/db/AliasFolder.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/JournalMode.h"
#include "platform/db/ProgramPresence.h"
#include "platform/db/Sqlite.h"
#include "platform/db/StorageWriter.h"
#include "platform/db/WriteCheck.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace db {

// A typed copy of one stored value. Integer cells also fill number, so numeric comparisons read
// number for both Integer and Real.
struct Table::Cell {
    enum class Kind : quint8 { Null, Integer, Real, Text };
    Kind kind = Kind::Null;
    qint64 integer = 0;
    double number = 0;
    QString text;

    // Null or invalid variants give a Null cell. Int, LongLong and Bool become Integer, and Double
    // and Float become Real. Any other type is kept as its toString() text, so a QString "12"
    // stays Text.
    static Cell from(const QVariant& value) {
        Cell cell;
        if (!value.isValid() || value.isNull()) return cell;
        switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Bool:
            cell.kind = Kind::Integer;
            cell.integer = value.toLongLong();
            cell.number = static_cast<double>(cell.integer);
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            cell.kind = Kind::Real;
            cell.number = value.toDouble();
            break;
        default:
            cell.kind = Kind::Text;
            cell.text = value.toString();
        }
        return cell;
    }

    QVariant toVariant() const {
        switch (kind) {
        case Kind::Null:
            return QVariant();
        case Kind::Integer:
            return QVariant(integer);
        case Kind::Real:
            return QVariant(number);
        case Kind::Text:
            return QVariant(text);
        }
        return QVariant();
    }

    QString toText() const {
        switch (kind) {
        case Kind::Null:
            return QString();
        case Kind::Integer:
            return QString::number(integer);
        case Kind::Real:
            return text::formatGeneral(number, 15);
        case Kind::Text:
            return text;
        }
        return QString();
    }

    // Text is parsed by text::tryToDouble; an empty result makes a numeric filter term fail and
    // makes asFloat() raise.
    std::optional<double> toNumber() const {
        switch (kind) {
        case Kind::Null:
            return std::nullopt;
        case Kind::Integer:
        case Kind::Real:
            return number;
        case Kind::Text:
            return text::tryToDouble(text);
        }
        return std::nullopt;
    }
};

struct Table::Row {
    qint64 rowid = 0;
    std::vector<Cell> cells;
};

namespace {

// Trims the name, keeps the part after the last slash or backslash and drops a trailing ".db" in
// any letter case: " data\Index.DB " gives "Index".
QString baseName(const QString& tableName) {
    QString name = tableName.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) name.chop(3);
    return name;
}

// Classifies a declared type by substring, testing INT first: "BIGINT" is Integer, "DOUBLE" and
// "NUMERIC" are Float, and anything unmatched is Text.
FieldType fieldTypeOf(const QString& declared) {
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT"))) return FieldType::Integer;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
        type.contains(QLatin1String("DOUB")) || type.contains(QLatin1String("NUM")) ||
        type.contains(QLatin1String("DEC")))
        return FieldType::Float;
    return FieldType::Text;
}

// Used both for numbers and for the int from QString::compare against 0, so GreaterEqual on text
// means the value sorts at or after the literal.
template <typename T>
bool compareWith(CompareOp op, const T& left, const T& right) {
    switch (op) {
    case CompareOp::Equal:
        return left == right;
    case CompareOp::GreaterEqual:
        return left >= right;
    case CompareOp::LessEqual:
        return left <= right;
    }
    return false;
}

// Gathers the leaf comparisons of the filter tree depth first, in child order.
void collectComparisons(const FilterNode& node, std::vector<const FilterComparison*>& out) {
    if (node.kind == FilterNode::Kind::Compare) {
        out.push_back(&node.comparison);
        return;
    }
    for (const FilterNode& child : node.children) collectComparisons(child, out);
}

qint64 dataVersion(const sqlite::Connection& connection) {
    sqlite::Statement statement(connection, QStringLiteral("PRAGMA data_version"));
    return statement.step() ? statement.value(0).toLongLong() : 0;
}

}  // namespace

Table::Table(QObject* parent) : QObject(parent) {}

Table::~Table() {
    try {
        close();
    } catch (const DatabaseError&) {
        // A destructor cannot report; the rows that could not be written stay as they were on disk.
    }
}

// Refused while the table is open, because the connection and the stored name were resolved from
// the earlier settings.
void Table::setDatabaseName(const QString& name) {
    if (isOpen()) throw DatabaseError(QStringLiteral("Cannot change the database of open table %1").arg(tableName_));
    databaseName_ = name;
}

void Table::setTableName(const QString& name) {
    if (isOpen()) throw DatabaseError(QStringLiteral("Cannot change the name of open table %1").arg(tableName_));
    tableName_ = name;
}

void Table::requireOpen(const char* what) const {
    if (!isOpen())
        throw DatabaseError(QStringLiteral("Cannot %1: table %2 is not open").arg(QLatin1String(what), tableName_));
}

void Table::open() {
    if (isOpen()) return;
    const QString base = baseName(tableName_);
    if (base.isEmpty()) throw DatabaseError(QStringLiteral("Table name missing"));
    const QFileInfo given(databaseName_);
    // databaseName_ is tried as a file, then as a folder holding databaseFileName(), and otherwise
    // as an alias passed to aliasDatabaseFile().
    const QString file = given.isFile()  ? databaseName_
                         : given.isDir() ? databaseName_ + QLatin1Char('/') + databaseFileName()
                                         : aliasDatabaseFile(databaseName_);
    if (!QFileInfo(file).isFile())
        throw DatabaseError(
            QStringLiteral("Cannot locate table %1: database file %2 does not exist").arg(tableName_, file));
    auto connection = std::make_unique<sqlite::Connection>(file, sqlite::OpenMode::ReadWrite);

    QString stored;
    {
        // Stored tables are matched case-insensitively against the base name, so "w.db" finds a
        // stored "W"; the first match wins.
        sqlite::Statement tables(*connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (tables.step()) {
            const QString name = tables.value(0).toString();
            if (name.compare(base, Qt::CaseInsensitive) == 0) {
                stored = name;
                break;
            }
        }
    }
    if (stored.isEmpty()) throw DatabaseError(QStringLiteral("Cannot locate table %1 in %2").arg(tableName_, file));

    storedName_ = stored;
    // connection_ is set before the try because bindFilter() does nothing unless isOpen(); the
    // catch below undoes it.
    connection_ = std::move(connection);
    try {
        // Before the rows are read: the first open in this process may clear
        // marks that a program which ended abruptly left in the file.
        if (programPresence_) presence_ = std::make_unique<ProgramPresence>(file, *connection_);
        syncForJournalMode(*connection_);  // after the presence, which may have changed the journal
        fields_.clear();
        order_.clear();
        // LIMIT 0 returns no rows but still gives the column names and declared types, from which
        // one Field per stored column is built in stored order.
        sqlite::Statement columns(*connection_,
                                  QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(sqlite::quoteIdentifier(stored)));
        for (int c = 0; c < columns.columnCount(); ++c) {
            fields_.push_back(
                std::make_unique<Field>(*this, c, columns.columnName(c), fieldTypeOf(columns.declaredType(c))));
            order_.push_back(c);
        }
        loadRows();
        // An active filter naming a missing field makes open() fail; an inactive one is still
        // bound where possible.
        if (filtered_) {
            bindFilter();
        } else {
            try {
                bindFilter();
            } catch (const DatabaseError&) {
                bound_.clear();  // checked again when the filter is switched on
            }
        }
    } catch (...) {
        // Returns to the closed state before rethrowing, so isOpen() is false and no Field
        // survives a failed open.
        presence_.reset();
        connection_.reset();
        fields_.clear();
        order_.clear();
        rows_.clear();
        throw;
    }
    rebuildView();
    notifyFields();
    notifyRows();
}

QString Table::databaseFile() const {
    requireOpen("name the database file");
    return connection_->file();
}

QString Table::writeRefusal() const {
    requireOpen("check the database");
    return db::writeRefusal(*connection_);
}

void Table::close() {
    if (!isOpen()) return;
    editing_ = false;
    // editing_ is cleared without post(), so staged values that were never posted are dropped. A
    // DatabaseError from writing is held until every member is reset, then rethrown.
    std::exception_ptr failure;
    try {
        writePending();
    } catch (const DatabaseError&) {
        failure = std::current_exception();
    }
    pending_.clear();
    pendingMark_.clear();
    presence_.reset();
    connection_.reset();
    fields_.clear();
    order_.clear();
    rows_.clear();
    view_.clear();
    bound_.clear();
    current_ = -1;
    eof_ = true;
    notifyFields();
    notifyRows();
    if (failure) std::rethrow_exception(failure);
}

void Table::loadRows() {
    // The rows are read into a local vector and only then replace rows_, so a failing step leaves
    // the old rows. Result column 0 is the rowid, so cell c comes from column c + 1.
    sqlite::Statement select(
        *connection_,
        QStringLiteral("SELECT _rowid_, * FROM %1 ORDER BY _rowid_").arg(sqlite::quoteIdentifier(storedName_)));
    std::vector<Row> rows;
    const int columns = static_cast<int>(fields_.size());
    while (select.step()) {
        Row row;
        row.rowid = select.value(0).toLongLong();
        row.cells.reserve(columns);
        for (int c = 0; c < columns; ++c) row.cells.push_back(Cell::from(select.value(c + 1)));
        rows.push_back(std::move(row));
    }
    rows_ = std::move(rows);
    // Recorded after reading, so reloadIfChangedElsewhere() only reacts to commits made later.
    dataVersion_ = dataVersion(*connection_);
}

void Table::reloadIfChangedElsewhere() {
    // Skipped while cells are queued, because a reload replaces the rows that the queued row
    // indices point into.
    if (!isOpen() || !pending_.empty()) return;
    if (dataVersion(*connection_) == dataVersion_) return;
    // The current row is found again by rowid. If it is gone or filtered out, it keeps the
    // position that rebuildView() chose: 0, or -1 when the view is empty.
    const qint64 currentRowid = currentRow() ? currentRow()->rowid : -1;
    loadRows();
    rebuildView();
    if (currentRowid >= 0) {
        for (int i = 0; i < static_cast<int>(view_.size()); ++i)
            if (rows_[view_[i]].rowid == currentRowid) current_ = i;
    }
    notifyRows();
}

void Table::refresh() {
    requireOpen("refresh");
    reloadIfChangedElsewhere();
}

// Binds the filter's field names to columns; a missing field raises.
void Table::bindFilter() {
    // Each comparison is resolved through findField(): an exact name first, then a trimmed,
    // case-insensitive match.
    bound_.clear();
    if (!isOpen()) return;
    std::vector<const FilterComparison*> comparisons;
    collectComparisons(filterTree_, comparisons);
    for (const FilterComparison* comparison : comparisons) {
        const Field* field = findField(comparison->field);
        if (!field)
            throw DatabaseError(QStringLiteral("Filter expression \"%1\": field '%2' not found in table %3")
                                    .arg(filterText_, comparison->field, tableName_));
        bound_.push_back(BoundComparison{field->columnIndex(), *comparison});
    }
}

bool Table::passes(const Row& row) const {
    // Every bound term must hold, and a Null cell fails any term. Numeric terms compare toNumber()
    // with the literal, so Text "7" passes "= 7" and unparsable text fails. Text terms compare
    // case-sensitively, upper-casing the cell first when upperField is set, and a prefix Equal
    // term uses startsWith.
    for (const BoundComparison& term : bound_) {
        const Cell& cell = row.cells[term.column];
        const FilterComparison& c = term.comparison;
        if (cell.kind == Cell::Kind::Null) return false;
        if (!c.isText) {
            const std::optional<double> number = cell.toNumber();
            if (!number || !compareWith(c.op, *number, c.number)) return false;
            continue;
        }
        const QString value = c.upperField ? cell.toText().toUpper() : cell.toText();
        if (c.prefix && c.op == CompareOp::Equal) {
            if (!value.startsWith(c.text, Qt::CaseSensitive)) return false;
        } else if (!compareWith(c.op, QString::compare(value, c.text, Qt::CaseSensitive), 0)) {
            return false;
        }
    }
    return true;
}

void Table::rebuildView() {
    view_.clear();
    view_.reserve(rows_.size());
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        if (!filtered_ || passes(rows_[i])) view_.push_back(i);
    // The view starts at its first row, or at -1 with eof_ set when no row passes.
    current_ = view_.empty() ? -1 : 0;
    eof_ = view_.empty();
}

int Table::recordCount() const { return static_cast<int>(view_.size()); }

const Table::Row* Table::currentRow() const {
    if (current_ < 0 || current_ >= static_cast<int>(view_.size())) return nullptr;
    return &rows_[view_[current_]];
}

void Table::first() {
    requireOpen("go to the first row");
    // A pending edit is posted before moving, because post() writes to the row at current_.
    if (editing_) post();
    reloadIfChangedElsewhere();
    current_ = view_.empty() ? -1 : 0;
    eof_ = view_.empty();
    notifyCurrent();
}

void Table::next() {
    requireOpen("go to the next row");
    if (editing_) post();
    // On the last row, next() only sets eof_; current_ stays put and no signal is emitted.
    if (current_ + 1 < static_cast<int>(view_.size())) {
        ++current_;
        eof_ = false;
        notifyCurrent();
    } else {
        eof_ = true;
    }
}

void Table::moveTo(int position) {
    requireOpen("move");
    if (position < 0 || position >= static_cast<int>(view_.size()))
        throw DatabaseError(QStringLiteral("Row %1 is outside table %2").arg(position + 1).arg(tableName_));
    if (editing_) post();
    current_ = position;
    eof_ = false;
    notifyCurrent();
}

bool Table::locate(const QString& fieldName, const QVariant& value, LocateMatch mode) {
    requireOpen("locate");
    // An unknown field raises before anything is posted or reloaded.
    const Field& field = fieldByName(fieldName);
    if (editing_) post();
    reloadIfChangedElsewhere();
    const Cell wanted = Cell::from(value);
    const QString wantedText = wanted.toText();
    for (int i = 0; i < static_cast<int>(view_.size()); ++i) {
        const Cell& cell = rows_[view_[i]].cells[field.columnIndex()];
        // A null value finds the first Null cell. Prefix mode compares texts case-insensitively.
        // Two non-text values compare by number, so 3 finds 3.0. Any other pair compares whole
        // texts case-insensitively, so "abc" finds "ABC" and "12" finds Integer 12.
        bool match = false;
        if (wanted.kind == Cell::Kind::Null) {
            match = cell.kind == Cell::Kind::Null;
        } else if (mode == LocateMatch::Prefix) {
            match = cell.kind != Cell::Kind::Null && cell.toText().startsWith(wantedText, Qt::CaseInsensitive);
        } else if (wanted.kind != Cell::Kind::Text && cell.kind != Cell::Kind::Text) {
            match = cell.kind != Cell::Kind::Null && cell.number == wanted.number;
        } else {
            match = cell.kind != Cell::Kind::Null && cell.toText().compare(wantedText, Qt::CaseInsensitive) == 0;
        }
        if (match) {
            current_ = i;
            eof_ = false;
            notifyCurrent();
            return true;
        }
    }
    return false;
}

void Table::setFilter(const QString& expression) {
    // Parsed before any state changes, so if parsing throws the old filter stays.
    FilterNode tree = parseFilter(expression);
    if (editing_) post();
    const QString previousText = filterText_;
    FilterNode previousTree = std::move(filterTree_);
    filterText_ = expression;
    filterTree_ = std::move(tree);
    try {
        bindFilter();
    } catch (const DatabaseError&) {
        filterText_ = previousText;
        filterTree_ = std::move(previousTree);
        try {
            bindFilter();
        } catch (const DatabaseError&) {
            bound_.clear();
        }
        throw;
    }
    // A closed table only stores the filter; open() binds it and builds the view.
    if (!isOpen()) return;
    reloadIfChangedElsewhere();
    rebuildView();
    notifyRows();
}

void Table::setFiltered(bool on) {
    if (editing_) post();
    // Binding comes before filtered_ changes, so a missing field leaves filtered_ as it was.
    if (on) bindFilter();
    filtered_ = on;
    if (!isOpen()) return;
    reloadIfChangedElsewhere();
    rebuildView();
    notifyRows();
}

Field& Table::fieldAt(int position) const {
    if (position < 0 || position >= fieldCount())
        throw DatabaseError(QStringLiteral("Field index %1 out of range in table %2").arg(position).arg(tableName_));
    // order_ maps a display position to a column: after column 2 moves to position 0, fieldAt(0)
    // is column 2.
    return *fields_[order_[position]];
}

// A name that differs only in letter case or spaces is reached only when no exact match exists.
Field* Table::findField(const QString& name) const {
    for (const auto& field : fields_)
        if (field->fieldName() == name) return field.get();
    const QString wanted = name.trimmed();
    for (const auto& field : fields_)
        if (field->fieldName().compare(wanted, Qt::CaseInsensitive) == 0) return field.get();
    return nullptr;
}

Field& Table::fieldByName(const QString& name) const {
    if (Field* field = findField(name)) return *field;
    throw DatabaseError(QStringLiteral("Field '%1' not found in table %2").arg(name, tableName_));
}

void Table::moveField(int column, int position) {
    // Removes the column and reinserts it at position, clamped to the shortened list: in order
    // 0,1,2, moving column 0 to position 5 gives 1,2,0.
    const auto from = std::find(order_.begin(), order_.end(), column);
    if (from == order_.end()) return;
    order_.erase(from);
    const int target = std::clamp(position, 0, static_cast<int>(order_.size()));
    order_.insert(order_.begin() + target, column);
    notifyFields();
}

void Table::edit() {
    requireOpen("edit");
    if (editing_) return;
    const Row* row = currentRow();
    if (!row) throw DatabaseError(QStringLiteral("Cannot edit: table %1 has no current row").arg(tableName_));
    // Only fields later set through stage() overwrite the row on post().
    editBuffer_.assign(fields_.size(), QVariant());
    editTouched_.assign(fields_.size(), false);
    editing_ = true;
}

void Table::stage(int column, const QVariant& value) {
    if (!editing_) throw DatabaseError(QStringLiteral("Table %1 is not in edit mode").arg(tableName_));
    // column is a stored column index (Field's column), not a display position.
    editBuffer_[column] = value;
    editTouched_[column] = true;
}

// Staged values live only in editBuffer_, so leaving edit mode leaves the row in memory unchanged.
void Table::cancel() { editing_ = false; }

void Table::post() {
    if (!editing_) return;
    editing_ = false;
    // With no current row, the staged values are dropped.
    if (current_ < 0) return;
    Row& row = rows_[view_[current_]];
    bool changed = false;
    for (int c = 0; c < static_cast<int>(fields_.size()); ++c) {
        if (!editTouched_[c]) continue;
        row.cells[c] = Cell::from(editBuffer_[c]);
        const std::size_t columns = fields_.size();
        // mark flattens (row, column): with 4 columns, row 10 column 2 is 42. A cell posted twice
        // is queued once and writes its latest value.
        const std::size_t mark = static_cast<std::size_t>(view_[current_]) * columns + static_cast<std::size_t>(c);
        if (pendingMark_.size() != rows_.size() * columns) pendingMark_.assign(rows_.size() * columns, 0);
        if (!pendingMark_[mark]) {
            pendingMark_[mark] = 1;
            pending_.emplace_back(view_[current_], c);
        }
        changed = true;
    }
    if (!changed) return;
    // Written at once unless controls are disabled; in that case enableControls() writes the
    // batch.
    if (disabled_ == 0) writePending();
    notifyRows();
}

// One short write transaction for everything posted; a busy file is waited for
// (busy timeout) rather than failed, so concurrent writers lose nothing. Only
// the last value posted to a field of a row counts, and rows that get the same
// value in the same column are written by one statement.
void Table::writePending() {
    if (pending_.empty() || !connection_) return;
    // The queue is taken and the marks are zeroed before writing, so nothing stays queued even
    // when the write fails and the rows are reloaded.
    const std::vector<std::pair<int, int>> cells = std::move(pending_);
    pending_.clear();
    std::fill(pendingMark_.begin(), pendingMark_.end(), 0);

    struct Group {
        int column;
        const Cell* value;
        std::vector<qint64> rowids;
    };
    // Cells match only when their kinds match, so Integer 1 and Real 1.0 go into separate groups.
    const auto sameValue = [](const Cell& a, const Cell& b) {
        if (a.kind != b.kind) return false;
        switch (a.kind) {
        case Cell::Kind::Null:
            return true;
        case Cell::Kind::Integer:
            return a.integer == b.integer;
        case Cell::Kind::Real:
            return a.number == b.number;
        case Cell::Kind::Text:
            return a.text == b.text;
        }
        return false;
    };
    std::vector<Group> groups;
    // Groups cells by column and value, keeping rowids in queue order: three rows set to 0 in one
    // column become one group with three rowids. Group::value points into rows_, which the write
    // does not change.
    for (const std::pair<int, int>& cell : cells) {
        const int column = cell.second;
        const Row& row = rows_[cell.first];
        const Cell& value = row.cells[column];
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.column == column && sameValue(*g.value, value); });
        if (group == groups.end()) group = groups.insert(groups.end(), Group{column, &value, {}});
        group->rowids.push_back(row.rowid);
    }

    constexpr std::size_t chunk = 500;
    try {
        // IMMEDIATE takes the write lock before the first UPDATE runs.
        connection_->exec(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            for (const Group& group : groups) {
                // Rows that already hold the value on file are left alone, so a
                // reset of a mostly reset column touches few pages.
                const QString column = sqlite::quoteIdentifier(fields_[group.column]->fieldName());
                // IS NOT treats NULL as a value: a NULL on file differs from 5, and a NULL value
                // skips rows that already hold NULL.
                const QString head = QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %2 IS NOT ?1 AND _rowid_ IN (")
                                         .arg(sqlite::quoteIdentifier(storedName_), column);
                // Each row is queued at most once per column, so a group holding as many rowids as
                // rows_ has every row. The range uses the first and last rowid of rows_, which
                // loadRows() read in rowid order.
                if (group.rowids.size() == rows_.size()) {
                    // Every row gets the value (a reset): one pass over the table.
                    sqlite::Statement update(
                        *connection_,
                        QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %2 IS NOT ?1 AND _rowid_ BETWEEN ?2 AND ?3")
                            .arg(sqlite::quoteIdentifier(storedName_), column));
                    update.bind(1, group.value->toVariant());
                    update.bind(2, QVariant(rows_.front().rowid));
                    update.bind(3, QVariant(rows_.back().rowid));
                    update.step();
                    continue;
                }
                for (std::size_t from = 0; from < group.rowids.size(); from += chunk) {
                    // At most 500 rowids per statement: 1200 rows run as 500, 500 and 200.
                    const std::size_t count = std::min(chunk, group.rowids.size() - from);
                    QString sql = head;
                    sql.reserve(head.size() + 2 * static_cast<qsizetype>(count) + 1);
                    // The first rowid marker is ?2, and each bare ? after it takes the next
                    // number, so a count of 3 gives ?2,?,? bound at 2, 3 and 4.
                    for (std::size_t i = 0; i < count; ++i) sql += i == 0 ? QLatin1String("?2") : QLatin1String(",?");
                    sql += QLatin1Char(')');
                    sqlite::Statement update(*connection_, sql);
                    update.bind(1, group.value->toVariant());
                    for (std::size_t i = 0; i < count; ++i)
                        update.bind(static_cast<int>(i) + 2, QVariant(group.rowids[from + i]));
                    update.step();
                }
            }
            connection_->exec(QStringLiteral("COMMIT"));
        } catch (...) {
            try {
                // A failing ROLLBACK is ignored, so the original error is the one rethrown.
                connection_->exec(QStringLiteral("ROLLBACK"));
            } catch (const DatabaseError&) {
            }
            throw;
        }
    } catch (const DatabaseError&) {
        // The rows in memory no longer match the file: read them again.
        try {
            loadRows();
            rebuildView();
        } catch (const DatabaseError&) {
        }
        // A failed reload is ignored; views are still told, and the write error propagates.
        notifyRows();
        throw;
    }
    // Read again so the next check compares against the file after this write.
    dataVersion_ = dataVersion(*connection_);
}

void Table::disableControls() { ++disabled_; }

void Table::enableControls() {
    if (disabled_ == 0) return;
    // Only the call that brings the count back to zero acts: it writes the queued cells, emits
    // each deferred signal once, then reports the current position.
    if (--disabled_ > 0) return;
    writePending();
    if (rowsDirty_) {
        rowsDirty_ = false;
        emit rowsChanged();
    }
    if (fieldsDirty_) {
        fieldsDirty_ = false;
        emit fieldsChanged();
    }
    emit currentChanged(current_);
}

void Table::notifyRows() {
    // While disabled, a change only sets a dirty flag. Otherwise rowsChanged goes out with
    // currentChanged, since rebuilding the view can move the current row.
    if (disabled_ > 0) {
        rowsDirty_ = true;
        return;
    }
    emit rowsChanged();
    emit currentChanged(current_);
}

void Table::notifyFields() {
    if (disabled_ > 0) {
        fieldsDirty_ = true;
        return;
    }
    emit fieldsChanged();
}

void Table::notifyCurrent() {
    if (disabled_ == 0) emit currentChanged(current_);
}

QVariant Table::cellValue(int column) const {
    // A staged value shows before it is posted.
    if (editing_ && editTouched_[column]) return editBuffer_[column];
    const Row* row = currentRow();
    return row ? row->cells[column].toVariant() : QVariant();
}

QVariant Table::valueAt(int position, int column) const {
    // An out-of-range position or column gives an invalid QVariant instead of raising.
    if (position < 0 || position >= static_cast<int>(view_.size()) || column < 0 ||
        column >= static_cast<int>(fields_.size()))
        return QVariant();
    if (editing_ && position == current_ && editTouched_[column]) return editBuffer_[column];
    return rows_[view_[position]].cells[column].toVariant();
}

// ---- Field ----

Field::Field(Table& table, int column, const QString& name, FieldType type)
    : table_(table), column_(column), name_(name), type_(type) {}

int Field::index() const {
    const auto& order = table_.order_;
    // The display position is found by searching order_; a column missing from order_ gives
    // order_.size().
    return static_cast<int>(std::find(order.begin(), order.end(), column_) - order.begin());
}

void Field::setIndex(int position) { table_.moveField(column_, position); }

void Field::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    table_.notifyFields();
}

void Field::setDisplayFormat(const QString& format) {
    if (displayFormat_ == format) return;
    displayFormat_ = format;
    table_.notifyFields();
}

QVariant Field::value() const { return table_.cellValue(column_); }

bool Field::isNull() const { return value().isNull(); }

QString Field::asString() const { return Table::Cell::from(value()).toText(); }

// Null reads 0. Real rounds half away from zero, so 2.5 gives 3 and -2.5 gives -3. Text must be a
// whole integer after trimming, so " 42 " gives 42 and "4.2" raises.
qint64 Field::asInteger() const {
    const Table::Cell cell = Table::Cell::from(value());
    switch (cell.kind) {
    case Table::Cell::Kind::Null:
        return 0;
    case Table::Cell::Kind::Integer:
        return cell.integer;
    case Table::Cell::Kind::Real:
        return static_cast<qint64>(std::llround(cell.number));
    case Table::Cell::Kind::Text: {
        bool ok = false;
        const qint64 number = cell.text.trimmed().toLongLong(&ok);
        if (!ok) throw DatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(cell.text));
        return number;
    }
    }
    return 0;
}

// Null reads 0; numeric cells give number, and text that tryToDouble cannot read raises.
double Field::asFloat() const {
    const Table::Cell cell = Table::Cell::from(value());
    if (cell.kind == Table::Cell::Kind::Null) return 0;
    const std::optional<double> number = cell.toNumber();
    if (!number) throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(cell.text));
    return *number;
}

QString Field::displayText() const { return displayTextOf(value()); }

QString Field::displayTextAt(int position) const { return displayTextOf(table_.valueAt(position, column_)); }

// A display format applies only to Integer and Real cells. Text, Null and unformatted numbers use
// toText(), so Null shows as empty text.
QString Field::displayTextOf(const QVariant& value) const {
    const Table::Cell cell = Table::Cell::from(value);
    if (cell.kind == Table::Cell::Kind::Integer || cell.kind == Table::Cell::Kind::Real) {
        if (!displayFormat_.isEmpty()) return applyDisplayFormat(cell.number, displayFormat_);
    }
    return cell.toText();
}

// Both setters only stage the value; edit() must come first, or stage() raises.
void Field::setAsInteger(qint64 value) { table_.stage(column_, QVariant(value)); }

void Field::setValue(const QVariant& value) { table_.stage(column_, value); }

}  // namespace db

#include "moc_Table.cpp"
