// Opening tables, moving through rows, locate, fields, edit and post.
#include "platform/db/Table.h"

#include "DbFixture.h"
#include "common/TestSupport.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

namespace {

// Each test writes its own copy of the shape database and keeps its path in file.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dbtest::writeShapeDatabase(dir.path());
    }

    // Open throws DatabaseError on failure, so a test that gets a table back always has it open.
    std::unique_ptr<db::Table> openTable(const QString& name) {
        auto table = std::make_unique<db::Table>();
        table->setDatabaseName(file);
        table->setTableName(name);
        table->open();
        return table;
    }

    QString designation(db::Table& table) { return table.fieldByName("Designation").asString(); }

    QTemporaryDir dir;
    QString file;
};

// Returns the message of the DatabaseError raised by open, after checking that the failed table
// stays closed, or "opened" when it opens.
QString openError(const QString& database, const QString& table) {
    db::Table t;
    t.setDatabaseName(database);
    t.setTableName(table);
    try {
        t.open();
    } catch (const db::DatabaseError& e) {
        EXPECT_FALSE(t.isOpen());
        return e.message();
    }
    return "opened";
}

TEST_F(TableTest, TableNamesFindTheirTableWithCaseIgnored) {
    // Each spelling, whatever its case, ".db" ending or leading folder path, must open a table
    // with at least one row.
    for (const QString name : {"Index.db", "INDEX.DB", "index", "Index", "W.db", "w", "WFORMAT", "/any/where/W.DB"}) {
        auto table = openTable(name);
        EXPECT_TRUE(table->isOpen()) << name.toStdString();
        EXPECT_GT(table->recordCount(), 0);
    }
}

TEST_F(TableTest, MissingOrCorruptStorageRaisesTheDatabaseError) {
    // The message repeats the table name as given and the database path.
    EXPECT_EQ(openError(file, "Nothing.db"), "Cannot locate table Nothing.db in " + file);
    EXPECT_EQ(openError(file, ""), "Table name missing");
    // A folder holding the database file opens as well as the file itself.
    EXPECT_EQ(openError(dir.path(), "W"), "opened");  // a folder holding the database file
    const QString missing = dir.filePath("none/shapes.sqlite");
    // A folder without a database gives the alias error, and the check on missing below shows the
    // failed open created no file there.
    EXPECT_TRUE(openError(dir.filePath("none"), "W").contains("Unknown database alias"));
    // 4096 bytes of 'x' are not a database, so the error names the file; an empty file instead
    // opens and then lacks table W.
    const QString corrupt = testsupport::writeFile(dir.filePath("bad/shapes.sqlite"), QByteArray(4096, 'x'));
    EXPECT_TRUE(openError(corrupt, "W").startsWith("Database " + corrupt)) << openError(corrupt, "W").toStdString();
    const QString empty = testsupport::writeFile(dir.filePath("empty/shapes.sqlite"), QByteArray());
    EXPECT_TRUE(openError(empty, "W").startsWith("Cannot locate table W in")) << openError(empty, "W").toStdString();
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(TableTest, RowsComeInStoredOrderAndNextStopsAtTheEnd) {
    auto table = openTable("W");
    EXPECT_EQ(table->recordCount(), 7);
    QStringList seen;
    table->first();
    while (!table->eof()) {
        seen << designation(*table);
        table->next();
    }
    EXPECT_EQ(seen, dbtest::allDesignations());
    // Once next runs past the last row, eof is true but W530x66, at recNo 6, stays current.
    EXPECT_EQ(designation(*table), "W530x66");  // the last row stays current
    EXPECT_EQ(table->recNo(), 6);
}

TEST_F(TableTest, SettingFilterOrSwitchMovesToTheFirstRow) {
    auto table = openTable("W");
    table->next();
    table->next();
    // setFilter moves to the first row even while filtering is off, and each setFiltered moves
    // there again. Turning filtering off keeps the filter text for later.
    table->setFilter("Group = 1");
    EXPECT_EQ(table->recNo(), 0);
    EXPECT_EQ(table->recordCount(), 7);  // filter still off
    table->next();
    table->setFiltered(true);
    EXPECT_EQ(table->recNo(), 0);
    EXPECT_EQ(table->recordCount(), 4);
    EXPECT_EQ(designation(*table), "W310x39");
    table->next();
    table->setFiltered(false);
    EXPECT_EQ(table->recNo(), 0);
    EXPECT_EQ(table->recordCount(), 7);
    EXPECT_EQ(table->filter(), "Group = 1");

    table->setFilter("Area >= 99999");
    table->setFiltered(true);
    // With no row passing, recNo is -1, fields read as empty text and 0, and edit throws.
    EXPECT_EQ(table->recordCount(), 0);
    EXPECT_TRUE(table->eof());
    EXPECT_EQ(table->recNo(), -1);
    EXPECT_EQ(designation(*table), "");  // no row: empty text and 0
    EXPECT_EQ(table->fieldByName("Area").asFloat(), 0.0);
    EXPECT_THROW(table->edit(), db::DatabaseError);
}

TEST_F(TableTest, LocateIgnoresCaseAndLeavesTheRowWhenNothingMatches) {
    auto table = openTable("W");
    // Both the value and the field name ("name imperial") match with case ignored. A failed locate
    // leaves the current row where it was.
    EXPECT_TRUE(table->locate("Designation", "w360X57"));
    EXPECT_EQ(designation(*table), "W360x57");
    EXPECT_FALSE(table->locate("Designation", "W999x1"));
    EXPECT_EQ(designation(*table), "W360x57");
    EXPECT_TRUE(table->locate("name imperial", "x'1"));
    EXPECT_EQ(designation(*table), "O'Brien");
    // A prefix match takes the first row in stored order whose name starts with "W310".
    EXPECT_TRUE(table->locate("Designation", "W310", db::Table::LocateMatch::Prefix));
    EXPECT_EQ(designation(*table), "W310x39");
    EXPECT_TRUE(table->locate("Area", 7220));
    EXPECT_EQ(designation(*table), "W360x57");
    // Only filtered rows are searched.
    table->setFilter("(Filter = 1)");
    table->setFiltered(true);
    // W410x46 is stored with Filter 0, so it is outside the filtered rows, and the row stays at
    // W310x39, where setFiltered put it.
    EXPECT_FALSE(table->locate("Designation", "W410x46"));
    EXPECT_EQ(designation(*table), "W310x39");
    EXPECT_THROW(table->locate("Nope", "x"), db::DatabaseError);
}

TEST_F(TableTest, FieldsByNameAndTheirValues) {
    auto table = openTable("W");
    // findField answers a missing name with nullptr, while fieldByName throws with the table name
    // in its message.
    EXPECT_EQ(table->findField("Zy"), nullptr);
    try {
        table->fieldByName("Zy");
        FAIL() << "no error";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.message(), "Field 'Zy' not found in table W");
    }
    // The lookup ignores case, but fieldName gives the stored spelling.
    db::Field& area = table->fieldByName("area");
    EXPECT_EQ(area.fieldName(), "Area");
    EXPECT_EQ(area.dataType(), db::FieldType::Float);
    EXPECT_EQ(table->fieldByName("Filter").dataType(), db::FieldType::Integer);
    EXPECT_EQ(table->fieldByName("Designation").dataType(), db::FieldType::Text);
    EXPECT_EQ(area.asFloat(), 4940.0);
    // A whole Float value reads as "4940", with no decimals, and converts to the integer 4940.
    EXPECT_EQ(area.asString(), "4940");
    EXPECT_EQ(area.asInteger(), 4940);
    EXPECT_EQ(table->fieldByName("b/t").asString(), "8.5");
    EXPECT_EQ(table->fieldByName("rx'").asFloat(), 30.1);
    EXPECT_EQ(table->fieldByName("Group").asInteger(), 1);
    EXPECT_EQ(table->fieldByName("Group").asString(), "1");
    try {
        // Text that is not a number throws on both asFloat and asInteger, with the value quoted in
        // the message.
        table->fieldByName("Designation").asFloat();
        FAIL() << "no error";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.message(), "'W310x39' is not a valid floating point value");
    }
    EXPECT_THROW(table->fieldByName("Designation").asInteger(), db::DatabaseError);
    table->locate("Designation", "W530x66");
    // A null Float reads as 0.0 and as empty text.
    EXPECT_TRUE(table->fieldByName("d").isNull());
    EXPECT_EQ(table->fieldByName("d").asFloat(), 0.0);
    EXPECT_EQ(table->fieldByName("d").asString(), "");
}

TEST_F(TableTest, EditAndPostWriteOneFieldThrough) {
    auto table = openTable("W");
    table->locate("Designation", "W310x45");
    // The edited value reads back before post. Cancel on the next row restores its stored 1, and
    // setting a field while not editing throws.
    table->edit();
    table->fieldByName("Filter").setAsInteger(0);
    EXPECT_EQ(table->fieldByName("Filter").asInteger(), 0);  // the edited value reads back before post
    table->post();
    EXPECT_FALSE(table->editing());
    EXPECT_EQ(table->fieldByName("Filter").asInteger(), 0);

    table->next();
    table->edit();
    table->fieldByName("Filter").setAsInteger(0);
    table->cancel();
    EXPECT_EQ(table->fieldByName("Filter").asInteger(), 1);

    EXPECT_THROW(table->fieldByName("Filter").setAsInteger(1), db::DatabaseError);  // not editing
    table.reset();

    // A fresh connection sees the single post: W310x45, plus W410x46, which the fixture already
    // stores with Filter 0.
    auto again = openTable("W");
    again->setFilter("Filter = 0");
    again->setFiltered(true);
    QStringList rejected;
    for (int i = 0; i < again->recordCount(); ++i, again->next()) rejected << designation(*again);
    EXPECT_EQ(rejected, (QStringList{"W310x45", "W410x46"}));
}

TEST_F(TableTest, PostsWhileUpdatesAreSuspendedAreWrittenOnResume) {
    auto table = openTable("W");
    auto other = openTable("W");
    QSignalSpy rows(table.get(), &db::Table::rowsChanged);
    // Posts made while controls are disabled are held back: rowsChanged stays silent and the other
    // connection still reads 1 for row 0.
    table->disableControls();
    table->first();
    for (int i = 0; i < table->recordCount(); ++i) {
        table->edit();
        table->fieldByName("Filter").setAsInteger(i % 2);
        table->post();
        table->next();
    }
    EXPECT_EQ(rows.count(), 0);
    other->first();
    other->locate("Designation", "W310x39");
    EXPECT_EQ(other->fieldByName("Filter").asInteger(), 1);  // nothing written yet
    // enableControls writes the held posts and emits rowsChanged once; the other connection sees
    // them only after refresh. Row 0 gets 0 % 2 = 0 and row 1 gets 1 % 2 = 1.
    table->enableControls();
    EXPECT_EQ(rows.count(), 1);
    other->refresh();
    other->locate("Designation", "W310x39");
    EXPECT_EQ(other->fieldByName("Filter").asInteger(), 0);
    other->locate("Designation", "W310x45");
    EXPECT_EQ(other->fieldByName("Filter").asInteger(), 1);
}

TEST_F(TableTest, ChangesOfAnotherConnectionAreSeenAtTheNextFirstRow) {
    auto reader = openTable("W");
    auto writer = openTable("W");
    reader->setFilter("(Filter = 1)");
    reader->setFiltered(true);
    EXPECT_EQ(reader->recordCount(), 6);
    // The writer posts Filter 0 on its first row, W310x39. Setting filtered to true again re-reads
    // the table, so the reader drops from 6 rows to 5 and starts at W310x45.
    writer->edit();
    writer->fieldByName("Filter").setAsInteger(0);
    writer->post();
    reader->setFiltered(true);
    EXPECT_EQ(reader->recordCount(), 5);
    EXPECT_EQ(designation(*reader), "W310x45");
}

TEST_F(TableTest, FieldOrderVisibilityAndFormat) {
    auto table = openTable("W");
    EXPECT_EQ(table->fieldCount(), 9);
    EXPECT_EQ(table->fieldAt(0).fieldName(), "Designation");
    EXPECT_EQ(table->fieldByName("Zx").index(), 6);
    // The imperial name first and the metric one after the first n fields.
    table->fieldByName("Designation").setIndex(3);
    table->fieldByName("Name Imperial").setIndex(0);
    QStringList order;
    for (int i = 0; i < table->fieldCount(); ++i) order << table->fieldAt(i).fieldName();
    EXPECT_EQ(order, (QStringList{"Name Imperial", "Area", "d", "Designation", "b/t", "rx'", "Zx", "Group", "Filter"}));
    EXPECT_EQ(table->fieldByName("Designation").index(), 3);
    // An index past the end is clamped to the last place, 8 of 9 fields.
    table->fieldByName("Filter").setIndex(99);  // past the end: last
    EXPECT_EQ(table->fieldByName("Filter").index(), 8);

    db::Field& area = table->fieldByName("Area");
    EXPECT_TRUE(area.visible());
    area.setVisible(false);
    EXPECT_FALSE(area.visible());
    area.setDisplayFormat("0.0");
    // The display format changes displayText only; asString keeps "4940".
    EXPECT_EQ(area.displayText(), "4940.0");
    EXPECT_EQ(area.asString(), "4940");
    // fieldAt past the last of the nine fields throws.
    EXPECT_THROW(table->fieldAt(9), db::DatabaseError);
}

TEST_F(TableTest, ClosedTableRefusesWork) {
    db::Table table;
    table.setDatabaseName(file);
    table.setTableName("W");
    // A table never opened refuses to move but reports zero rows.
    EXPECT_THROW(table.first(), db::DatabaseError);
    EXPECT_EQ(table.recordCount(), 0);
    table.setFilter("Nope = 1");  // names are checked when the table opens with the filter on
    table.setFiltered(true);
    // The unknown field in the filter is caught at open only because filtering is on; once the
    // table is open, switching filtering on throws and leaves filtered false.
    EXPECT_THROW(table.open(), db::DatabaseError);
    table.setFiltered(false);
    table.open();
    EXPECT_THROW(table.setFiltered(true), db::DatabaseError);
    EXPECT_FALSE(table.filtered());
    // The table name cannot change while the table is open.
    EXPECT_THROW(table.setTableName("Index"), db::DatabaseError);
    table.close();
    EXPECT_FALSE(table.isOpen());
}

}  // namespace
