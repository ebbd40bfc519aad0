/*
 * Checks the section-selection form, TSelectForm, against a section database written into a
 * temporary folder for each test. The fixture builds a main window with a plain Graph child and
 * the select form, with the program's classify and check hooks recording their calls. Each test
 * then acts as the user does, through the table and criterion combos, the search edit, the range
 * scrolls and sent messages. It checks the shape table's filter text and row count, the design
 * state, the saved config record, the recorded message boxes and the name-column widths. The last
 * test drives ShapeTables and its layout directly, without a main window.
 */
#include "GridNames.h"
#include "ShapeDatabaseFixture.h"
#include "beam_column/TarvoxProgram.h"
#include "controls/RScroll.h"
#include "frame/ColumnMap.h"
#include "frame/ConfigRecord.h"
#include "frame/DesignState.h"
#include "frame/Main.h"
#include "frame/MessageDispatch.h"
#include "frame/Messages.h"
#include "frame/Select.h"
#include "frame/ShapeTables.h"
#include "frame/StatusBar.h"
#include "platform/db/AliasFolder.h"
#include "platform/db/Table.h"
#include "platform/db/TableModel.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

using namespace frame;

namespace {

// The Sections form of a main window whose only other form is a Graph form
// that answers nothing; every send and every box is recorded.
ProgramDescription withoutCurves(ProgramDescription program) {
    // Returns a copy with no candidate-curve hook. A test can still set program.candidateCurves
    // before calling make, as CandidateCurvesHookReplacesTheRedraw does.
    program.candidateCurves = nullptr;
    return program;
}

// Each test gets a fresh temporary folder and a fresh main window. Member order matters: dir is
// declared before alias, whose initializer reads dir.path(), so the folder exists when alias is
// built.
class SelectForm : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so TearDown can put the working directory back once the main window is gone.
        previousFolder = QDir::currentPath();
        // An ASSERT in SetUp ends the test before the body runs if the temporary folder could not
        // be made.
        ASSERT_TRUE(dir.isValid());
        // Passed to TMainForm as its third argument; mkpath also creates the intermediate "suite"
        // folder.
        exeDir = dir.path() + QStringLiteral("/suite/tarvox/");
        QDir().mkpath(exeDir);
        // Same path alias was built with, so the tables make writes are where alias points.
        databaseDir = dir.path() + QStringLiteral("/database");
    }
    void TearDown() override {
        // The window and its child forms are destroyed here, inside TearDown, before the working
        // directory is restored.
        main.reset();
        QDir::setCurrent(previousFolder);
    }

    // Every call rewrites the database, so a test may call it again after main.reset() with
    // another row count. By default the first row is listed, the Big table has 450 rows and there
    // is no Mixed table.
    TSelectForm& make(sectionstest::FirstRow first = sectionstest::FirstRow::Listed, int bigRows = 450,
                      bool withMixed = false) {
        sectionstest::writeSectionDatabase(databaseDir, first, bigRows, withMixed);
        return makeWithoutDatabase();
    }

    // The form on the fixture database with "Mixed Shapes", that table chosen.
    TSelectForm& makeOnMixedTable() {
        // Writes the extra "Mixed Shapes" table. The first-showing flag is cleared before the
        // table is chosen.
        TSelectForm& form = make(sectionstest::FirstRow::Listed, 450, true);
        main->State.SectionsFirstShow = false;
        chooseTable(form, "Mixed Shapes");
        return form;
    }

    // setCurrentIndex alone does not emit QComboBox::activated, which Qt only emits on user
    // interaction. Emitting it is what runs the form's table-change handler. A failed ASSERT here
    // returns from this helper only, not from the test.
    static void chooseTable(TSelectForm& form, const QString& title) {
        const int index = form.SectCombo->findText(title);
        ASSERT_GE(index, 0) << title.toStdString();
        form.SectCombo->setCurrentIndex(index);
        emit form.SectCombo->activated(index);
    }

    TSelectForm& makeWithoutDatabase() {
        // Records each classified section's area as text and always answers classes 3 and 3.
        // SelectedSectionIsReadClassifiedAndChecked reads both the list and the classes.
        program.classify = [this](const DesignState&, const steel::Section& section) {
            classified << QString::number(section.A);
            return SectionClasses{3, 3};
        };
        // Counts its calls and passes a section only above 5000 of area. For example, W310x39 with
        // A 4940 fails, and the same state with A set to 9000 passes.
        program.checkSection = [this](const DesignState& state, const SectionClasses&) {
            ++checks;
            return state.SectionProperties.A > 5000;
        };
        // The lambdas above capture this, so the fixture must outlive main; TearDown resets main
        // first.
        main = std::make_unique<TMainForm>(program, QSize(1024, 768), exeDir);
        // The Graph slot is filled before the select form exists. Constructing TSelectForm already
        // reads the index table, since MissingIndexTableIsTheOnlyMessage finds its box right after
        // this call.
        main->ChildForms[beam_column::GraphTab] = new TChildForm(*main, QStringLiteral("Graph"), QSize(613, 355));
        auto* form = new TSelectForm(*main);
        main->ChildForms[beam_column::SectionsTab] = form;
        return *form;
    }

    // Picks an item of a criterion combo as the user does.
    static void choose(QComboBox* combo, const QString& item) {
        // Same steps as chooseTable, for the criterion combos whose activated signal rebuilds the
        // filter.
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Walks the form's own table, so the list holds only the rows its current filter passes. It
    // rewinds to the first row at the end, which moves the current record; checks of the current
    // section must come before this call.
    QStringList designations(db::Table& table) {
        QStringList names;
        table.first();
        while (!table.eof()) {
            names << table.fieldByName("Designation").asString();
            table.next();
        }
        table.first();
        return names;
    }

    // "Filter" of every row of a table, unfiltered, read from the file.
    QList<int> filterColumn(const QString& tableName) {
        // A second Table object on the same file, so the form's filter does not apply. The list
        // position is the row's position in the file, so marks[299] is the 300th row.
        db::Table table;
        table.setDatabaseName(databaseDir);
        table.setTableName(tableName);
        table.open();
        QList<int> marks;
        for (table.first(); !table.eof(); table.next()) marks << int(table.fieldByName("Filter").asInteger());
        return marks;
    }

    // The first status panel carries "Number of sections in table: N" after each filtering.
    QString statusText() const { return main->AStatusBar->Panels[0].Text; }

    QTemporaryDir dir;
    QString exeDir;
    QString databaseDir;
    QString previousFolder;
    // Built in place from dir's path; this relies on dir being declared above it.
    std::optional<sectionstest::ShapeAlias> alias{std::in_place, dir.path() + QStringLiteral("/database")};
    // Records every message box the form raises; tests read texts() and each box's caption.
    dialogs::RecordingDialogs boxes;
    // The beam-column program with a classifier and a check that record their
    // calls, without its candidate curves (the fixture's sections are made up).
    ProgramDescription program = withoutCurves(beam_column::tarvoxProgram());
    std::unique_ptr<TMainForm> main;
    // One entry per classify call: the section's area as text.
    QStringList classified;
    // Number of checkSection calls.
    int checks = 0;
};

}  // namespace

// No database is written, so the index table is missing.
TEST_F(SelectForm, MissingIndexTableIsTheOnlyMessage) {
    makeWithoutDatabase();
    // The file that is not there is named.
    const QString missing = dir.path() + QStringLiteral("/database/") + db::databaseFileName();
    // Exactly one box, holding two lines: the form's own message, then the table's, with the full
    // path of the missing file.
    EXPECT_EQ(boxes.texts(),
              QStringList{"Cannot locate index table INDEX.DB\nCannot locate table Index.db: database file " + missing +
                          " does not exist"});
    EXPECT_EQ(boxes.boxes.value(0).caption, QStringLiteral("Error"));
    EXPECT_FALSE(main->State.DatabaseOK);
}

// The default database opens the table at the record's position 0 with no box.
TEST_F(SelectForm, CreationListsTheTablesAndOpensTheFirst) {
    TSelectForm& form = make();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('|').toStdString();
    QStringList listed;
    // Titles in combo order, which the next check expects to follow the index table's rows.
    for (int i = 0; i < form.SectCombo->count(); ++i) listed << form.SectCombo->itemText(i);
    EXPECT_EQ(listed, (QStringList{"W Shapes", "Pipe Shapes", "Elastic Class H Shapes", "Missing Shapes",
                                   "Bob's Shapes", "Big Shapes", "Bare Shapes"}));
    EXPECT_EQ(form.SectCombo->currentIndex(), 0);  // the record's table position
    EXPECT_EQ(form.ShapeTable->tableName(), QStringLiteral("W"));
    const DesignState& s = main->State;
    EXPECT_EQ(s.ShapeTableName, QStringLiteral("W Shapes"));
    EXPECT_EQ(s.ShapeCode, QStringLiteral("W"));
    // ColumnMap maps the form's quantity names to this table's column names: Depth reads column d,
    // rx reads rx.
    EXPECT_EQ(s.ColumnMap["Depth"], QStringLiteral("d"));
    EXPECT_EQ(s.ColumnMap["rx"], QStringLiteral("rx"));
    // Per-table prefix; the Pipe table gives "bcro" in MissingShapeTableReturnsToThePreviousTable.
    EXPECT_EQ(s.DiagramPrefix, QStringLiteral("bcw"));
    EXPECT_FALSE(s.ClassHTable);
    // The criteria start at "[none]" with their scrolls off; the first grid
    // column is not offered, nor is a text column (no numeric bounds).
    const QStringList expectedItems{
        "[none]", "Cf", "Mfx", "Mfy", "Lx", "Ly", "Area", "d",  "b",  "w",  "b/t",   "h/w",
        "Ix",     "Sx", "Zx",  "Iy",  "Sy", "Zy", "J",    "Cw", "rx", "ry", "Filter"};  // no format row hides it
    // All three criterion combos carry the same item list and start at index 0.
    for (QComboBox* combo : {form.PrimaryCombo, form.SecondaryCombo, form.TertiaryCombo}) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        EXPECT_EQ(items, expectedItems);
        EXPECT_EQ(combo->currentIndex(), 0);
    }
    // With "[none]" chosen, the primary scroll is off and has no title.
    EXPECT_FALSE(form.PrScroll->Enabled());
    EXPECT_EQ(form.PrScroll->Title(), QString());
    EXPECT_TRUE(form.SearchEdit->text().isEmpty());
}

TEST_F(SelectForm, FormatRowsSetVisibilityAndDisplayFormats) {
    TSelectForm& form = make();
    db::Table& t = *form.ShapeTable;
    // Columns with a format row that hides them stay in the table but are not shown.
    EXPECT_FALSE(t.fieldByName("t").visible());
    EXPECT_FALSE(t.fieldByName("Group").visible());
    EXPECT_TRUE(t.fieldByName("Filter").visible());  // no format row describes it
    // Display formats come from each column's format row.
    EXPECT_EQ(t.fieldByName("Area").displayFormat(), QStringLiteral("#,##0"));
    EXPECT_EQ(t.fieldByName("d").displayFormat(), QStringLiteral("0.0"));
    // A one-character format shows the column but gives it no format.
    EXPECT_TRUE(t.fieldByName("b").visible());
    EXPECT_EQ(t.fieldByName("b").displayFormat(), QString());
}

TEST_F(SelectForm, ImperialNamesComeFirstWithMetricDesignationsOff) {
    TSelectForm& form = make();
    // With metric off, UM_CHANGESHAPETABLE applies the format table again with the imperial name
    // leading.
    setUseMetric(main->State, false);
    sendMessage(&form, UM_CHANGESHAPETABLE);
    db::Table& t = *form.ShapeTable;
    // 20 format rows: the metric name moves to 20, then the imperial one to 1.
    EXPECT_EQ(t.fieldByName("Name Imperial").index(), 1);
    EXPECT_EQ(t.fieldByName("Designation").index(), 20);
    // Once the metric name has moved to 20, field 0 is Area.
    EXPECT_EQ(t.fieldAt(0).fieldName(), QStringLiteral("Area"));
    // The selected name is now the first row's imperial name; the metric one is W1100x607.
    EXPECT_EQ(main->State.ShapeName, QStringLiteral("W44X408"));
}

// The record's table position names no listed table, so the box shows an empty name before ".db"
// and no table opens. The index itself was read, so DatabaseOK stays true.
TEST_F(SelectForm, UnlistedFirstRowOpensNoTableUntilOneIsChosen) {
    TSelectForm& form = make(sectionstest::FirstRow::Unlisted);
    EXPECT_EQ(boxes.texts(), QStringList{"Cannot locate shape table .db"});
    EXPECT_FALSE(form.ShapeTable->isOpen());
    EXPECT_TRUE(main->State.DatabaseOK);
    // Filtering with no table open selects nothing and raises nothing.
    sendMessage(&form, UM_APPLYFILTER);
    EXPECT_EQ(main->State.ShapeName, QString());

    // Cleared so the isEmpty check below covers only the table choice.
    boxes.clear();
    form.SectCombo->setCurrentIndex(0);
    emit form.SectCombo->activated(0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(form.ShapeTable->tableName(), QStringLiteral("W"));
    // Opening a table selects its first row's name.
    EXPECT_EQ(main->State.ShapeName, QStringLiteral("W1100x607"));
}

TEST_F(SelectForm, MissingShapeTableReturnsToThePreviousTable) {
    TSelectForm& form = make();
    form.SectCombo->setCurrentIndex(1);
    emit form.SectCombo->activated(1);  // Pipe Shapes
    ASSERT_EQ(main->State.ShapeCode, QStringLiteral("PIPE"));
    EXPECT_EQ(main->State.DiagramPrefix, QStringLiteral("bcro"));
    form.SectCombo->setCurrentIndex(3);
    emit form.SectCombo->activated(3);  // Missing Shapes
    EXPECT_EQ(boxes.texts(), QStringList{"Cannot locate shape table Nowhere.db"});
    // The failed choice puts the combo back on Pipe Shapes.
    EXPECT_EQ(form.SectCombo->currentIndex(), 1);
    EXPECT_EQ(form.ShapeTable->tableName(), QStringLiteral("Pipe"));
    // The codes and the map are the open table's again.
    EXPECT_EQ(main->State.ShapeCode, QStringLiteral("PIPE"));
    // A "-" in the map marks a column the table lacks; ColumnMapSpecialValues shows Zx then reads
    // as Sx.
    EXPECT_EQ(main->State.ColumnMap["Zx"], QStringLiteral("-"));
    EXPECT_EQ(main->State.ShapeName, QStringLiteral("PIPE100"));
    // So are its column visibility and display formats.
    EXPECT_FALSE(form.ShapeTable->fieldByName("t").visible());
    EXPECT_EQ(form.ShapeTable->fieldByName("Area").displayFormat(), QStringLiteral("#,##0"));
}

// A table without the "Filter" column can be chosen, filtered and searched:
// its filters leave the mark out.
TEST_F(SelectForm, ATableWithoutTheFilterColumnIsBrowsed) {
    TSelectForm& form = make();
    main->State.SectionsFirstShow = false;
    const int bare = form.SectCombo->findText("Bare Shapes");
    form.SectCombo->setCurrentIndex(bare);
    emit form.SectCombo->activated(bare);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(form.ShapeTable->tableName(), QStringLiteral("Bare"));
    EXPECT_GT(form.ShapeTable->recordCount(), 0);
    choose(form.PrimaryCombo, "Cf");
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('|').toStdString();
    // Without a Filter column, the criteria filter has no "(Filter = 1) AND" prefix and starts at
    // the Area term.
    EXPECT_TRUE(form.ShapeTable->filter().startsWith("(Area >= ")) << form.ShapeTable->filter().toStdString();
    form.SearchEdit->setText("w310");
    // The typed text is upper-cased and gets a trailing star; there is no Filter term here either.
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(UPPER('Designation') = 'W310*')"));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('|').toStdString();
}

TEST_F(SelectForm, MissingFormatTableIsReportedAndTheTableStaysOpen) {
    TSelectForm& form = make();
    form.SectCombo->setCurrentIndex(4);
    // The quote in the title is kept unchanged in ShapeTableName below.
    emit form.SectCombo->activated(4);  // Bob's Shapes: a quote in the title
    // The missing format table is only reported; the shape table stays open and its first row is
    // selected.
    EXPECT_EQ(boxes.texts(), QStringList{"Cannot locate format table NoFormat.db"});
    EXPECT_TRUE(form.ShapeTable->isOpen());
    EXPECT_EQ(main->State.ShapeTableName, QStringLiteral("Bob's Shapes"));
    EXPECT_EQ(main->State.ShapeName, QStringLiteral("W1100x607"));
}

TEST_F(SelectForm, ColumnMapSpecialValues) {
    TSelectForm& form = make();
    form.SectCombo->setCurrentIndex(1);
    emit form.SectCombo->activated(1);  // Pipe: Zx "-", J and Cw "0"
    double A, d, b, t, w, BT, HW;
    form.GetGeometry(A, d, b, t, w, BT, HW);
    EXPECT_DOUBLE_EQ(BT, 114.0 / 6);
    EXPECT_DOUBLE_EQ(HW, 114.0 / 6);
    double Ix, Sx, Zx, Iy, Sy, Zy, rx, ry, Cw, J;
    form.GetProperties(Ix, Sx, Zx, Iy, Sy, Zy, rx, ry, Cw, J);
    // Zx mapped to "-" takes Sx's value.
    EXPECT_DOUBLE_EQ(Zx, Sx);
    // Zy still reads its own column, 7e4.
    EXPECT_DOUBLE_EQ(Zy, 7e4);
    // J and Cw mapped to "0" read as zero rather than from a column.
    EXPECT_DOUBLE_EQ(J, 0);
    EXPECT_DOUBLE_EQ(Cw, 0);
    // locate moves the table's cursor and GetGeometry reads the current row, so the next call sees
    // PIPE0.
    ASSERT_TRUE(form.ShapeTable->locate("Designation", "PIPE0"));
    form.GetGeometry(A, d, b, t, w, BT, HW);
    EXPECT_DOUBLE_EQ(BT, 0);
    EXPECT_DOUBLE_EQ(HW, 0);
}

TEST_F(SelectForm, SelectedSectionIsReadClassifiedAndChecked) {
    TSelectForm& form = make();
    main->State.SectionsFirstShow = false;
    form.SectCombo->setCurrentIndex(2);
    emit form.SectCombo->activated(2);  // Elastic Class H Shapes: Zy "-"
    // Opening the table may already have run the hooks; clearing here makes the counts below cover
    // only the click.
    classified.clear();
    checks = 0;
    ASSERT_TRUE(form.ShapeTable->locate("Designation", "W310x39"));
    // The grid's current row is set to the table's record number so ShapeCellClick reads that row.
    form.ShapeSource->setCurrentRow(form.ShapeTable->recNo());
    form.ShapeCellClick();
    const DesignState& s = main->State;
    EXPECT_EQ(s.ShapeName, QStringLiteral("W310x39"));
    EXPECT_TRUE(s.ShapeSelected);
    EXPECT_DOUBLE_EQ(s.SectionProperties.A, 4940);
    EXPECT_DOUBLE_EQ(s.SectionProperties.Zy, 8.8e4);  // Sy stands in
    EXPECT_DOUBLE_EQ(s.SectionProperties.Zx, 6.1e5);
    EXPECT_EQ(classified, (QStringList{"4940"}));
    EXPECT_EQ(s.AxialClass, 3);
    EXPECT_EQ(s.FlexuralClass, 3);
    EXPECT_DOUBLE_EQ(s.ExponentN, 2.24);
    EXPECT_EQ(checks, 1);
    // Area 4940 is not above the hook's 5000, so the check fails.
    EXPECT_FALSE(s.SectionOK);

    // UM_CHECKSECTION runs the check alone.
    main->State.SectionProperties.A = 9000;
    sendMessage(&form, UM_CHECKSECTION);
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(s.SectionOK);
    EXPECT_EQ(classified.size(), 1);
}

TEST_F(SelectForm, ChoosingCfFiltersByMinimumArea) {
    TSelectForm& form = make();
    main->State.SectionsFirstShow = false;
    choose(form.PrimaryCombo, "Cf");
    // Cf is the only criterion chosen: its strip runs 0 to 12000 kN in steps of 200. The filter
    // bounds Area from below, at 0 for the strip's low end.
    EXPECT_TRUE(form.PrScroll->Enabled());
    EXPECT_DOUBLE_EQ(form.PrScroll->RangeMin(), 0);
    EXPECT_DOUBLE_EQ(form.PrScroll->RangeMax(), 12000);
    EXPECT_DOUBLE_EQ(form.PrScroll->RangeLow(), 0);
    EXPECT_DOUBLE_EQ(form.PrScroll->RangeHigh(), 12000);
    EXPECT_DOUBLE_EQ(form.PrScroll->RangeInc(), 200);
    EXPECT_EQ(form.PrScroll->Title(), QStringLiteral("[kN]"));
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (Area >= 0)"));
    // All five rows of the fixture's W table pass.
    EXPECT_EQ(statusText(), QStringLiteral("Number of sections in table: 5"));

    // A column criterion takes the format row's range and unit.
    choose(form.TertiaryCombo, "d");
    EXPECT_EQ(form.TeScroll->Title(), QStringLiteral("[mm]"));
    EXPECT_DOUBLE_EQ(form.TeScroll->RangeMin(), 100);
    EXPECT_DOUBLE_EQ(form.TeScroll->RangeMax(), 1150);
    EXPECT_DOUBLE_EQ(form.TeScroll->RangeInc(), 50);
    EXPECT_EQ(form.ShapeTable->filter(),
              QStringLiteral("(Filter = 1) AND (Area >= 0) AND ((d >= 100) AND (d <= 1150))"));

    // Clearing the primary criterion drops its term and keeps the tertiary one.
    choose(form.PrimaryCombo, "[none]");
    EXPECT_FALSE(form.PrScroll->Enabled());
    EXPECT_EQ(form.PrScroll->Title(), QString());
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND ((d >= 100) AND (d <= 1150))"));
}

TEST_F(SelectForm, MomentTermUsesElasticModulusWhenZyIsMissing) {
    TSelectForm& form = make();
    main->State.SectionsFirstShow = false;
    form.SectCombo->setCurrentIndex(2);
    emit form.SectCombo->activated(2);
    choose(form.PrimaryCombo, "Mfx");
    // On this table the Mfx term bounds Sx, not a plastic modulus.
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (Sx >= 0)"));
}

TEST_F(SelectForm, MoreThan300RowsNarrowToTheGroup) {
    struct Case {
        int rows;
        const char* filter;
        int count;
    };
    // 300 rows pass as they are; at 301 a "(Group = 1)" term is added, which leaves 151 of the
    // fixture's rows.
    const Case cases[] = {{300, "(Filter = 1) AND (Area >= 0)", 300},
                          {301, "(Filter = 1) AND (Area >= 0) AND (Group = 1)", 151}};
    for (const Case& c : cases) {
        TSelectForm& form = make(sectionstest::FirstRow::Listed, c.rows);
        main->State.SectionsFirstShow = false;
        form.SectCombo->setCurrentIndex(5);
        emit form.SectCombo->activated(5);
        choose(form.PrimaryCombo, "Cf");
        EXPECT_EQ(form.ShapeTable->filter(), QString::fromLatin1(c.filter)) << c.rows;
        EXPECT_EQ(statusText(), QStringLiteral("Number of sections in table: %1").arg(c.count));
        // The window is dropped before the next make rewrites the database.
        main.reset();
    }
}

TEST_F(SelectForm, NameSearchBeforeAndAfterTheFirstShowing) {
    TSelectForm& form = make();
    ASSERT_TRUE(main->State.SectionsFirstShow);
    // On the first showing, a search still keeps only the "(Filter = 1)" prefix and selects the
    // matching row, marking the sections dirty.
    form.SearchEdit->setText("w310x39");
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (UPPER('Designation') = 'W310X39*')"));
    EXPECT_EQ(main->State.ShapeName, QStringLiteral("W310x39"));
    EXPECT_TRUE(main->State.SectionsDirty);

    // No name starts with "zz", so the filter falls back to the criteria filter.
    form.SearchEdit->setText("zz");
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1)"));

    main->State.SectionsFirstShow = false;
    form.SearchEdit->setText("w31");
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (UPPER('Designation') = 'W31*')"));
    // Two W table names start with W31.
    EXPECT_EQ(form.ShapeTable->recordCount(), 2);
    form.SearchEdit->setText("nothing");
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1)"));  // the criteria filter, all "[none]"

    // A range change ends a name search.
    choose(form.SecondaryCombo, "Area");
    form.SearchEdit->setText("w31");
    // SetParams takes min, max, low, high and step: Area 0 to 40000, kept from 5000 to 40000, step
    // 1000. The test then calls the change handler itself.
    form.SeScroll->SetParams(0, 40000, 5000, 40000, 1000);
    form.OnScrollChange(form.SeScroll);
    EXPECT_TRUE(form.SearchEdit->text().isEmpty());
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND ((Area >= 5000) AND (Area <= 40000))"));
}

TEST_F(SelectForm, ApplyFilterRedrawsTheGraphAndKeepsTheSection) {
    TSelectForm& form = make();
    main->State.SectionsFirstShow = false;
    // Given in lower case; filtering matches it to the row's own spelling, W360x57.
    main->State.ShapeName = QStringLiteral("w360x57");
    QStringList sends;
    {
        // Records every sent message with its target's name. The observer ends with the block, so
        // only this first send is caught.
        ScopedMessageObserver observer([&](const MessageTarget& target, int message, bool) {
            sends << target.targetName() + ':' + messageName(message);
        });
        sendMessage(&form, UM_APPLYFILTER);
    }
    EXPECT_EQ(sends, (QStringList{"Sections:UM_APPLYFILTER", "Graph:UM_REDRAWGRAPH"}));
    EXPECT_EQ(main->State.ShapeName, QStringLiteral("W360x57"));
    EXPECT_FALSE(main->State.MfxWindowChanged);
    EXPECT_EQ(statusText(), QStringLiteral("Number of sections in table: 5"));

    // A design quantity in no criterion raises its window flag at every
    // filtering; with Mfx, Mfy and Ly all in use and the sections clean there
    // is nothing to recompute.
    choose(form.PrimaryCombo, "Mfx");
    choose(form.SecondaryCombo, "Mfy");
    choose(form.TertiaryCombo, "Ly");
    main->State.SectionsDirty = false;
    sends.clear();
    // This observer lives to the end of the test and catches the second send only.
    ScopedMessageObserver observer([&](const MessageTarget& target, int message, bool) {
        sends << target.targetName() + ':' + messageName(message);
    });
    sendMessage(&form, UM_APPLYFILTER);
    EXPECT_EQ(sends, QStringList{"Sections:UM_APPLYFILTER"});
}

TEST_F(SelectForm, CandidateCurvesHookReplacesTheRedraw) {
    int runs = 0;
    // Counts its runs, keeps every row and stores one curve per row.
    program.candidateCurves = [&](const DesignState&, const std::vector<steel::CandidateRow>& rows,
                                  steel::CurveStore& store, const std::function<void()>&) {
        ++runs;
        steel::CurveRun run;
        run.KeepRow.assign(rows.size(), true);
        store.CurveCount = static_cast<int>(rows.size());
        return run;
    };
    TSelectForm& form = make();
    main->State.SectionsFirstShow = false;
    choose(form.PrimaryCombo, "Mfx");
    choose(form.SecondaryCombo, "Mfy");
    choose(form.TertiaryCombo, "Ly");
    runs = 0;
    // Only the first of the two filterings runs the hook. Once it has run, the second filtering
    // finds nothing to recompute.
    main->State.SectionsDirty = true;
    sendMessage(&form, UM_APPLYFILTER);
    sendMessage(&form, UM_APPLYFILTER);
    EXPECT_EQ(runs, 1);
}

TEST_F(SelectForm, FilterColumnMarksAndResets) {
    TSelectForm& form = make();
    main->State.SectionsFirstShow = false;
    form.SectCombo->setCurrentIndex(5);
    emit form.SectCombo->activated(5);  // Big: 450 rows
    // A filter passing 450 rows: Area >= 1000 leaves all of them.
    form.ShapeTable->setFilter("(Filter = 1) AND (Area >= 1000)");
    form.ClearFilterField();
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (Area >= 1000)"));
    // One entry per row passed by the filter, in filter order; 0 drops a row.
    std::vector<std::uint8_t> keep(450, 1);
    keep[0] = 0;
    keep[299] = 0;
    keep[300] = 0;  // beyond the 300 a screening computes
    form.SetFilterField(keep);
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (Area >= 1000)"));
    QList<int> marks = filterColumn("Big");
    // Three zeros were passed but only two were written, at rows 0 and 299. With the same filter,
    // 450 rows become 448.
    EXPECT_EQ(marks.count(0), 2);
    EXPECT_EQ(marks[0], 0);
    EXPECT_EQ(marks[299], 0);
    EXPECT_EQ(form.ShapeTable->recordCount(), 448);

    // The next screening starts from every row kept.
    form.ClearFilterField();
    EXPECT_EQ(filterColumn("Big").count(0), 0);
    form.SetFilterField(keep);
    EXPECT_EQ(filterColumn("Big").count(0), 2);

    // Closing the main window resets the table in use.
    sendMessage(&form, UM_RESETSHAPETABLE);
    EXPECT_EQ(filterColumn("Big").count(0), 0);
    // The reset also removes the form's filter.
    EXPECT_FALSE(form.ShapeTable->filtered());
}

TEST_F(SelectForm, LeavingATableResetsItsMarks) {
    TSelectForm& form = make();
    form.ShapeTable->setFilter("(Filter = 1)");
    form.ClearFilterField();
    // Marks only the first three rows; rows past the vector keep 1.
    form.SetFilterField({0, 1, 0});
    EXPECT_EQ(filterColumn("W"), (QList<int>{0, 1, 0, 1, 1}));
    form.SectCombo->setCurrentIndex(1);
    emit form.SectCombo->activated(1);
    // Choosing another table writes 1 back to every row of the table left.
    EXPECT_EQ(filterColumn("W"), (QList<int>{1, 1, 1, 1, 1}));
}

TEST_F(SelectForm, TableWithoutFilterColumnCanBeBrowsed) {
    TSelectForm& form = make();
    form.SectCombo->setCurrentIndex(6);
    // Runs the table change directly, without emitting activated.
    form.NewShapeTable();  // Bare
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('|').toStdString();
    form.ClearFilterField();
    // On a table without the Filter column, marking and resetting raise no box and leave all five
    // rows.
    form.SetFilterField({0, 0, 0});
    sendMessage(&form, UM_RESETSHAPETABLE);
    EXPECT_EQ(designations(*form.ShapeTable).size(), 5);
    form.ShapeCellClick();
    EXPECT_EQ(main->State.ShapeName, QStringLiteral("W1100x607"));
}

TEST_F(SelectForm, StateIsSavedAndRestored) {
    TSelectForm& form = make();
    main->State.SectionsFirstShow = false;
    form.SectCombo->setCurrentIndex(5);
    emit form.SectCombo->activated(5);
    choose(form.PrimaryCombo, "Cf");
    // Cf kept from 2000 to 8000 of its 0 to 12000 strip, step 200.
    form.PrScroll->SetParams(0, 12000, 2000, 8000, 200);
    const QString longText = QString(100, QLatin1Char('b'));
    form.SearchEdit->setText(longText);
    main->State.ShapeName = QString(70, QLatin1Char('n'));
    sendMessage(&form, UM_SAVESTATE);
    const TConfigRecord& saved = main->State.Config;
    // The slot holds min, max, low, high, step and combo index; Cf is item 1.
    EXPECT_EQ(saved.Criteria[0], (TCriterionSlot{0, 12000, 2000, 8000, 200, 1}));
    // A criterion at "[none]" is saved as 0 to 100, step 1, index 0.
    EXPECT_EQ(saved.Criteria[1], (TCriterionSlot{0, 100, 0, 100, 1, 0}));
    // The search text is cut to 80 characters and the section name to 60.
    EXPECT_EQ(saved.SearchText, longText.left(80));
    EXPECT_EQ(saved.ShapeTableIndex, 5);
    EXPECT_EQ(saved.SectionName.size(), 60);

    // A record naming the first table, Cf 2000..8000 and a section.
    TConfigRecord record = main->State.Config;
    record.SearchText.clear();
    record.ShapeTableIndex = 0;
    record.SectionName = QStringLiteral("W360x57");
    main->State.Config = record;
    sendMessage(&form, UM_LOADSTATE);
    EXPECT_EQ(form.ShapeTable->tableName(), QStringLiteral("W"));
    EXPECT_EQ(form.SectCombo->currentIndex(), 0);
    EXPECT_EQ(form.PrimaryCombo->currentText(), QStringLiteral("Cf"));
    EXPECT_EQ(form.PrScroll->Title(), QStringLiteral("[kN]"));
    EXPECT_TRUE(form.PrScroll->Enabled());
    EXPECT_DOUBLE_EQ(form.PrScroll->RangeLow(), 2000);
    EXPECT_DOUBLE_EQ(form.PrScroll->RangeHigh(), 8000);
    EXPECT_FALSE(form.SeScroll->Enabled());
    // A fresh choice filtered Area >= 0; the loaded low bound of 2000 kN gives a nonzero area
    // bound instead.
    EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (Area >= 6349.21)"));
    EXPECT_EQ(main->State.ShapeName, QStringLiteral("W360x57"));
    // The Cf design window takes the loaded low bound.
    EXPECT_DOUBLE_EQ(main->State.CfWindow.Low, 2000);

    // Picking the criterion again gives the full strip and the bracketed title.
    choose(form.PrimaryCombo, "Cf");
    EXPECT_EQ(form.PrScroll->Title(), QStringLiteral("[kN]"));
    EXPECT_DOUBLE_EQ(form.PrScroll->RangeLow(), 0);
}

// A case saved with a name search and a section picked from its list
// reopens on that section, not on the first the text begins.
TEST_F(SelectForm, LoadedSearchKeepsTheStoredSection) {
    TSelectForm& form = makeOnMixedTable();
    TConfigRecord record = main->State.Config;
    record.ShapeTableIndex = form.SectCombo->findText("Mixed Shapes");
    // Both stored sections begin with "w310"; each load must reopen on the stored one, with both
    // still listed.
    for (const char* section : {"W310x45", "W310x39"}) {
        record.SearchText = QStringLiteral("w310");
        record.SectionName = QString::fromLatin1(section);
        main->State.Config = record;
        sendMessage(&form, UM_LOADSTATE);
        EXPECT_EQ(main->State.ShapeName, QString::fromLatin1(section));
        EXPECT_EQ(form.currentSectionName(), QString::fromLatin1(section));
        EXPECT_EQ(designations(*form.ShapeTable), (QStringList{"W310x39", "W310x45"}));
    }
}

TEST_F(SelectForm, NothingIsSavedWithoutATable) {
    TSelectForm& form = make(sectionstest::FirstRow::Unlisted);
    main->State.Config.SearchText = QStringLiteral("kept");
    // Index -1 leaves no table chosen, so saving must leave the config record as it was.
    form.SectCombo->setCurrentIndex(-1);
    sendMessage(&form, UM_SAVESTATE);
    EXPECT_EQ(main->State.Config.SearchText, QStringLiteral("kept"));
}

TEST_F(SelectForm, FirstShowingTakesTheStoredPositions) {
    TSelectForm& form = make();
    // Item 2 of the criterion list is "Mfx" ("[none]", "Cf", "Mfx").
    main->State.Config.Criteria[1].ComboIndex = 2;
    main->State.ShapeName = QStringLiteral("W200X15");
    form.show();
    EXPECT_FALSE(main->State.SectionsFirstShow);
    EXPECT_EQ(form.SecondaryCombo->currentText(), QStringLiteral("Mfx"));
    // The stored name, written with a capital X, selects the row spelled W200x15.
    EXPECT_EQ(form.ShapeTable->fieldByName("Designation").asString(), QStringLiteral("W200x15"));
}

// A name typed in the engineer's own letter case, or its start, selects the
// section meant and lists the sections that begin with it, whatever was
// selected before; on the first showing too.
TEST_F(SelectForm, TypedNamesSelectTheSectionMeantInAnyCase) {
    TSelectForm& form = makeOnMixedTable();
    ASSERT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('|').toStdString();
    // Every case runs once with the first-showing flag clear and once with it set.
    for (const bool firstShowing : {false, true}) {
        main->State.SectionsFirstShow = firstShowing;
        for (const sectionstest::TypedNameCase& c : sectionstest::typedNameCases()) {
            // Another section that also begins with the text was selected before.
            form.SearchEdit->clear();
            main->State.ShapeName = QStringLiteral("W310x45");
            form.SearchEdit->setText(QString::fromUtf8(c.typed));
            EXPECT_EQ(main->State.ShapeName, QString::fromUtf8(c.selected)) << c.typed << firstShowing;
            EXPECT_EQ(form.currentSectionName(), QString::fromUtf8(c.selected)) << c.typed << firstShowing;
            EXPECT_EQ(designations(*form.ShapeTable), c.listed) << c.typed << firstShowing;
        }
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('|').toStdString();
}

// A typed quote, parenthesis, star or AND is part of the name: it matches
// no section, and the criteria filter comes back.
TEST_F(SelectForm, TypedFilterSyntaxMatchesNoSection) {
    TSelectForm& form = makeOnMixedTable();
    for (const char* typed : {"x') AND (Filter = 0", "W310x39*", "*", "(", "')", "AND"}) {
        form.SearchEdit->setText(QString::fromUtf8(typed));
        // Each text matches no name, so the filter falls back to the criteria filter, and every
        // Mixed row is listed again.
        EXPECT_EQ(form.ShapeTable->filter(), QStringLiteral("(Filter = 1)")) << typed;
        EXPECT_EQ(form.ShapeTable->recordCount(), sectionstest::mixedFamilyNames().size()) << typed;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('|').toStdString();
}

// The name columns are as wide as the grid needs to draw the longest name
// of the table whole, measured again on every table change, so names that
// differ only at their end can be told apart.
TEST_F(SelectForm, NameColumnFitsTheLongestNameOfEveryTable) {
    TSelectForm& form = make(sectionstest::FirstRow::Listed, 450, true);
    main->State.SectionsFirstShow = false;
    // Checks that column 0 is Designation, that it is at least as wide as the longest name needs
    // and that no name is drawn shortened. It returns the width for the comparisons below.
    const auto fits = [&](const QString& longest) {
        const int column = 0;
        EXPECT_EQ(form.ShapeSource->fieldOfColumn(column)->fieldName(), QStringLiteral("Designation"));
        const int width = form.ShapeGrid->columnWidth(column);
        EXPECT_GE(width, gridnames::widthToDraw(*form.ShapeGrid, longest)) << longest.toStdString();
        const QStringList shortened = gridnames::namesShortenedWhenDrawn(*form.ShapeGrid, column);
        EXPECT_TRUE(shortened.isEmpty()) << shortened.join(' ').toStdString();
        return width;
    };
    const int wWidth = fits("W1100x607");
    // A name search leaves fewer rows; the next table is measured whole.
    form.SearchEdit->setText("w310");
    chooseTable(form, "Mixed Shapes");
    const int mixedWidth = fits("HSS558.8x558.8X25.4");
    EXPECT_GT(mixedWidth, wWidth);
    // Filtering keeps the width; going back narrows it to the table's names.
    form.SearchEdit->setText("c230");
    // A name search on the same table leaves the width as it was.
    EXPECT_EQ(form.ShapeGrid->columnWidth(0), mixedWidth);
    chooseTable(form, "W Shapes");
    EXPECT_EQ(fits("W1100x607"), wWidth);
}

TEST_F(SelectForm, ImperialAndMetricNameColumnsFitTheirLongestNames) {
    TSelectForm& form = make();
    setUseMetric(main->State, false);
    sendMessage(&form, UM_CHANGESHAPETABLE);
    // Finds the shown column of a field. ADD_FAILURE records a failure and lets the lambda go on
    // to return 0.
    const auto widthOf = [&](const QString& field) {
        for (int column = 0; column < form.ShapeSource->columnCount(); ++column)
            if (form.ShapeSource->fieldOfColumn(column)->fieldName() == field)
                return form.ShapeGrid->columnWidth(column);
        ADD_FAILURE() << field.toStdString() << " not shown";
        return 0;
    };
    EXPECT_GE(widthOf("Name Imperial"), gridnames::widthToDraw(*form.ShapeGrid, "W44X408"));
    EXPECT_GE(widthOf("Designation"), gridnames::widthToDraw(*form.ShapeGrid, "W1100x607"));
}

// Every name is drawn whole after every kind of change of the table: names
// that differ only at their end (HSS254x254X15.9 and X12.7) stay apart.
TEST_F(SelectForm, NameColumnsDrawEveryNameWholeAfterEveryTableChange) {
    TSelectForm& form = makeOnMixedTable();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes are applied in order, each on top of the state the one before left.
    const Change changes[] = {
        {"table chosen", [&] { chooseTable(form, "Mixed Shapes"); }},
        {"name searched", [&] { form.SearchEdit->setText("hss254"); }},
        {"search emptied", [&] { form.SearchEdit->clear(); }},
        {"range narrowed",
         [&] {
             choose(form.SecondaryCombo, "Area");
             // Keeps Area from 1060 to 1100 in steps of 10.
             form.SeScroll->SetParams(0, 40000, 1060, 1100, 10);
             form.OnScrollChange(form.SeScroll);
         }},
        {"imperial names",
         [&] {
             setUseMetric(main->State, false);
             sendMessage(&form, UM_CHANGESHAPETABLE);
         }},
        {"metric names",
         [&] {
             setUseMetric(main->State, true);
             sendMessage(&form, UM_CHANGESHAPETABLE);
         }},
    };
    for (const Change& change : changes) {
        change.apply();
        // An empty grid would make the width checks below pass with nothing drawn.
        ASSERT_GT(form.ShapeSource->rowCount(), 0) << change.what;
        for (const QString field : {"Designation", "Name Imperial"}) {
            const int column = gridnames::columnOf(*form.ShapeGrid, field);
            ASSERT_GE(column, 0) << change.what << " " << field.toStdString();
            const QString widest = gridnames::widestName(*form.ShapeGrid, column);
            EXPECT_GE(form.ShapeGrid->columnWidth(column), gridnames::widthToDraw(*form.ShapeGrid, widest))
                << change.what << " " << widest.toStdString();
            const QStringList shortened = gridnames::namesShortenedWhenDrawn(*form.ShapeGrid, column);
            EXPECT_TRUE(shortened.isEmpty()) << change.what << ": " << shortened.join(' ').toStdString();
        }
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('|').toStdString();
}

// The format table applied again with the names trading places: each name
// column gets the width of its own names, not the width its place had.
TEST_F(SelectForm, NameColumnsFollowTheirNamesWhenTheyTradePlaces) {
    sectionstest::writeSectionDatabase(databaseDir, sectionstest::FirstRow::Listed, 450, true);
    // A bare widget serves as parent. The layout's two callbacks do nothing, so only ShapeTables
    // and the grid act.
    QWidget form;
    ShapeTables tables(&form);
    ShapeTablesLayout layout = buildShapeTablesLayout(
        &form, tables, [](QObject*) {}, [] {});
    // listTables fills the layout's combo from the index table.
    ASSERT_TRUE(tables.listTables(*layout.SectCombo, {}));
    const IndexRow row = tables.readIndexRow("Mixed Shapes", {});
    ASSERT_EQ(tables.open("Mixed Shapes", row.shape, row.format, 0), ShapeTables::OpenOutcome::Opened);
    for (const bool imperialFirst : {true, false}) {
        // The same open table gets its format table applied again with the other name leading;
        // each column must then fit the names now in it.
        tables.ImperialNameFirst = imperialFirst;
        tables.applyFormatTable(row.format);
        for (const QString field : {"Designation", "Name Imperial"}) {
            const int column = gridnames::columnOf(*layout.ShapeGrid, field);
            ASSERT_GE(column, 0) << field.toStdString();
            const QStringList shortened = gridnames::namesShortenedWhenDrawn(*layout.ShapeGrid, column);
            EXPECT_TRUE(shortened.isEmpty()) << imperialFirst << ": " << shortened.join(' ').toStdString();
        }
    }
}
