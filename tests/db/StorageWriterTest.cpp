// Writing fixture and shipped databases.
#include "platform/db/StorageWriter.h"

#include "DbFixture.h"
#include "common/TestSupport.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Sqlite.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using db::ColumnType;

// Table and column names carrying quotes and apostrophes must survive being written and opened
// again, and the value that reads like SQL must come back as plain text. The folder "sub" does not
// exist yet, so the writer has to make it before the later open can succeed.
TEST(StorageWriter, WritesTablesThatOpenWithTheirTypesAndOddNames) {
    QTemporaryDir dir;
    const QString file = dir.filePath("sub/shapes.sqlite");
    EXPECT_EQ(db::databaseFileName(), "shapes.sqlite");
    {
        db::StorageWriter writer(file);
        writer.createTable("Odd \"Name\"",
                           {{"Unit Str", ColumnType::Text}, {"rx'", ColumnType::Real}, {"a\"b", ColumnType::Integer}});
        // The table is named here in another letter case than at creation, and the row still lands
        // in it.
        writer.insertRow("odd \"name\"", {"mm'; DROP TABLE x; --", 1.5, 7});
        writer.insertRow("Odd \"Name\"", {QVariant(), QVariant(), QVariant()});
        // Each call that throws here (too few values, an unknown table, a table without columns)
        // leaves the writer usable, so the commit below still stores the two good rows.
        EXPECT_THROW(writer.insertRow("Odd \"Name\"", {"too few"}), db::DatabaseError);
        EXPECT_THROW(writer.insertRow("Missing", {1}), db::DatabaseError);
        EXPECT_THROW(writer.createTable("Empty", {}), db::DatabaseError);
        writer.commit();
    }
    db::Table table;
    table.setDatabaseName(file);
    // Upper case and a ".db" ending still find the table created as "Odd \"Name\"".
    table.setTableName("ODD \"NAME\".db");
    table.open();
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_EQ(table.fieldByName("Unit Str").asString(), "mm'; DROP TABLE x; --");
    // A Real column reads back as FieldType::Float.
    EXPECT_EQ(table.fieldByName("rx'").dataType(), db::FieldType::Float);
    EXPECT_EQ(table.fieldByName("a\"b").asInteger(), 7);
    table.next();
    // The second row was inserted with three empty QVariants and reads back as null.
    EXPECT_TRUE(table.fieldByName("Unit Str").isNull());
}

TEST(StorageWriter, WithoutCommitNothingIsLeftAndAnOldFileStays) {
    QTemporaryDir dir;
    const QString file = dir.filePath("shapes.sqlite");
    {
        db::StorageWriter writer(file);
        writer.createTable("T", {{"A", ColumnType::Integer}});
    }
    // A writer dropped without commit leaves neither the database nor its ".partial" working file.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(file + ".partial"));

    // Over an existing file, an uncommitted writer leaves the old database whole: its W table
    // keeps all seven rows.
    dbtest::writeShapeDatabase(dir.path());
    {
        db::StorageWriter writer(file);
        writer.createTable("T", {{"A", ColumnType::Integer}});
    }
    db::Table w;
    w.setDatabaseName(file);
    w.setTableName("W");
    w.open();
    EXPECT_EQ(w.recordCount(), 7);

    // Commit replaces the file as a whole.
    db::StorageWriter writer(file);
    writer.createTable("T", {{"A", ColumnType::Integer}});
    // After commit only the new table T exists, so opening W throws.
    writer.commit();
    db::Table gone;
    gone.setDatabaseName(file);
    gone.setTableName("W");
    EXPECT_THROW(gone.open(), db::DatabaseError);
}

// The file keeps a rollback journal; a log that a crash left beside the file
// it replaces belongs to that file and is not played into the new one.
TEST(StorageWriter, TheNewFileKeepsAJournalAndNothingOfTheReplacedOne) {
    QTemporaryDir dir;
    const QString file = dbtest::writeShapeDatabase(dir.path());
    {
        db::sqlite::Connection old(file, db::sqlite::OpenMode::ReadWrite);
        // With WAL and automatic checkpoints off, the DELETE exists only in the -wal log. The
        // copies are taken while the connection is still open, since SQLite normally checkpoints
        // and removes the log when the last connection closes.
        old.exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; DELETE FROM W"));
        for (const char* companion : {"-wal", "-shm"})
            ASSERT_TRUE(QFile::copy(file + companion, file + companion + QStringLiteral(".crash")));
    }
    // Putting the copies back by their companion names leaves the folder as a crash would.
    for (const char* companion : {"-wal", "-shm"})
        ASSERT_TRUE(QFile::rename(file + companion + QStringLiteral(".crash"), file + companion));

    dbtest::writeShapeDatabase(dir.path());
    // Only the database file remains. Had the stale log been played in, W would hold 0 rows, not
    // 7.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"shapes.sqlite"});
    db::Table w;
    w.setDatabaseName(file);
    w.setTableName("W");
    w.open();
    EXPECT_EQ(w.recordCount(), 7);
    const db::sqlite::Connection connection(file, db::sqlite::OpenMode::ReadOnly);
    db::sqlite::Statement mode(connection, QStringLiteral("PRAGMA journal_mode"));
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.value(0).toString(), "delete");
}

TEST(StorageWriter, UnwritableFolderRaises) {
    QTemporaryDir dir;
    const QString blocker = testsupport::writeFile(dir.filePath("file"), "x");
    // A plain file stands where the folder should be, so the constructor itself throws.
    EXPECT_THROW(db::StorageWriter(blocker + "/shapes.sqlite"), db::DatabaseError);
}

}  // namespace
