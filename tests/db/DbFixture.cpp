/*
 * Builds the section databases the db tests read, writing every table and row through
 * db::StorageWriter and returning the file's path so a test can point a db::Table at it.
 * writeShapeDatabase writes an index, a format table and the seven-row W table whose values the
 * filter and journal tests count on. writeBigDatabase fills one generated table for the crash and
 * concurrency tests. openAsProgram opens a table of such a file with program presence on. A
 * namespace-scope initializer also gives SUITE_DB_CONFIG a path under /nonexistent during static
 * initialization when the variable is empty.
 */
#include "DbFixture.h"

#include "platform/db/Table.h"

#include <QVariant>

namespace dbtest {

using db::ColumnDef;
using db::ColumnType;

// Must stay in the order writeShapeDatabase inserts the W rows, because the filter tests compare
// whole lists of passing designations against it; lowercase w200x15 and O'Brien with its quote
// feed the case and quoting cases.
QStringList allDesignations() { return {"W310x39", "W310x45", "W360x57", "W410x46", "w200x15", "O'Brien", "W530x66"}; }

QString writeShapeDatabase(const QString& folder) {
    const QString file = folder + "/" + db::databaseFileName();
    db::StorageWriter writer(file);
    writer.createTable("Index", {{"Name", ColumnType::Text},
                                 {"Code", ColumnType::Text},
                                 {"Type", ColumnType::Text},
                                 {"Format", ColumnType::Text},
                                 {"Shape", ColumnType::Text}});
    // The two index rows differ in name and in the Shape column, W against W.db, and both name the
    // format table WFormat.
    writer.insertRow("Index", {"W Shapes", "W", "DS", "WFormat", "W"});
    writer.insertRow("Index", {"Bob's Shapes", "W", "DS", "WFormat", "W.db"});

    writer.createTable("WFormat", {{"Name", ColumnType::Text},
                                   {"Visible", ColumnType::Integer},
                                   {"Format", ColumnType::Text},
                                   {"Unit Str", ColumnType::Text},
                                   {"Minimum", ColumnType::Real},
                                   {"Maximum", ColumnType::Real},
                                   {"Increment", ColumnType::Real}});
    // Only Area carries a display format, a unit and a range, 0 to 10000 in steps of 100; the
    // Designation row leaves them empty or zero.
    writer.insertRow("WFormat", {"Designation", 1, "", "", 0.0, 0.0, 0.0});
    writer.insertRow("WFormat", {"Area", 1, "0.0", "mm2", 0.0, 10000.0, 100.0});

    writer.createTable("W", {{"Designation", ColumnType::Text},
                             {"Name Imperial", ColumnType::Text},
                             {"Area", ColumnType::Real},
                             {"d", ColumnType::Real},
                             {"b/t", ColumnType::Real},
                             {"rx'", ColumnType::Real},
                             {"Zx", ColumnType::Real},
                             {"Group", ColumnType::Integer},
                             {"Filter", ColumnType::Integer}});
    // A default QVariant is null; it fills the d column of W530x66, so a comparison on d such as d
    // >= 0 leaves that row out.
    const QVariant null;
    // The last two values are Group and Filter: W410x46 is the only row with Filter 0, and
    // W310x39, W360x57, w200x15 and W530x66 are the rows with Group 1.
    writer.insertRow("W", {"W310x39", "W12X26", 4940.0, 310.0, 8.5, 30.1, 610000.0, 1, 1});
    writer.insertRow("W", {"W310x45", "W12X30", 5690.0, 313.0, 7.4, 31.0, 710000.0, 0, 1});
    writer.insertRow("W", {"W360x57", "W14X38", 7220.0, 358.0, 7.3, 29.0, 1050000.0, 1, 1});
    writer.insertRow("W", {"W410x46", "W16X31", 5890.0, 403.0, 8.8, 28.0, 885000.0, 0, 0});
    writer.insertRow("W", {"w200x15", "W8X10", 1910.0, 200.0, 9.6, 20.0, 120000.0, 1, 1});
    writer.insertRow("W", {"O'Brien", "X'1", 100.0, 150.0, 5.0, 10.0, 1000.0, 0, 1});
    writer.insertRow("W", {"W530x66", "W21X44", 8370.0, null, 7.7, 35.0, 1560000.0, 1, 1});
    // The single commit follows all three tables, so the path is returned only after every row has
    // gone through the writer.
    writer.commit();
    return file;
}

QString writeBigDatabase(const QString& folder, int rows) {
    const QString file = folder + "/" + db::databaseFileName();
    db::StorageWriter writer(file);
    writer.createTable("Big", {{"Designation", ColumnType::Text},
                               {"Area", ColumnType::Real},
                               {"Zx", ColumnType::Real},
                               {"rx", ColumnType::Real},
                               {"d", ColumnType::Real},
                               {"b/t", ColumnType::Real},
                               {"h/w", ColumnType::Real},
                               {"Group", ColumnType::Integer},
                               {"Filter", ColumnType::Integer}});
    // Row i is named W(100 + i mod 900)x(i), so row 905 is W105x905; Area rises by 5 from 1000, Zx
    // by 700 from 100000, every row has Filter 1 and only rows with i divisible by 3 have Group 1.
    for (int i = 0; i < rows; ++i)
        writer.insertRow("Big",
                         {QStringLiteral("W%1x%2").arg(100 + i % 900).arg(i), 1000.0 + i * 5, 1e5 + i * 700.0,
                          20.0 + (i % 100), 100.0 + (i % 600), 4.0 + (i % 10), 20.0 + (i % 40), i % 3 == 0 ? 1 : 0, 1});
    writer.commit();
    return file;
}

std::unique_ptr<db::Table> openAsProgram(const QString& file, const QString& table) {
    auto opened = std::make_unique<db::Table>();
    // Database, table name and program presence are all set before open(); the caller owns the
    // returned table.
    opened->setDatabaseName(file);
    opened->setTableName(table);
    opened->setProgramPresence(true);
    opened->open();
    return opened;
}

}  // namespace dbtest

namespace {

// The tests never read the user's own engine configuration.
const bool privateConfig = [] {
    // Only an unset or empty variable is replaced, so a run that names its own configuration keeps
    // it.
    if (qEnvironmentVariableIsEmpty("SUITE_DB_CONFIG"))
        qputenv("SUITE_DB_CONFIG", QByteArray("/nonexistent/steel-suite-db-tests/engine.cfg"));
    return true;
}();

}  // namespace
