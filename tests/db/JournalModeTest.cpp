// The journal beside a section database: the build's rollback journal is
// there only while a write lasts, a crash in the middle of one is rolled
// back by the next user who opens the database, and a database from an
// earlier build leaves its write-ahead log once a program has it alone.
#include "platform/db/JournalMode.h"

#include "DbFixture.h"
#include "common/OrdinaryUser.h"
#include "common/TestSupport.h"
#include "platform/db/Sqlite.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

namespace {

QString journalModeOf(const QString& file) {
    const db::sqlite::Connection connection(file, db::sqlite::OpenMode::ReadOnly);
    db::sqlite::Statement mode(connection, QStringLiteral("PRAGMA journal_mode"));
    return mode.step() ? mode.value(0).toString() : QString();
}

QString writeEarlierBuildsDatabase(const QString& folder) {
    const QString file = dbtest::writeShapeDatabase(folder);
    db::sqlite::Connection(file, db::sqlite::OpenMode::ReadWrite).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    return file;
}

TEST(JournalMode, AnEarlierBuildsDatabaseLeavesItsLogWhenAProgramHasItAlone) {
    QTemporaryDir dir;
    const QString file = writeEarlierBuildsDatabase(dir.path());
    {
        const auto table = dbtest::openAsProgram(file, "W");
        table->first();
        table->edit();
        table->fieldByName("Filter").setAsInteger(0);
        table->post();
        EXPECT_EQ(table->writeRefusal(), QString());
    }
    EXPECT_EQ(journalModeOf(file), "delete");
    EXPECT_EQ(testsupport::filesBeside(file), QStringList{"shapes.sqlite-users"});
}

TEST(JournalMode, AnEarlierBuildsDatabaseKeepsItsLogWhileAnotherConnectionHasItOpen) {
    QTemporaryDir dir;
    const QString file = writeEarlierBuildsDatabase(dir.path());
    db::sqlite::Connection other(file, db::sqlite::OpenMode::ReadWrite);
    other.exec(QStringLiteral("SELECT count(*) FROM W"));
    {
        const auto table = dbtest::openAsProgram(file, "W");
        EXPECT_EQ(table->recordCount(), dbtest::allDesignations().size());
        EXPECT_EQ(table->writeRefusal(), QString());
    }
    EXPECT_EQ(journalModeOf(file), "wal");
}

// The program that dies in the middle of a write: rows changed in a cache so
// small that changed pages reach the file before the commit, then killed.
TEST(JournalMode, ChildDiesWriting) {
    const QString folder = testsupport::childDatabaseFolder();
    if (folder.isEmpty() || !qEnvironmentVariableIsSet("DB_TEST_DIES_WRITING"))
        GTEST_SKIP() << "runs as the child of the tests below";
    ASSERT_TRUE(testsupport::becomeOrdinaryUser(QString()));
    const QString file = folder + QStringLiteral("/") + db::databaseFileName();
    db::sqlite::Connection connection(file, db::sqlite::OpenMode::ReadWrite);
    connection.exec(QStringLiteral("PRAGMA cache_size=2; BEGIN IMMEDIATE; UPDATE Big SET Filter = 0, Area = -1"));
    QFile(file + QStringLiteral(".writing")).open(QIODevice::WriteOnly);
    QThread::sleep(120);
}

// The next program: it opens the table and checks that it can write there.
TEST(JournalMode, ChildOpensAfterTheCrash) {
    const QString folder = testsupport::childDatabaseFolder();
    if (folder.isEmpty() || qEnvironmentVariableIsSet("DB_TEST_DIES_WRITING"))
        GTEST_SKIP() << "runs as the child of the tests below";
    ASSERT_TRUE(testsupport::becomeOrdinaryUser(QString()));
    const auto table = dbtest::openAsProgram(folder + QStringLiteral("/") + db::databaseFileName(), "Big");
    testsupport::reportToParent(
        QStringLiteral("rows %1, refusal \"%2\"").arg(table->recordCount()).arg(table->writeRefusal()));
}

struct CrashCase {
    const char* name;
    bool twoUsers;  // the next program is another user's
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

class CrashDuringAWrite : public ::testing::TestWithParam<CrashCase> {};

// A database kept for a group: the journal that the killed program leaves
// has the database's permission bits, whatever its user's umask, so the next
// program rolls the write back, whoever runs it.
TEST_P(CrashDuringAWrite, TheNextProgramRollsItBack) {
    const CrashCase& c = GetParam();
    if (!testsupport::canBecomeOtherUsers()) GTEST_SKIP() << "only root can become the group's users";
    const auto database = testsupport::UnwritableDatabase::givenToTheEngineers(
        [](const QString& folder) { dbtest::writeBigDatabase(folder, 3000); }, 0664);
    const QString folder = database->folder();
    const QString file = database->file();
    const QByteArray before = testsupport::readFile(file);

    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(testsupport::kChildDatabaseVariable, folder);
    environment.insert(testsupport::kChildAccountVariable, testsupport::encodeAccount(testsupport::engineer(1)));
    environment.insert("DB_TEST_DIES_WRITING", "1");
    writer.setProcessEnvironment(environment);
    writer.setProcessChannelMode(QProcess::MergedChannels);
    writer.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=JournalMode.ChildDiesWriting"});
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return QFile::exists(file + ".writing") || writer.state() == QProcess::NotRunning; }));
    ASSERT_TRUE(QFile::exists(file + ".writing")) << writer.readAll().toStdString();
    writer.kill();  // SIGKILL, as a crash
    writer.waitForFinished();
    ASSERT_TRUE(QFile::exists(file + "-journal"));
    ASSERT_NE(testsupport::readFile(file), before) << "no changed page reached the file before the crash";
    QFile::remove(file + ".writing");

    const testsupport::ChildRun next = testsupport::runAsOrdinaryUser("JournalMode.ChildOpensAfterTheCrash", folder,
                                                                      testsupport::engineer(c.twoUsers ? 2 : 1));
    EXPECT_EQ(next.reports, QStringList{"rows 3000, refusal \"\""}) << next.output.toStdString();
    EXPECT_EQ(testsupport::readFile(file), before);
    EXPECT_EQ(testsupport::filesBeside(file), QStringList{"shapes.sqlite-users"});
}

INSTANTIATE_TEST_SUITE_P(Users, CrashDuringAWrite,
                         ::testing::Values(CrashCase{"SameUser", false}, CrashCase{"AnotherUserOfTheGroup", true}));

}  // namespace
