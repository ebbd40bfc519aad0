// Two writers of the "Filter" column on one table, as two connections and as
// two processes, lose no write and see no locked-database error.
#include "DbFixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <thread>

namespace {

constexpr int rows = 120;
constexpr int rounds = 40;

// Writes round numbers into the "Filter" of the rows of one parity: a
// whole-table pass with updates suspended, then single posts, re-reading the
// table between rounds as the forms do.
void writeRounds(const QString& file, int parity, const QString& readyMark = QString()) {
    db::Table table;
    table.setDatabaseName(file);
    table.setTableName("Big");
    table.open();
    if (!readyMark.isEmpty()) QFile(readyMark).open(QIODevice::WriteOnly);
    for (int round = 1; round <= rounds; ++round) {
        table.disableControls();
        table.first();
        for (int i = 0; i < table.recordCount(); ++i, table.next()) {
            if (i % 2 != parity) continue;
            table.edit();
            table.fieldByName("Filter").setAsInteger(round * 10);
            table.post();
        }
        table.enableControls();
        table.first();
        for (int i = 0; i < table.recordCount(); ++i, table.next()) {
            if (i % 2 != parity || i % 7 != 0) continue;
            table.edit();
            table.fieldByName("Filter").setAsInteger(round * 10 + 1);
            table.post();
        }
    }
}

void expectEveryLastWrite(const QString& file) {
    db::Table table;
    table.setDatabaseName(file);
    table.setTableName("Big");
    table.open();
    ASSERT_EQ(table.recordCount(), rows);
    for (int i = 0; i < rows; ++i, table.next()) {
        const qint64 expected = rounds * 10 + (i % 7 == 0 ? 1 : 0);
        EXPECT_EQ(table.fieldByName("Filter").asInteger(), expected) << "row " << i;
    }
}

TEST(SharedAccess, TwoConnectionsLoseNoWrite) {
    QTemporaryDir dir;
    const QString file = dbtest::writeBigDatabase(dir.path(), rows);
    QString errors[2];
    std::thread writers[2];
    for (int parity = 0; parity < 2; ++parity)
        writers[parity] = std::thread([&, parity] {
            try {
                writeRounds(file, parity);
            } catch (const db::DatabaseError& e) {
                errors[parity] = e.message();
            }
        });
    for (auto& writer : writers) writer.join();
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    expectEveryLastWrite(file);
}

// Run in a child process by the test below.
TEST(SharedAccess, ChildWriter) {
    const QString file = qEnvironmentVariable("DB_TEST_CHILD_FILE");
    if (file.isEmpty()) GTEST_SKIP() << "runs as the child of TwoProcessesLoseNoWrite";
    writeRounds(file, 1, file + ".ready");
}

TEST(SharedAccess, TwoProcessesLoseNoWrite) {
    QTemporaryDir dir;
    const QString file = dbtest::writeBigDatabase(dir.path(), rows);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DB_TEST_CHILD_FILE", file);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SharedAccess.ChildWriter"});
    ASSERT_TRUE(child.waitForStarted());
    // Start together: the child has its table open and begins writing.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(file + ".ready") && waited.elapsed() < 60000) QThread::msleep(1);
    writeRounds(file, 0);
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    expectEveryLastWrite(file);
}

}  // namespace
