#include "frame/Select.h"

#include "controls/PartHint.h"
#include "controls/RScroll.h"
#include "frame/Criteria.h"
#include "frame/DesignState.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/Main.h"
#include "frame/Messages.h"
#include "platform/db/DatabaseError.h"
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

namespace {

const QString kDatabaseName = QStringLiteral("SHAPE");
const QString kIndexTableName = QStringLiteral("Index.db");
const QString kFilterField = QStringLiteral("Filter");
const QString kSectionCountText = QStringLiteral("Number of sections in table: ");

}  // namespace

TSelectForm::TSelectForm(TMainForm& mainForm) : TChildForm(mainForm, QStringLiteral("Sections"), QSize(622, 388)) {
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
    setFont(formFont());
    const auto criterionBox = [this](const char* boxName, const QString& title, int top, const char* labelName,
                                     QLabel*& label, const char* comboName, QComboBox*& combo,
                                     const char* scrollName, TRangeScroll*& scroll) {
        QGroupBox* box = makeGroup(this, boxName, title, QRect(10, top, 238, 91));
        label = makeLabel(box, labelName, QStringLiteral("Parameter:"), QPoint(11, 20));
        combo = makeDropDownList(box, comboName, QRect(84, 16, 143, 21));
        scroll = makeRangeScroll(box, RangeScrollRow(scrollName, {10, 42}).onChange([this](QObject* sender) {
            OnScrollChange(sender);
        }));
        scroll->SetParams(0, 100, 0, 100, 1);
        scroll->SetAbsLimits(false, false, 0, 0);
        return box;
    };
    GroupBox1 = criterionBox("GroupBox1", QStringLiteral("First Criteria"), 8, "Label3", Label3, "PrimaryCombo",
                             PrimaryCombo, "PrScroll", PrScroll);
    GroupBox2 = criterionBox("GroupBox2", QStringLiteral("Second Criteria"), 107, "Label5", Label5, "SecondaryCombo",
                             SecondaryCombo, "SeScroll", SeScroll);
    GroupBox4 = criterionBox("GroupBox4", QStringLiteral("Third Criteria"), 206, "Label4", Label4, "TertiaryCombo",
                             TertiaryCombo, "TeScroll", TeScroll);

    GroupBox3 = makeGroup(this, "GroupBox3", QStringLiteral("Select by Name"), QRect(11, 305, 237, 51));
    SearchEdit = makeEdit(GroupBox3, "SearchEdit", QRect(12, 20, 213, 21));
    controls::setPartHint(SearchEdit, QStringLiteral("Type Shape Name | Type name of desired shape"));
    // The edit starts with a text, so emptying it at creation runs the name
    // search once over the first table.
    SearchEdit->setText(QStringLiteral("SearchEdit"));

    GroupBox6 = makeGroup(this, "GroupBox6", QStringLiteral("Shape Table"), QRect(262, 8, 342, 49));
    SectCombo = makeDropDownList(GroupBox6, "SectCombo", QRect(12, 19, 316, 21));
    controls::setPartHint(SectCombo, QStringLiteral("Select Table | Select a shape table"));

    GroupBox5 = makeGroup(this, "GroupBox5", QStringLiteral("Sections"), QRect(262, 63, 342, 293));
    IndexTable = new db::Table(this);
    FormatTable = new db::Table(this);
    ShapeTable = new db::Table(this);
    for (db::Table* table : {IndexTable, FormatTable, ShapeTable}) table->setDatabaseName(kDatabaseName);
    ShapeSource = new db::TableModel(*ShapeTable, this);
    ShapeGrid = new QTableView(GroupBox5);
    ShapeGrid->setObjectName(QStringLiteral("ShapeGrid"));
    ShapeGrid->setGeometry(12, 22, 321, 259);
    controls::setPartHint(ShapeGrid, QStringLiteral("Select Shape | Select shapes from the table"));
    ShapeGrid->setModel(ShapeSource);
    ShapeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShapeGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ShapeGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ShapeGrid->verticalHeader()->setDefaultSectionSize(18);
    connect(ShapeSource, &db::TableModel::currentRowChanged, ShapeGrid, [this](int row) {
        if (row >= 0) ShapeGrid->selectRow(row);
    });
    connect(ShapeGrid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        ShapeSource->setCurrentRow(index.row());
        ShapeCellClick();
    });

    // Only the user's choices run the change handlers; positions the program
    // sets run nothing.
    connect(SectCombo, &QComboBox::activated, this, [this] { SectComboChange(); });
    connect(PrimaryCombo, &QComboBox::activated, this, [this] { PrimaryComboChange(); });
    connect(SecondaryCombo, &QComboBox::activated, this, [this] { SecondaryComboChange(); });
    connect(TertiaryCombo, &QComboBox::activated, this, [this] { TertiaryComboChange(); });
    connect(SearchEdit, &QLineEdit::textChanged, this, [this] { SearchEditChange(); });
}

std::array<TSelectForm::Criterion, 3> TSelectForm::criteria() const {
    return {Criterion{PrimaryCombo, PrScroll}, Criterion{SecondaryCombo, SeScroll}, Criterion{TertiaryCombo, TeScroll}};
}

void TSelectForm::FormCreate() {
    PrevShapeTable.clear();
    PrevFormatTable.clear();
    int indexRows = 0;
    QString firstTable;
    try {
        IndexTable->setTableName(kIndexTableName);
        IndexTable->open();
        IndexTable->first();
        while (!IndexTable->eof()) {
            ++indexRows;
            const auto& lists = MainForm.Program.listsShapeTable;
            if (lists) {
                State.ShapeCode = IndexTable->fieldByName(QStringLiteral("Code")).asString();
                State.ShapeType = IndexTable->fieldByName(QStringLiteral("Type")).asString();
            }
            if (!lists || lists(State.ShapeType, State.ShapeCode)) {
                const QString name = IndexTable->fieldByName(QStringLiteral("Name")).asString();
                SectCombo->addItem(name);
                if (indexRows == 1) firstTable = name;
            }
            IndexTable->next();
        }
    } catch (const db::DatabaseError&) {
        dialogs::showError(QStringLiteral("Cannot locate index table INDEX.DB"));
        State.DatabaseOK = false;
        return;
    }
    // No item is selected until the stored position is applied.
    SectCombo->setCurrentIndex(-1);
    ShapeTableInit(firstTable);
    // The Input tab's pictures follow the first table as they follow every later one.
    setDiagramPrefix();

    ScrollBarInit();
    SearchEdit->setText(QString());
    RestoreCriteria();
}

void TSelectForm::showEvent(QShowEvent* event) {
    TChildForm::showEvent(event);
    if (!event->spontaneous()) dialogs::guarded([this] { FormShow(); });
}

void TSelectForm::FormShow() {
    if (State.SectionsFirstShow) {
        const auto all = criteria();
        for (int k = 0; k < 3; ++k) all[k].combo->setCurrentIndex(State.Config.Criteria[k].ComboIndex);
        SectCombo->setCurrentIndex(State.Config.ShapeTableIndex);
        State.SectionsFirstShow = false;
    }
    locateSection(State.ShapeName);
}

bool TSelectForm::readIndexRow(const QString& title, QString& formatName, QString& shapeName) {
    IndexTable->setFiltered(false);
    IndexTable->setFilter(indexRowFilter(title));
    IndexTable->setFiltered(true);
    IndexTable->first();
    const bool found = !IndexTable->eof();
    const auto read = [&](const QString& column) {
        return found ? IndexTable->fieldByName(column).asString() : QString();
    };
    formatName = read(QStringLiteral("Format"));
    shapeName = read(QStringLiteral("Shape"));
    State.ShapeCode = read(QStringLiteral("Code"));
    State.ShapeType = read(QStringLiteral("Type"));
    State.ShapeTableName = read(QStringLiteral("Name"));
    State.ColumnMap.clear();
    for (const SectionColumn& column : MainForm.Program.sectionColumns)
        if (column.onlyForCode.isEmpty()) State.ColumnMap.insert(column.mapField, read(column.mapField));
    State.ClassHTable = title.contains(QStringLiteral("Class H"));
    if (MainForm.Program.shapeTableOpened) MainForm.Program.shapeTableOpened(State);
    return found;
}

void TSelectForm::ShapeTableInit(const QString& TableName) {
    QString formatName;
    QString shapeName;
    readIndexRow(TableName, formatName, shapeName);

    ShapeTable->close();
    ShapeTable->setTableName(shapeName);
    try {
        ShapeTable->open();
    } catch (const db::DatabaseError&) {
        dialogs::showError(QStringLiteral("Cannot locate shape table ") + shapeName + QStringLiteral(".db"));
        if (PrevShapeTable.isEmpty()) return;
        // Back to the table in use, with its own index row, so the codes and
        // the column map match the table that is open.
        QString unused;
        readIndexRow(PrevTableTitle, unused, unused);
        ShapeTable->setTableName(PrevShapeTable);
        SectCombo->setCurrentIndex(PrevTableIndex);
        ShapeTable->open();
        PrevShapeTable = ShapeTable->tableName();
        ShapeTable->first();
        // Reopening forgot the columns' visibility, formats and order.
        applyFormatTable(PrevFormatTable);
        return;
    }
    PrevShapeTable = ShapeTable->tableName();
    PrevTableIndex = SectCombo->currentIndex();
    PrevTableTitle = TableName;
    ShapeTable->first();
    applyFormatTable(formatName);
}

void TSelectForm::applyFormatTable(const QString& formatName) {
    try {
        FormatTable->close();
        FormatTable->setTableName(formatName);
        FormatTable->open();
        FormatTable->first();
        int rows = 0;
        while (!FormatTable->eof()) {
            ++rows;
            const QString column = FormatTable->fieldByName(QStringLiteral("Name")).asString();
            const qint64 visible = FormatTable->fieldByName(QStringLiteral("Visible")).asInteger();
            const QString format = FormatTable->fieldByName(QStringLiteral("Format")).asString();
            db::Field& field = ShapeTable->fieldByName(column);
            if (visible == 1) {
                field.setVisible(true);
                if (format.size() >= 2) field.setDisplayFormat(format);
            } else {
                field.setVisible(false);
            }
            FormatTable->next();
        }
        if (!State.UseMetric) {
            // The imperial name first, the metric one after the described columns.
            ShapeTable->fieldByName(QStringLiteral("Designation")).setIndex(rows);
            ShapeTable->fieldByName(QStringLiteral("Name Imperial")).setIndex(1);
        }
    } catch (const db::DatabaseError&) {
        dialogs::showError(QStringLiteral("Cannot locate format table ") + FormatTable->tableName() +
                           QStringLiteral(".db"));
    }
    PrevFormatTable = FormatTable->tableName();
}

void TSelectForm::markAllRowsKept() {
    const db::Field* filter = ShapeTable->findField(kFilterField);
    ShapeTable->first();
    for (int i = 0, rows = ShapeTable->recordCount(); i < rows; ++i) {
        // Rows already marked 1 need no write.
        if (filter && filter->asInteger() != 1) {
            ShapeTable->edit();
            ShapeTable->fieldByName(kFilterField).setAsInteger(1);
            ShapeTable->post();
        }
        ShapeTable->next();
    }
}

void TSelectForm::NewShapeTable() {
    SearchEdit->setText(QString());
    if (ShapeTable->isOpen()) {
        ShapeTable->disableControls();
        ShapeTable->setFiltered(false);
        ShapeTable->setFilter(QString());
        MainForm.SetShapeName(QString());
        markAllRowsKept();
        ShapeTable->enableControls();
    } else {
        MainForm.SetShapeName(QString());
    }
    State.SectionsDirty = true;
    ShapeTableInit(SectCombo->currentText());
    ScrollBarInit();
    setDiagramPrefix();
}

void TSelectForm::setDiagramPrefix() {
    if (MainForm.Program.diagramPrefix) State.DiagramPrefix = MainForm.Program.diagramPrefix(State.ShapeCode);
}

bool TSelectForm::hasFilterColumn() const { return ShapeTable->isOpen() && ShapeTable->findField(kFilterField); }

steel::Section TSelectForm::readCurrentSection() const {
    const ProgramDescription& program = MainForm.Program;
    return readSection(*ShapeTable, State.ColumnMap, program.sectionColumns, State.ShapeCode,
                       program.pipeRatiosFromGeometry);
}

void TSelectForm::SectComboChange() {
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
    ShapeTable->setFiltered(false);
    markAllRowsKept();
    if (!expression.isEmpty()) {
        ShapeTable->setFilter(expression);
        ShapeTable->setFiltered(true);
    }
}

void TSelectForm::SetFilterField(const std::vector<std::uint8_t>& KeepRow) {
    // A table without the column has nothing to mark and no mark in its filter.
    if (!ShapeTable->isOpen() || !ShapeTable->findField(kFilterField)) return;
    // Without the mark the rows stay in view while they are marked.
    const QString expression = withoutFilterMark(ShapeTable->filter());
    ShapeTable->setFilter(expression);
    const int rows = std::min(ShapeTable->recordCount(), kMaxFilteredRows);
    ShapeTable->first();
    for (int i = 0; i < rows; ++i) {
        if (i < static_cast<int>(KeepRow.size()) && KeepRow[i] == 0) {
            ShapeTable->edit();
            ShapeTable->fieldByName(kFilterField).setAsInteger(0);
            ShapeTable->post();
        }
        ShapeTable->next();
    }
    ShapeTable->setFilter(withFilterMark(expression));
}

void TSelectForm::GetGeometry(double& A, double& d, double& b, double& t, double& w, double& BT, double& HW) {
    const steel::Section p = readCurrentSection();
    A = p.A;
    d = p.d;
    b = p.b;
    t = p.t;
    w = p.w;
    BT = p.bt;
    HW = p.hw;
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

void TSelectForm::SetCurveName(const QString& Name, int Index) {
    std::vector<QString>& names = State.Curves.CurveNames;
    if (Index >= 0 && Index < static_cast<int>(names.size())) names[Index] = Name;
}

void TSelectForm::UpdateProperties() {
    if (State.ShapeName.isEmpty() || !ShapeTable->isOpen() || ShapeTable->isEmpty()) return;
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
    if (program.checkSection) State.SectionOK = program.checkSection(State, {State.AxialClass, State.FlexuralClass});
    MainForm.SetShapeName(currentSectionName());
}

int TSelectForm::SectionClass(int Kind) {
    const ProgramDescription& program = MainForm.Program;
    // A program without a classifier treats every section as class 1.
    if (!program.classify) return 1;
    const SectionClasses classes = program.classify(State, readCurrentSection());
    return Kind == 1 ? classes.axial : classes.flexural;
}

bool TSelectForm::findFormatRow(const QString& column) {
    if (FormatTable->tableName().isEmpty()) return false;
    FormatTable->open();
    FormatTable->setFiltered(false);
    FormatTable->setFilter(formatRowFilter(column));
    FormatTable->setFiltered(true);
    FormatTable->first();
    return !FormatTable->eof();
}

void TSelectForm::endFormatLookup() {
    if (!FormatTable->isOpen()) return;
    FormatTable->setFiltered(false);
    FormatTable->setFilter(QString());
}

QString TSelectForm::GetUnitStr(const QString& Name) {
    if (isFixedCriterion(MainForm.Program, Name)) return fixedUnitStr(MainForm.Program, Name);
    QString unit;
    if (findFormatRow(Name)) unit = FormatTable->fieldByName(QStringLiteral("Unit Str")).asString();
    endFormatLookup();
    return unit;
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
    if (findFormatRow(Name) && !FormatTable->fieldByName(QStringLiteral("Format")).asString().isEmpty()) {
        RangeMin = FormatTable->fieldByName(QStringLiteral("Minimum")).asFloat();
        RangeMax = FormatTable->fieldByName(QStringLiteral("Maximum")).asFloat();
        Inc = FormatTable->fieldByName(QStringLiteral("Increment")).asFloat();
    }
    endFormatLookup();
    // A column's hard limits: its own range, as after a restore, or 0 and 0.
    AbsMin = MainForm.Program.columnLimitsAreRange ? RangeMin : 0;
    AbsMax = MainForm.Program.columnLimitsAreRange ? RangeMax : 0;
}

void TSelectForm::ScrollBarInit() {
    QStringList items = fixedCriteria(MainForm.Program);
    // Only numbers can be filtered between two bounds.
    for (int column = 1; column < ShapeSource->columnCount(); ++column)
        if (const db::Field* field = ShapeSource->fieldOfColumn(column); field && field->dataType() != db::FieldType::Text)
            items << field->fieldName();
    for (const Criterion& c : criteria()) {
        c.combo->clear();
        c.combo->addItems(items);
        c.combo->setCurrentIndex(0);
        double rangeMin = 0, rangeMax = 0, inc = 0, absMin = 0, absMax = 0;
        GetScrollRange(kNoCriterion, rangeMin, rangeMax, inc, absMin, absMax);
        c.scroll->SetParams(rangeMin, rangeMax, rangeMin, rangeMax, inc);
        c.scroll->SetAbsLimits(true, true, absMin, absMax);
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
        scroll->SetAbsLimits(true, true, slot.RangeMin, slot.RangeMax);
        scroll->SetTitle(GetUnitStr(all[k].combo->currentText()));
        if (slot.ComboIndex == 0) {
            scroll->ResetRange();
            scroll->SetEnabled(false);
        } else {
            scroll->SetEnabled(true);
        }
    }
    if (!State.Config.SearchText.isEmpty()) SearchEdit->setText(State.Config.SearchText);
    if (SectCombo->currentIndex() != State.Config.ShapeTableIndex)
        SectCombo->setCurrentIndex(State.Config.ShapeTableIndex);
    State.ShapeName = State.Config.SectionName;
}

void TSelectForm::criterionComboChange(const Criterion& c) {
    State.SectionsDirty = true;
    c.scroll->ResetRange();
    const QString name = c.combo->currentText();
    if (name != kNoCriterion) {
        c.scroll->SetEnabled(true);
        double rangeMin = 0, rangeMax = 0, inc = 0, absMin = 0, absMax = 0;
        GetScrollRange(name, rangeMin, rangeMax, inc, absMin, absMax);
        c.scroll->SetParams(rangeMin, rangeMax, rangeMin, rangeMax, inc);
        c.scroll->SetAbsLimits(true, true, absMin, absMax);
    } else {
        c.scroll->SetEnabled(false);
    }
    const QString unit = GetUnitStr(name);
    if (!unit.isEmpty()) c.scroll->SetTitle(QStringLiteral("[") + unit + QStringLiteral("]"));
    ApplyFilter();
    SearchEdit->setText(QString());
}

void TSelectForm::PrimaryComboChange() { criterionComboChange(criteria()[0]); }
void TSelectForm::SecondaryComboChange() { criterionComboChange(criteria()[1]); }
void TSelectForm::TertiaryComboChange() { criterionComboChange(criteria()[2]); }

void TSelectForm::OnScrollChange(QObject*) {
    SearchEdit->setText(QString());
    State.SectionsDirty = true;
    ApplyFilter();
}

void TSelectForm::MakeQuery(const QString& Name, QString& Term, double Low, double High) {
    Term = frame::MakeQuery(State, MainForm.Program, Name, Low, High);
}

void TSelectForm::showSectionCount() {
    if (TStatusBar* bar = MainForm.AStatusBar; bar && !bar->Panels.isEmpty()) {
        bar->Panels[0].Text = kSectionCountText + QString::number(ShapeTable->recordCount());
        bar->update();
    }
}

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
        ShapeTable->setFilter(criteriaFilter(terms, WithGroup, hasFilterColumn()));
        ShapeTable->setFiltered(true);
    }
    showSectionCount();
    resetUnusedWindows(State, MainForm.Program, names);
}

void TSelectForm::ApplyFilter() {
    const QString saved = State.ShapeName;
    const bool nameSearchInForce =
        ShapeTable->filter().contains(State.NameField) && !SearchEdit->text().isEmpty();
    if (!nameSearchInForce) {
        ApplyRange(false);
        if (ShapeTable->recordCount() > kMaxFilteredRows) ApplyRange(true);
    }
    if (anyWindowChanged(State, MainForm.Program) || State.SectionsDirty) {
        CalcCurves();
        clearWindowChanges(State, MainForm.Program);
        if (ShapeTable->isOpen()) ShapeTable->setFiltered(true);
        showSectionCount();
    }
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
    ClearFilterField();
    if (ShapeTable->isEmpty()) {
        dialogs::showError(texts.noSections);
        ShapeTable->enableControls();
        State.Curves.CurveCount = 0;
        sendMessage(graph, UM_REDRAWGRAPH);
        return;
    }

    const int count = std::min(ShapeTable->recordCount(), kMaxFilteredRows);
    TStatusBar* bar = MainForm.AStatusBar;
    const QString savedStatus = bar && !bar->Panels.isEmpty() ? bar->Panels[0].Text : QString();
    const auto setStatus = [bar](const QString& text) {
        if (!bar || bar->Panels.isEmpty()) return;
        bar->Panels[0].Text = text;
        bar->repaint();
    };
    setStatus(texts.computing);
    QProgressBar* progress = MainForm.SBProgBar;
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
        run = program.candidateCurves(State, rows, State.Curves,
                                      [progress] { progress->setValue(std::min(progress->value() + 1, progress->maximum())); });
    } catch (...) {
        restore();
        throw;
    }
    if (run.Outcome == steel::CurveOutcome::Corrupted) {
        restore();
        dialogs::showError(texts.corrupted);
        return;
    }
    std::vector<std::uint8_t> keep(run.KeepRow.begin(), run.KeepRow.end());
    SetFilterField(keep);
    restore();
    if (run.Outcome == steel::CurveOutcome::NoneKept) {
        if (bar) bar->repaint();
        dialogs::showError(texts.noneKept);
        sendMessage(graph, UM_REDRAWGRAPH);
        return;
    }
    State.SectionsDirty = false;
    sendMessage(graph, UM_REDRAWGRAPH);
}

void TSelectForm::SearchEditChange() { SearchByName(); }

void TSelectForm::SearchByName() {
    if (ShapeTable->isOpen()) {
        const QString s = nameSearchText(SearchEdit->text(), State.ShapeCode);
        ShapeTable->setFilter(nameSearchFilter(State.NameField, s, hasFilterColumn()));
        ShapeTable->setFiltered(true);
        if (ShapeTable->isEmpty()) {
            ShapeTable->setFilter(criteriaFilter({}, false, hasFilterColumn()));
            ShapeTable->setFiltered(true);
        }
    }
    if (!State.SectionsFirstShow) ApplyFilter();
    if (ShapeTable->isOpen()) ShapeTable->refresh();
    showSectionCount();
    MainForm.SetShapeName(currentSectionName());
    UpdateProperties();
    State.SectionsDirty = true;
}

void TSelectForm::SaveState() {
    if (SectCombo->currentIndex() == -1) return;
    const auto all = criteria();
    for (int k = 0; k < 3; ++k) {
        const TRangeScroll* scroll = all[k].scroll;
        State.Config.Criteria[k] = {scroll->RangeMin(), scroll->RangeMax(), scroll->RangeLow(),
                                    scroll->RangeHigh(), scroll->RangeInc(), all[k].combo->currentIndex()};
    }
    State.Config.SearchText = SearchEdit->text().left(offsets::SearchTextLength);
    State.Config.ShapeTableIndex = SectCombo->currentIndex();
    State.Config.SectionName = State.ShapeName.left(offsets::SectionNameLength);
}

void TSelectForm::LoadState() {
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

bool TSelectForm::locateSection(const QString& name) {
    if (!ShapeTable->isOpen() || name.isEmpty()) return false;
    return ShapeTable->locate(State.NameField, name);
}

QString TSelectForm::currentSectionName() const {
    if (!ShapeTable->isOpen() || ShapeTable->isEmpty()) return QString();
    const db::Field* field = ShapeTable->findField(State.NameField);
    return field ? field->asString() : QString();
}

void TSelectForm::UMApplyFilter() { ApplyFilter(); }
void TSelectForm::UMUpdateProperties() { UpdateProperties(); }
void TSelectForm::UMResetShapeTable() { ResetShapeTable(); }
void TSelectForm::UMCheckSection() { CheckSection(); }
void TSelectForm::UMChangeShapeTable() { SectComboChange(); }

TChildForm* createSelectForm(TMainForm& mainForm) { return new TSelectForm(mainForm); }

}  // namespace frame
