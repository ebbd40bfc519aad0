// A database that cannot be written is found out by a write that is rolled
// back, which leaves the file as it was; one that another connection is
// writing is waited for, not taken for unwritable.
#include "platform/db/WriteCheck.h"

#include "DbFixture.h"
#include "common/TestSupport.h"
#include "platform/db/Sqlite.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

struct WriteCase {
    const char* name;
    const char* journalMode;
    db::sqlite::OpenMode openMode;
    const char* refusal;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class WriteCheck : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteCheck, FindsOutWithoutChangingTheFile) {
    const WriteCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dbtest::writeShapeDatabase(dir.path());
    // The journal mode is set through a temporary connection that closes at the end of this
    // statement. The mode is therefore in the file before its bytes and time are taken, so only
    // the check itself is compared.
    db::sqlite::Connection(file, db::sqlite::OpenMode::ReadWrite)
        .exec(QStringLiteral("PRAGMA journal_mode=%1").arg(QLatin1String(c.journalMode)));
    const QByteArray before = testsupport::readFile(file);
    const QDateTime modified = QFileInfo(file).lastModified();

    db::sqlite::Connection connection(file, c.openMode);
    // An empty string means the probing write was allowed. For a read-only open, the expected text
    // is the refusal SQLite reports, whichever journal mode the file uses.
    EXPECT_EQ(db::writeRefusal(connection), QString::fromLatin1(c.refusal));
    // The connection goes on reading, outside any transaction.
    db::sqlite::Statement rows(connection, QStringLiteral("SELECT count(*) FROM W"));
    // Reading afterwards shows the check left the connection usable, with no transaction held
    // open.
    ASSERT_TRUE(rows.step());
    EXPECT_GT(rows.value(0).toInt(), 0);
    // Identical bytes and an unchanged modification time show the probing write was rolled back
    // without reaching the file, in both journal modes.
    EXPECT_EQ(testsupport::readFile(file), before);
    EXPECT_EQ(QFileInfo(file).lastModified(), modified);
}

INSTANTIATE_TEST_SUITE_P(Databases, WriteCheck,
                         ::testing::Values(WriteCase{"RollbackJournal", "delete", db::sqlite::OpenMode::ReadWrite, ""},
                                           WriteCase{"WriteAheadLog", "wal", db::sqlite::OpenMode::ReadWrite, ""},
                                           // SQLite's read-only mode refuses as a read-only file does.
                                           WriteCase{"ReadOnlyRollbackJournal", "delete",
                                                     db::sqlite::OpenMode::ReadOnly,
                                                     "attempt to write a readonly database"},
                                           WriteCase{"ReadOnlyWriteAheadLog", "wal", db::sqlite::OpenMode::ReadOnly,
                                                     "attempt to write a readonly database"}));

TEST(WriteCheck, WaitsForAnotherWriterInsteadOfRefusing) {
    QTemporaryDir dir;
    const QString file = dbtest::writeShapeDatabase(dir.path());
    // writing releases the main thread once the other connection holds the write lock. checked
    // records whether the check returned while that lock was still held.
    std::atomic<bool> writing{false};
    std::atomic<bool> checked{false};
    std::thread writer([&] {
        db::sqlite::Connection other(file, db::sqlite::OpenMode::ReadWrite);
        // BEGIN IMMEDIATE takes the write lock at once, so the check opened later meets a locked
        // database rather than racing the writer for it.
        other.exec(QStringLiteral("BEGIN IMMEDIATE"));
        other.exec(QStringLiteral("UPDATE W SET Filter = 0"));
        writing = true;
        // Long enough that the check meets the lock, far within its wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Had the check returned before this rollback, it would have answered without waiting for
        // the lock.
        EXPECT_FALSE(checked.load());
        other.exec(QStringLiteral("ROLLBACK"));
    });
    while (!writing) std::this_thread::yield();
    db::sqlite::Connection connection(file, db::sqlite::OpenMode::ReadWrite);
    // An empty refusal after the lock is released shows the check waited and then found the file
    // writable, instead of reporting the busy lock as a refusal.
    EXPECT_EQ(db::writeRefusal(connection), QString());
    checked = true;
    writer.join();
}

TEST(WriteCheck, TheTableNamesItsFileAndAsksItsConnection) {
    QTemporaryDir dir;
    const QString file = dbtest::writeShapeDatabase(dir.path());
    db::Table table;
    // The table is given the folder that holds the database, not the file itself.
    table.setDatabaseName(dir.path());
    table.setTableName(QStringLiteral("W"));
    // Before open there is no connection to ask, so the call throws rather than answering.
    EXPECT_THROW((void)table.writeRefusal(), db::DatabaseError);
    table.open();
    // After open, databaseFile resolves to the file that writeShapeDatabase created in that
    // folder.
    EXPECT_EQ(table.databaseFile(), file);
    EXPECT_EQ(table.writeRefusal(), QString());
}

}  // namespace
