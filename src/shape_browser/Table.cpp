/*
 * Implements the Table tab: choosing a section table, filtering its rows by up to three
 * numeric-column ranges or by a name prefix, and reading the chosen row's properties into the
 * shared BrowserState. Switching tables runs NewShapeTable, which reads the table's index row,
 * resets the criteria strips and clears the name search, and then runs ApplyFilter. Every filter
 * or search change ends the same way: the current row's Designation goes to the window through
 * SetShapeName, and UpdateProperties reads that row's section. Handlers run inside
 * dialogs::guarded, and only in response to user actions.
 */
#include "shape_browser/Table.h"

#include "controls/RScroll.h"
#include "frame/ColumnMap.h"
#include "frame/Criteria.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/NameSearch.h"
#include "platform/db/Table.h"
#include "platform/db/TableModel.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/SuiteApplication.h"
#include "shape_browser/BrowserRules.h"
#include "shape_browser/BrowserState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>

namespace shape_browser {

namespace {

// This column's value names a section; it is used for locating, searching and reporting the
// current row.
const QString kNameField = QStringLiteral("Designation");

// Every property the report shows, read through the column map.
const std::vector<frame::SectionColumn>& browserColumns() {
    // Pairs each map field name with the Section member it fills. ShapeTableInit sends these names
    // to the index row and GetProperties reads through the same list, so the two stay in step.
    static const std::vector<frame::SectionColumn> columns{
        {QStringLiteral("Area"), &steel::Section::A},  {QStringLiteral("Depth"), &steel::Section::d},
        {QStringLiteral("Width"), &steel::Section::b}, {QStringLiteral("t"), &steel::Section::t},
        {QStringLiteral("w"), &steel::Section::w},     {QStringLiteral("b/t"), &steel::Section::bt},
        {QStringLiteral("h/w"), &steel::Section::hw},  {QStringLiteral("rx"), &steel::Section::rx},
        {QStringLiteral("ry"), &steel::Section::ry},   {QStringLiteral("Ix"), &steel::Section::Ix},
        {QStringLiteral("Sx"), &steel::Section::Sx},   {QStringLiteral("Zx"), &steel::Section::Zx},
        {QStringLiteral("Iy"), &steel::Section::Iy},   {QStringLiteral("Sy"), &steel::Section::Sy},
        {QStringLiteral("Zy"), &steel::Section::Zy},   {QStringLiteral("J"), &steel::Section::J},
        {QStringLiteral("Cw"), &steel::Section::Cw},   {QStringLiteral("X"), &steel::Section::X},
        {QStringLiteral("Y"), &steel::Section::Y},     {QStringLiteral("xo"), &steel::Section::xo},
        {QStringLiteral("yo"), &steel::Section::yo},
    };
    return columns;
}

}  // namespace

TTableForm::TTableForm(frame::WindowHooks& window, BrowserState& state)
    : QWidget(nullptr),
      MessageTarget(QStringLiteral("Table")),
      Window(window),
      State(state),
      Tables(std::make_unique<frame::ShapeTables>(this)) {
    setObjectName(QStringLiteral("TableForm"));
    resize(622, 388);
    ShapeTablesLayout::operator=(frame::buildShapeTablesLayout(
        this, *Tables, [this](QObject* sender) { dialogs::guarded([&] { OnScrollChange(sender); }); },
        [this] { dialogs::guarded([this] { ShapeCellClick(); }); }));

    // Only the user's choices run the change handlers.
    const auto guarded = [this](void (TTableForm::*handler)()) {
        // Wraps a member handler so that any failure is handled by dialogs::guarded.
        return [this, handler] { dialogs::guarded([&] { (this->*handler)(); }); };
    };
    connect(SectCombo, &QComboBox::activated, this, guarded(&TTableForm::SectComboChange));
    connect(PrimaryCombo, &QComboBox::activated, this, guarded(&TTableForm::PrimaryComboChange));
    connect(SecondaryCombo, &QComboBox::activated, this, guarded(&TTableForm::SecondaryComboChange));
    connect(TertiaryCombo, &QComboBox::activated, this, guarded(&TTableForm::TertiaryComboChange));
    connect(SearchEdit, &QLineEdit::textEdited, this, guarded(&TTableForm::SearchEditChange));

    setHandler(UM_APPLYFILTER, [this] { UMApplyFilter(); });
    FormCreate();
}

TTableForm::~TTableForm() = default;

void TTableForm::FormCreate() {
    // Fills SectCombo with the table list. If there is no table, the database is marked unusable
    // and the form is left unfilled.
    const std::optional<QString> firstTable = Tables->listTables(*SectCombo, {});
    if (!firstTable) {
        State.DatabaseOK = false;
        return;
    }
    // Nothing is selected yet, so open() receives index -1 for the first table.
    SectCombo->setCurrentIndex(-1);
    ShapeTableInit(*firstTable);
    ScrollBarInit();
    SearchEdit->setText(QString());
}

void TTableForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) dialogs::guarded([this] { FormShow(); });
}

void TTableForm::FormShow() {
    if (FirstShow) {
        // Index 1 is the first numeric column, because index 0 is the no-criterion entry.
        // setCurrentIndex emits no activated signal, so no change handler runs here.
        PrimaryCombo->setCurrentIndex(1);
        SecondaryCombo->setCurrentIndex(0);
        TertiaryCombo->setCurrentIndex(0);
        SectCombo->setCurrentIndex(0);
        FirstShow = false;
    }
    // Puts the cursor back on the row of any section already chosen.
    Tables->locate(kNameField, State.ShapeName);
}

void TTableForm::ShapeTableInit(const QString& TableName) {
    QStringList mapFields;
    for (const frame::SectionColumn& column : browserColumns()) mapFields << column.mapField;
    // Runs once for the requested table and, if open() restores an earlier table, a second time
    // with that table's title.
    const auto readRow = [&](const QString& title) {
        const frame::IndexRow row = Tables->readIndexRow(title, mapFields);
        State.ShapeCode = row.code;
        State.ShapeType = row.type;
        State.ShapeTableName = row.name;
        State.ColumnMap = row.columns;
        State.TableTitle = tableTitleText(row.name);
        // Per-section gaps and the second modulus belong to the table they
        // were read from; a fixed gap is kept until a title gives another.
        const GapRule gap = memberGapRule(title);
        // Any title other than a per-section one clears PerSection. Sx2 is also reset here and is
        // reread for WRF rows in UpdateProperties.
        State.GapPerSection = gap.kind == GapRule::Kind::PerSection;
        if (gap.kind == GapRule::Kind::Fixed) State.MemberGap = gap.gap;
        State.Sx2 = 0;
        return row;
    };
    const frame::IndexRow row = readRow(TableName);
    // On a Restored outcome, the state is reread from previousTitle() and the combo is moved to
    // previousIndex, so both describe the table that is actually open.
    if (Tables->open(TableName, row.shape, row.format, SectCombo->currentIndex()) ==
        frame::ShapeTables::OpenOutcome::Restored) {
        readRow(Tables->previousTitle());
        SectCombo->setCurrentIndex(Tables->previousIndex());
    }
}

QString TTableForm::GetUnitStr(const QString& Column) {
    return Column == frame::kNoCriterion ? QString() : Tables->unitStr(Column);
}

void TTableForm::GetScrollRange(const QString& Column, double& Min, double& Max, double& Inc) {
    // "[none]", and a column the format table gives no range, get the neutral strip.
    Min = 0;
    Max = 100;
    Inc = 1;
    if (Column != frame::kNoCriterion) Tables->columnRange(Column, Min, Max, Inc);
}

frame::ScrollRange TTableForm::criterionRange(const QString& column) {
    // The column's range is also its hard limits.
    frame::ScrollRange range;
    GetScrollRange(column, range.RangeMin, range.RangeMax, range.Inc);
    range.AbsMin = range.RangeMin;
    range.AbsMax = range.RangeMax;
    return range;
}

void TTableForm::ScrollBarInit() {
    // Each combo offers the no-criterion entry followed by the open table's numeric columns.
    const QStringList items = QStringList{frame::kNoCriterion} + frame::numericColumns(*ShapeSource);
    const auto all = criteria();
    for (int k = 0; k < 3; ++k) {
        const Criterion& c = all[k];
        c.combo->clear();
        c.combo->addItems(items);
        // Only the first criterion starts on a real column, and only when the table has one. The
        // other two start at no criterion, with their strips reset and disabled.
        c.combo->setCurrentIndex(k == 0 && items.size() > 1 ? 1 : 0);
        frame::setCriterionStrip(*c.scroll, criterionRange(c.combo->currentText()));
        c.scroll->SetTitle(frame::criterionTitle(GetUnitStr(c.combo->currentText())));
        c.scroll->SetEnabled(k == 0);
        if (k > 0) {
            c.scroll->ResetRange();
            c.scroll->SetEnabled(false);
        }
    }
}

void TTableForm::criterionChange(const Criterion& c) {
    const QString column = c.combo->currentText();
    frame::showCriterionColumn(*c.scroll, column, criterionRange(column), GetUnitStr(column));
    // The search text stays as typed.
    ApplyFilter();
}

void TTableForm::PrimaryComboChange() { criterionChange(criteria()[0]); }
void TTableForm::SecondaryComboChange() { criterionChange(criteria()[1]); }
void TTableForm::TertiaryComboChange() { criterionChange(criteria()[2]); }
void TTableForm::OnScrollChange(QObject*) { ApplyFilter(); }
void TTableForm::UMApplyFilter() { ApplyFilter(); }

QString TTableForm::MakeQuery(const QString& Column, double Low, double High) {
    // An unused criterion contributes an empty term.
    if (Column == frame::kNoCriterion) return QString();
    // The column name is a quoted name, so no character of it is syntax.
    const QString field = db::quoteFilterText(Column);
    // For example, column Depth with range 10 to 20 gives ((F >= 10) AND (F <= 20)), where F is
    // the quoted name and each bound is written by columnBoundText.
    return QStringLiteral("((") + field + QStringLiteral(" >= ") + frame::columnBoundText(Low) +
           QStringLiteral(") AND (") + field + QStringLiteral(" <= ") + frame::columnBoundText(High) +
           QStringLiteral("))");
}

void TTableForm::showSectionCount() { frame::showSectionCount(Window.windowStatusBar(), *ShapeTable); }

void TTableForm::ApplyRange(bool WithGroup) {
    QStringList terms;
    for (const Criterion& c : criteria())
        terms << MakeQuery(c.combo->currentText(), c.scroll->RangeLow(), c.scroll->RangeHigh());
    if (!ShapeTable->isOpen()) return;
    ShapeTable->setFilter(frame::criteriaFilter(terms, WithGroup, Tables->hasFilterColumn()));
    ShapeTable->setFiltered(true);
    showSectionCount();
}

void TTableForm::ApplyFilter() {
    if (!ShapeTable->isOpen()) return;
    // The name is saved before filtering so the same section can be found again in the new set of
    // rows.
    const QString saved = State.ShapeName;
    ApplyRange(false);
    // If the plain range filter still leaves more than kMaxFilteredRows rows, the filter is
    // rebuilt with WithGroup set.
    if (ShapeTable->recordCount() > frame::kMaxFilteredRows) ApplyRange(true);
    // If the saved section was filtered out, the first remaining row becomes current.
    if (!Tables->locate(kNameField, saved)) ShapeTable->first();
    Window.SetShapeName(Tables->currentName(kNameField));
    UpdateProperties();
}

void TTableForm::SearchEditChange() { SearchByName(); }

void TTableForm::SearchByName() {
    if (!ShapeTable->isOpen()) return;
    const QString typed = SearchEdit->text();
    // Keeps only the rows whose names begin with the typed text.
    ShapeTable->setFilter(db::nameStartFilter(kNameField, typed));
    ShapeTable->setFiltered(true);
    // Nothing begins with the text: the whole table, unfiltered.
    if (ShapeTable->isEmpty()) ShapeTable->setFiltered(false);
    // Moves to the row named by the typed text, or to the first row if there is none.
    db::goToNamedOrFirstRow(*ShapeTable, kNameField, typed);
    showSectionCount();
    Window.SetShapeName(Tables->currentName(kNameField));
    UpdateProperties();
}

void TTableForm::SectComboChange() {
    NewShapeTable();
    ApplyFilter();
}

void TTableForm::NewShapeTable() {
    // The name is cleared first, so the ApplyFilter that follows a switch finds no saved section
    // and lands on the first row.
    Window.SetShapeName(QString());
    Tables->clearFilter();
    // The name filter ended with the table it was typed for.
    SearchEdit->clear();
    ShapeTableInit(SectCombo->currentText());
    ScrollBarInit();
}

void TTableForm::ShapeCellClick() {
    Window.SetShapeName(Tables->currentName(kNameField));
    UpdateProperties();
}

void TTableForm::UpdateProperties() {
    // Nothing is read unless a name is chosen and the table is open and not empty.
    if (State.ShapeName.isEmpty() || !ShapeTable->isOpen() || ShapeTable->isEmpty()) return;
    // Moves the cursor back to the chosen section before its fields are read.
    Tables->locate(kNameField, State.ShapeName);
    GetProperties();
    const steel::Section& s = State.SectionProperties;
    // A per-section gap is recomputed from each newly read section.
    if (State.GapPerSection) State.MemberGap = steel::perSectionGap(s);
    if (State.ShapeCode == QStringLiteral("WRF")) {
        // For WRF sections, Y is measured from the opposite face: with d 12 and a table Y of 4, Y
        // becomes 8.
        State.SectionProperties.Y = s.d - s.Y;
        // b1 and Sx2 are read by field name because browserColumns does not list them.
        State.SectionProperties.b1 = ShapeTable->fieldByName(QStringLiteral("b1")).asFloat();
        State.Sx2 = ShapeTable->fieldByName(QStringLiteral("Sx2")).asFloat();
    }
}

void TTableForm::GetProperties() {
    State.SectionProperties =
        frame::readSection(*ShapeTable, State.ColumnMap, browserColumns(), State.ShapeCode, false);
}

}  // namespace shape_browser

#include "moc_Table.cpp"
