/*
 * Drives the Sections tab: it lists the shape tables, opens the one chosen and narrows its rows by
 * three criterion strips or a name search. What remains is screened through the program's curve
 * computation, and the selected section's properties are read for the other tabs. Every change of
 * table, criterion, strip or search text ends in ApplyFilter, which sets the range filter, screens
 * again when State marks the sections dirty, finds the saved section or the first row, then
 * updates the properties and the section check. SaveState and LoadState keep the positions in
 * State.Config, and the UM_ messages reach the same methods.
 */
#include "frame/Select.h"

#include "controls/PartHint.h"
#include "controls/RScroll.h"
#include "frame/Criteria.h"
#include "frame/DesignState.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/FormHost.h"
#include "frame/InputForm.h"
#include "frame/Messages.h"
#include "frame/ShapeTables.h"
#include "frame/StatusBar.h"
#include "platform/db/NameSearch.h"
#include "platform/db/Table.h"
#include "platform/db/TableModel.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/SuiteApplication.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QTableView>

#include <algorithm>

namespace frame {

TSelectForm::TSelectForm(FormHost& mainForm)
    : TChildForm(mainForm, QStringLiteral("Sections"), QSize(622, 388)), Tables(std::make_unique<ShapeTables>(this)) {
    // Tables must exist before the layout is built on it, and the layout must exist before
    // FormCreate fills the combos and strips it holds.
    createComponents();

    setHandler(UM_APPLYFILTER, [this] { UMApplyFilter(); });
    setHandler(UM_UPDATEPROPERTIES, [this] { UMUpdateProperties(); });
    setHandler(UM_RESETSHAPETABLE, [this] { UMResetShapeTable(); });
    setHandler(UM_SAVESTATE, [this] { SaveState(); });
    setHandler(UM_LOADSTATE, [this] { LoadState(); });
    setHandler(UM_CHECKSECTION, [this] { UMCheckSection(); });
    setHandler(UM_CHANGESHAPETABLE, [this] { UMChangeShapeTable(); });

    FormCreate();
}

void TSelectForm::createComponents() {
    // Assigns the built controls to the layout members this form inherits.
    ShapeTablesLayout::operator=(buildShapeTablesLayout(
        this, *Tables, [this](QObject* sender) { OnScrollChange(sender); }, [this] { ShapeCellClick(); }));
    // The edit starts with a text, so emptying it at creation runs the name
    // search once over the first table.
    SearchEdit->setText(QStringLiteral("SearchEdit"));

    // Only the user's choices run the change handlers; positions the program
    // sets run nothing.
    connect(SectCombo, &QComboBox::activated, this, [this] { SectComboChange(); });
    connect(PrimaryCombo, &QComboBox::activated, this, [this] { PrimaryComboChange(); });
    connect(SecondaryCombo, &QComboBox::activated, this, [this] { SecondaryComboChange(); });
    connect(TertiaryCombo, &QComboBox::activated, this, [this] { TertiaryComboChange(); });
    connect(SearchEdit, &QLineEdit::textChanged, this, [this] { SearchEditChange(); });
}

TSelectForm::~TSelectForm() = default;

void TSelectForm::FormCreate() {
    const std::optional<QString> firstTable = Tables->listTables(*SectCombo, MainForm.Program.listsShapeTable);
    // Screening marks the candidates in the database: one that cannot be
    // written is found out here, before anything is screened.
    if (!firstTable || !Tables->marksWritable()) {
        // With DatabaseOK false the rest of the set-up is skipped.
        State.DatabaseOK = false;
        return;
    }
    // No item is selected until the stored position is applied.
    SectCombo->setCurrentIndex(-1);
    ShapeTableInit(*firstTable);
    // The Input tab's pictures follow the first table as they follow every later one.
    setDiagramPrefix();

    ScrollBarInit();
    SearchEdit->setText(QString());
    // Runs after ScrollBarInit, so the stored criteria override the defaults it sets.
    RestoreCriteria();
}

void TSelectForm::showEvent(QShowEvent* event) {
    TChildForm::showEvent(event);
    if (!event->spontaneous()) dialogs::guarded([this] { FormShow(); });
}

void TSelectForm::FormShow() {
    if (State.SectionsFirstShow) {
        const auto all = criteria();
        // setCurrentIndex emits no activated signal, so setting the stored positions here runs
        // none of the change handlers.
        for (int k = 0; k < 3; ++k) all[k].combo->setCurrentIndex(State.Config.Criteria[k].ComboIndex);
        SectCombo->setCurrentIndex(State.Config.ShapeTableIndex);
        State.SectionsFirstShow = false;
    }
    locateSection(State.ShapeName);
}

bool TSelectForm::readIndexRow(const QString& title, QString& formatName, QString& shapeName) {
    QStringList mapFields;
    for (const SectionColumn& column : MainForm.Program.sectionColumns)
        if (column.onlyForCode.isEmpty()) mapFields << column.mapField;
    const IndexRow row = Tables->readIndexRow(title, mapFields);
    formatName = row.format;
    shapeName = row.shape;
    // The State fields are set from the row even when it was not found; only the return value
    // tells the caller.
    State.ShapeCode = row.code;
    State.ShapeType = row.type;
    State.ShapeTableName = row.name;
    State.ColumnMap = row.columns;
    State.ClassHTable = title.contains(QStringLiteral("Class H"));
    if (MainForm.Program.shapeTableOpened) MainForm.Program.shapeTableOpened(State);
    return row.found;
}

void TSelectForm::ShapeTableInit(const QString& TableName) {
    QString formatName;
    QString shapeName;
    readIndexRow(TableName, formatName, shapeName);
    Tables->ImperialNameFirst = !State.UseMetric;
    if (Tables->open(TableName, shapeName, formatName, SectCombo->currentIndex()) ==
        ShapeTables::OpenOutcome::Restored) {
        // Back to the table in use, with its own index row, so the codes and
        // the column map match the table that is open.
        QString unused;
        readIndexRow(Tables->previousTitle(), unused, unused);
        SectCombo->setCurrentIndex(Tables->previousIndex());
    }
}

void TSelectForm::applyFormatTable(const QString& formatName) {
    Tables->ImperialNameFirst = !State.UseMetric;
    Tables->applyFormatTable(formatName);
}

void TSelectForm::markAllRowsKept() { Tables->markAllRowsKept(); }

void TSelectForm::NewShapeTable() {
    SearchEdit->setText(QString());
    MainForm.SetShapeName(QString());
    Tables->clearFilter();
    // Marking the sections dirty makes the next ApplyFilter screen the new table.
    State.SectionsDirty = true;
    ShapeTableInit(SectCombo->currentText());
    ScrollBarInit();
    setDiagramPrefix();
}

void TSelectForm::setDiagramPrefix() {
    if (MainForm.Program.diagramPrefix) State.DiagramPrefix = MainForm.Program.diagramPrefix(State.ShapeCode);
    // The Input tab follows the table at once, whichever tab is showing: a
    // case file opened on the Input tab changes the table under it.
    if (auto* input = dynamic_cast<TInputForm*>(MainForm.form(TabRole::Input))) input->ShapeTableOpened();
}

bool TSelectForm::hasFilterColumn() const { return Tables->hasFilterColumn(); }

steel::Section TSelectForm::readCurrentSection() const {
    const ProgramDescription& program = MainForm.Program;
    return readSection(*ShapeTable, State.ColumnMap, program.sectionColumns, State.ShapeCode,
                       program.pipeRatiosFromGeometry);
}

void TSelectForm::SectComboChange() {
    // The old table's filter and marks are cleared before the new table is opened.
    ResetShapeTable();
    NewShapeTable();
    ApplyFilter();
}

void TSelectForm::ShapeCellClick() {
    MainForm.SetShapeName(currentSectionName());
    UpdateProperties();
}

void TSelectForm::ResetShapeTable() {
    if (!ShapeTable->isOpen()) return;
    ShapeTable->disableControls();
    ShapeTable->setFiltered(false);
    markAllRowsKept();
    ShapeTable->enableControls();
}

void TSelectForm::ClearFilterField() {
    if (!ShapeTable->isOpen()) return;
    const QString expression = ShapeTable->filter();
    // The marks are cleared with the filter off, then the expression is put back; an empty
    // expression leaves the table unfiltered.
    ShapeTable->setFiltered(false);
    markAllRowsKept();
    if (!expression.isEmpty()) {
        ShapeTable->setFilter(expression);
        ShapeTable->setFiltered(true);
    }
}

void TSelectForm::SetFilterField(const std::vector<std::uint8_t>& KeepRow) {
    // A table without the column has nothing to mark and no mark in its filter.
    if (!hasFilterColumn()) return;
    // Without the mark the rows stay in view while they are marked.
    const QString expression = withoutFilterMark(ShapeTable->filter());
    ShapeTable->setFilter(expression);
    // Only the first kMaxFilteredRows rows are walked. A row is written 0 only where KeepRow holds
    // 0 for it, and rows past the end of KeepRow keep their mark. With KeepRow {1, 0, 1}, only the
    // second row is written.
    const int rows = std::min(ShapeTable->recordCount(), kMaxFilteredRows);
    ShapeTable->first();
    for (int i = 0; i < rows; ++i) {
        if (i < static_cast<int>(KeepRow.size()) && KeepRow[i] == 0) {
            ShapeTable->edit();
            ShapeTable->fieldByName(ShapeTables::filterColumn()).setAsInteger(0);
            ShapeTable->post();
        }
        ShapeTable->next();
    }
    ShapeTable->setFilter(withFilterMark(expression));
}

// Both this and GetProperties read the current row, so the cursor's position decides which section
// they describe.
void TSelectForm::GetGeometry(double& A, double& d, double& b, double& t, double& w, double& BT, double& HW) {
    frame::GetGeometry(readCurrentSection(), A, d, b, t, w, BT, HW);
}

void TSelectForm::GetProperties(double& Ix, double& Sx, double& Zx, double& Iy, double& Sy, double& Zy, double& rx,
                                double& ry, double& Cw, double& J) {
    const steel::Section p = readCurrentSection();
    Ix = p.Ix;
    Sx = p.Sx;
    Zx = p.Zx;
    Iy = p.Iy;
    Sy = p.Sy;
    Zy = p.Zy;
    rx = p.rx;
    ry = p.ry;
    Cw = p.Cw;
    J = p.J;
}

void TSelectForm::UpdateProperties() {
    if (State.ShapeName.isEmpty() || !ShapeTable->isOpen() || ShapeTable->isEmpty()) return;
    // The cursor moves to the named section first, since readCurrentSection reads whichever row is
    // current.
    locateSection(State.ShapeName);
    State.SectionProperties = readCurrentSection();
    State.ShapeSelected = true;
    const ProgramDescription& program = MainForm.Program;
    const SectionClasses classes =
        program.classify ? program.classify(State, State.SectionProperties) : SectionClasses{};
    State.AxialClass = classes.axial;
    State.FlexuralClass = classes.flexural;
    if (program.sectionRead) program.sectionRead(State);
    CheckSection();
}

void TSelectForm::CheckSection() {
    const ProgramDescription& program = MainForm.Program;
    // Without checkSection, SectionOK keeps its last value.
    if (program.checkSection) State.SectionOK = program.checkSection(State, {State.AxialClass, State.FlexuralClass});
    MainForm.SetShapeName(currentSectionName());
}

int TSelectForm::SectionClass(int Kind) {
    const ProgramDescription& program = MainForm.Program;
    // A program without a classifier treats every section as class 1.
    if (!program.classify) return 1;
    const SectionClasses classes = program.classify(State, readCurrentSection());
    // Kind 1 asks for the axial class; any other value gives the flexural one.
    return Kind == 1 ? classes.axial : classes.flexural;
}

QString TSelectForm::GetUnitStr(const QString& Name) {
    if (isFixedCriterion(MainForm.Program, Name)) return fixedUnitStr(MainForm.Program, Name);
    return Tables->unitStr(Name);
}

std::optional<int> TSelectForm::criterionItems(int tablePosition, bool metricNames) const {
    // The flag passed is !metricNames, asking for imperial names first. With, say, 3 fixed
    // criteria and 20 offered columns the list has 23 items; a table that cannot be read gives
    // nothing.
    const std::optional<int> columns = offeredColumnCount(SectCombo->itemText(tablePosition), !metricNames);
    if (!columns) return std::nullopt;
    return static_cast<int>(fixedCriteria(MainForm.Program).size()) + *columns;
}

void TSelectForm::GetScrollRange(const QString& Name, double& RangeMin, double& RangeMax, double& Inc, double& AbsMin,
                                 double& AbsMax) {
    if (isFixedCriterion(MainForm.Program, Name)) {
        const ScrollRange range = fixedScrollRange(MainForm.Program, Name);
        RangeMin = range.RangeMin;
        RangeMax = range.RangeMax;
        Inc = range.Inc;
        AbsMin = range.AbsMin;
        AbsMax = range.AbsMax;
        return;
    }
    // A column the format table gives no range for gets the neutral strip.
    RangeMin = 0;
    RangeMax = 100;
    Inc = 1;
    Tables->columnRange(Name, RangeMin, RangeMax, Inc);
    // A column's hard limits: its own range, as after a restore, or 0 and 0.
    AbsMin = MainForm.Program.columnLimitsAreRange ? RangeMin : 0;
    AbsMax = MainForm.Program.columnLimitsAreRange ? RangeMax : 0;
}

ScrollRange TSelectForm::scrollRange(const QString& Name) {
    ScrollRange range;
    GetScrollRange(Name, range.RangeMin, range.RangeMax, range.Inc, range.AbsMin, range.AbsMax);
    return range;
}

void TSelectForm::ScrollBarInit() {
    // Every combo gets the same items, with the fixed criteria before the table's numeric columns,
    // so index 0 is the first fixed criterion.
    const QStringList items = fixedCriteria(MainForm.Program) + numericColumns(*ShapeSource);
    for (const Criterion& c : criteria()) {
        c.combo->clear();
        c.combo->addItems(items);
        c.combo->setCurrentIndex(0);
        setCriterionStrip(*c.scroll, scrollRange(kNoCriterion));
        c.scroll->SetTitle(GetUnitStr(kNoCriterion));
        c.scroll->SetEnabled(false);
    }
}

void TSelectForm::RestoreCriteria() {
    const auto all = criteria();
    for (int k = 0; k < 3; ++k) {
        const TCriterionSlot& slot = State.Config.Criteria[k];
        all[k].combo->setCurrentIndex(slot.ComboIndex);
        TRangeScroll* scroll = all[k].scroll;
        scroll->SetParams(slot.RangeMin, slot.RangeMax, slot.RangeLow, slot.RangeHigh, slot.RangeInc);
        // The stored range ends serve as the hard limits.
        scroll->SetAbsLimits(true, true, slot.RangeMin, slot.RangeMax);
        // The unit in brackets, as a change of the criterion's column shows it.
        scroll->SetTitle(criterionTitle(GetUnitStr(all[k].combo->currentText())));
        // Combo index 0 means no criterion, so its strip is reset and disabled.
        if (slot.ComboIndex == 0) {
            scroll->ResetRange();
            scroll->SetEnabled(false);
        } else {
            scroll->SetEnabled(true);
        }
    }
    if (!State.Config.SearchText.isEmpty()) SearchEdit->setText(State.Config.SearchText);
    // setCurrentIndex does not emit activated, so this does not reopen the table.
    if (SectCombo->currentIndex() != State.Config.ShapeTableIndex)
        SectCombo->setCurrentIndex(State.Config.ShapeTableIndex);
    State.ShapeName = State.Config.SectionName;
}

void TSelectForm::criterionComboChange(const Criterion& c) {
    State.SectionsDirty = true;
    const QString name = c.combo->currentText();
    showCriterionColumn(*c.scroll, name, scrollRange(name), GetUnitStr(name));
    ApplyFilter();
    // Clearing a non-empty search text emits textChanged and so runs SearchByName; an already
    // empty text emits nothing.
    SearchEdit->setText(QString());
}

void TSelectForm::PrimaryComboChange() { criterionComboChange(criteria()[0]); }
void TSelectForm::SecondaryComboChange() { criterionComboChange(criteria()[1]); }
void TSelectForm::TertiaryComboChange() { criterionComboChange(criteria()[2]); }

void TSelectForm::OnScrollChange(QObject*) {
    // A non-empty search text is dropped first, through SearchEditChange, so the ranges and not
    // the name decide the rows.
    SearchEdit->setText(QString());
    State.SectionsDirty = true;
    ApplyFilter();
}

void TSelectForm::MakeQuery(const QString& Name, QString& Term, double Low, double High) {
    Term = frame::MakeQuery(State, MainForm.Program, Name, Low, High);
}

void TSelectForm::showSectionCount() { frame::showSectionCount(MainForm.windowStatusBar(), *ShapeTable); }

void TSelectForm::ApplyRange(bool WithGroup) {
    QStringList terms;
    QStringList names;
    for (const Criterion& c : criteria()) {
        QString term;
        MakeQuery(c.combo->currentText(), term, c.scroll->RangeLow(), c.scroll->RangeHigh());
        terms << term;
        names << c.combo->currentText();
    }
    if (ShapeTable->isOpen()) {
        // WithGroup is true only on ApplyFilter's second pass, when the plain ranges leave more
        // than kMaxFilteredRows rows.
        ShapeTable->setFilter(criteriaFilter(terms, WithGroup, hasFilterColumn()));
        ShapeTable->setFiltered(true);
    }
    showSectionCount();
    resetUnusedWindows(State, MainForm.Program, names);
}

void TSelectForm::ApplyFilter() {
    const QString saved = State.ShapeName;
    // A name search is in force when the filter mentions the name field and the search text is not
    // empty; the range filter is then left alone.
    const bool nameSearchInForce = ShapeTable->filter().contains(State.NameField) && !SearchEdit->text().isEmpty();
    if (!nameSearchInForce) {
        ApplyRange(false);
        if (ShapeTable->recordCount() > kMaxFilteredRows) ApplyRange(true);
    }
    // After screening, the window changes are cleared, so the same state does not screen twice.
    if (anyWindowChanged(State, MainForm.Program) || State.SectionsDirty) {
        CalcCurves();
        clearWindowChanges(State, MainForm.Program);
        if (ShapeTable->isOpen()) ShapeTable->setFiltered(true);
        showSectionCount();
    }
    // If the saved section is filtered out, the first row becomes the selection.
    if (ShapeTable->isOpen() && !locateSection(saved)) ShapeTable->first();
    MainForm.SetShapeName(currentSectionName());
    UpdateProperties();
}

void TSelectForm::CalcCurves() {
    const ProgramDescription& program = MainForm.Program;
    TChildForm* graph = MainForm.form(TabRole::Graph);
    if (!program.candidateCurves || !ShapeTable->isOpen()) {
        // No screening: nothing is kept, so the sections stay due for
        // filtering; the graph still redraws as after every screening.
        State.Curves.CurveCount = 0;
        sendMessage(graph, UM_REDRAWGRAPH);
        return;
    }
    const CurveTexts& texts = program.curveTexts;
    ShapeTable->disableControls();
    ShapeTable->first();
    // Marks from an earlier screening are cleared first, so every row under the criteria is
    // screened again.
    ClearFilterField();
    if (ShapeTable->isEmpty()) {
        dialogs::showError(texts.noSections);
        ShapeTable->enableControls();
        State.Curves.CurveCount = 0;
        sendMessage(graph, UM_REDRAWGRAPH);
        return;
    }

    // Only the first kMaxFilteredRows rows are read. KeepRow's i-th entry belongs to the i-th row
    // read here, which SetFilterField relies on when it walks from the first row.
    const int count = std::min(ShapeTable->recordCount(), kMaxFilteredRows);
    TStatusBar* bar = MainForm.windowStatusBar();
    const QString savedStatus = bar && !bar->Panels.isEmpty() ? bar->Panels[0].Text : QString();
    const auto setStatus = [bar](const QString& text) {
        // Does nothing without a bar or panels, and repaints at once so the text shows during the
        // computation.
        if (!bar || bar->Panels.isEmpty()) return;
        bar->Panels[0].Text = text;
        bar->repaint();
    };
    setStatus(texts.computing);
    QProgressBar* progress = MainForm.windowProgressBar();
    progress->setRange(0, count);
    progress->setValue(0);
    progress->show();
    // Put back whatever way the computation ends.
    const auto restore = [&] {
        progress->hide();
        setStatus(savedStatus);
        ShapeTable->first();
        ShapeTable->enableControls();
    };

    steel::CurveRun run;
    try {
        std::vector<steel::CandidateRow> rows;
        rows.reserve(count);
        // A missing Group or name field gives 0 and an empty name for every row.
        const db::Field* group = ShapeTable->findField(QStringLiteral("Group"));
        const db::Field* name = ShapeTable->findField(State.NameField);
        for (int i = 0; i < count; ++i) {
            steel::CandidateRow row;
            row.Name = name ? name->asString() : QString();
            row.Group = group ? static_cast<int>(group->asInteger()) : 0;
            row.Properties = readCurrentSection();
            rows.push_back(row);
            State.ShapeSelected = true;
            ShapeTable->next();
        }
        run = program.candidateCurves(State, rows, State.Curves, [progress] {
            // Clamped, so extra ticks never pass the maximum.
            progress->setValue(std::min(progress->value() + 1, progress->maximum()));
        });
    } catch (...) {
        restore();
        throw;
    }
    // On Corrupted no marks are written and SectionsDirty stays set, so the next ApplyFilter
    // screens again; CurveFaultsThrow chooses an exception over the dialog.
    if (run.Outcome == steel::CurveOutcome::Corrupted) {
        restore();
        if (CurveFaultsThrow) throw CurvesCorrupted(texts.corrupted.toStdString());
        dialogs::showError(texts.corrupted);
        return;
    }
    std::vector<std::uint8_t> keep(run.KeepRow.begin(), run.KeepRow.end());
    // The marks are written before restore enables the controls again.
    SetFilterField(keep);
    restore();
    if (run.Outcome == steel::CurveOutcome::NoneKept) {
        // NoneKept leaves SectionsDirty set, as Corrupted does. The bar is repainted so the
        // restored status shows behind the dialog.
        if (bar) bar->repaint();
        dialogs::showError(texts.noneKept);
        sendMessage(graph, UM_REDRAWGRAPH);
        return;
    }
    State.SectionsDirty = false;
    sendMessage(graph, UM_REDRAWGRAPH);
}

void TSelectForm::SearchEditChange() { SearchByName(SearchSelection::TypedSection); }

void TSelectForm::SearchByName(SearchSelection selection) {
    const QString typed = SearchEdit->text();
    if (ShapeTable->isOpen()) {
        ShapeTable->setFilter(nameSearchFilter(State.NameField, typed, hasFilterColumn()));
        ShapeTable->setFiltered(true);
        // When no name matches, the filter falls back to the criteria filter built with no terms.
        if (ShapeTable->isEmpty()) {
            ShapeTable->setFilter(criteriaFilter({}, false, hasFilterColumn()));
            ShapeTable->setFiltered(true);
        } else if (selection == SearchSelection::TypedSection && !db::nameSearchKey(typed).isEmpty()) {
            // The section meant is the one named, or the first that begins
            // with the text, not the one selected before.
            db::goToNamedOrFirstRow(*ShapeTable, State.NameField, typed);
            MainForm.SetShapeName(currentSectionName());
        }
    }
    // Before the first show, ApplyFilter is skipped.
    if (!State.SectionsFirstShow) ApplyFilter();
    if (ShapeTable->isOpen()) ShapeTable->refresh();
    showSectionCount();
    MainForm.SetShapeName(currentSectionName());
    UpdateProperties();
    // Set last, so the next ApplyFilter screens again whatever the call above did.
    State.SectionsDirty = true;
}

void TSelectForm::SaveState() {
    // With no table selected (index -1), the stored state is kept as it was.
    if (SectCombo->currentIndex() == -1) return;
    const auto all = criteria();
    for (int k = 0; k < 3; ++k) {
        const TRangeScroll* scroll = all[k].scroll;
        State.Config.Criteria[k] = {scroll->RangeMin(),  scroll->RangeMax(), scroll->RangeLow(),
                                    scroll->RangeHigh(), scroll->RangeInc(), all[k].combo->currentIndex()};
    }
    // The texts are cut to the lengths that offsets gives for the record.
    State.Config.SearchText = SearchEdit->text().left(offsets::SearchTextLength);
    State.Config.ShapeTableIndex = SectCombo->currentIndex();
    State.Config.SectionName = State.ShapeName.left(offsets::SectionNameLength);
}

void TSelectForm::LoadState() {
    // The order matters: the old table is reset and the stored table is opened, and NewShapeTable
    // has ScrollBarInit put that table's columns into the combos. Only then are the stored
    // criterion positions applied. NewShapeTable also empties the search text, so the stored text
    // decides between a name search and the range filter.
    ResetShapeTable();
    SectCombo->setCurrentIndex(State.Config.ShapeTableIndex);
    NewShapeTable();
    RestoreCriteria();
    if (!State.Config.SearchText.isEmpty())
        SearchByName();
    else
        ApplyFilter();
    locateSection(State.ShapeName);
}

// Moves the table's cursor; the result tells whether the name was found.
bool TSelectForm::locateSection(const QString& name) { return Tables->locate(State.NameField, name); }

QString TSelectForm::currentSectionName() const { return Tables->currentName(State.NameField); }

// Each message runs the same method as the matching user action.
void TSelectForm::UMApplyFilter() { ApplyFilter(); }
void TSelectForm::UMUpdateProperties() { UpdateProperties(); }
void TSelectForm::UMResetShapeTable() { ResetShapeTable(); }
void TSelectForm::UMCheckSection() { CheckSection(); }
void TSelectForm::UMChangeShapeTable() { SectComboChange(); }

TChildForm* createSelectForm(FormHost& mainForm) { return new TSelectForm(mainForm); }

}  // namespace frame

#include "moc_Select.cpp"
