// Screening marks that a program left behind, as other processes meet them:
// kept while the program that wrote them runs, cleared by the next program
// that opens the database alone after it was killed.
#include "platform/db/ProgramPresence.h"

#include "DbFixture.h"
#include "common/OrdinaryUser.h"
#include "common/ScreeningMarkCount.h"
#include "common/TestSupport.h"
#include "platform/db/StorageWriter.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

namespace {

// Two shape tables of four rows with the column and one table without it.
QString writeMarkedDatabase(const QString& folder, int markedRowsPerTable = 0) {
    const QString file = folder + QStringLiteral("/") + db::databaseFileName();
    db::StorageWriter writer(file);
    writer.createTable("Index", {{"Name", db::ColumnType::Text}, {"Shape", db::ColumnType::Text}});
    writer.insertRow("Index", {"W Shapes", "W"});
    writer.insertRow("Index", {"C Shapes", "C"});
    for (const char* table : {"W", "C"}) {
        writer.createTable(table, {{"Designation", db::ColumnType::Text}, {"Filter", db::ColumnType::Integer}});
        for (int row = 0; row < 4; ++row)
            writer.insertRow(
                table, {QStringLiteral("%1%2").arg(QLatin1String(table)).arg(row), row < markedRowsPerTable ? 0 : 1});
    }
    writer.commit();
    return file;
}

int rowsPassing(db::Table& table, const QString& filter) {
    table.setFilter(filter);
    table.setFiltered(true);
    return table.recordCount();
}

// The program killed below: it opens both tables, marks their first two rows,
// says so, and runs until it is killed.
TEST(ProgramPresence, ChildProgram) {
    const QString file = qEnvironmentVariable("DB_TEST_PROGRAM_FILE");
    if (file.isEmpty()) GTEST_SKIP() << "runs as the child of the tests below";
    if (qEnvironmentVariableIsSet(testsupport::kChildAccountVariable)) {
        ASSERT_TRUE(testsupport::becomeOrdinaryUser(QString()));
    }
    std::vector<std::unique_ptr<db::Table>> tables;
    for (const char* name : {"W", "C"}) {
        tables.push_back(dbtest::openAsProgram(file, name));
        db::Table& table = *tables.back();
        table.first();
        for (int row = 0; row < 2; ++row, table.next()) {
            table.edit();
            table.fieldByName("Filter").setAsInteger(0);
            table.post();
        }
    }
    QFile(file + ".marked").open(QIODevice::WriteOnly);
    QThread::sleep(120);
}

class RunningProgram {
public:
    // Run by `user` where one is given, else by this process's user.
    explicit RunningProgram(const QString& file, const std::optional<testsupport::Account>& user = std::nullopt)
        : file_(file) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DB_TEST_PROGRAM_FILE", file);
        if (user) environment.insert(testsupport::kChildAccountVariable, testsupport::encodeAccount(*user));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProgramPresence.ChildProgram"});
    }
    ~RunningProgram() { kill(); }

    bool marked() {
        return testsupport::waitUntil(
                   [this] { return QFile::exists(file_ + ".marked") || process_.state() == QProcess::NotRunning; }) &&
               QFile::exists(file_ + ".marked");
    }
    // SIGKILL: no handler runs, as after a crash or a power failure.
    void kill() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(60000);
    }
    QString output() { return QString::fromLocal8Bit(process_.readAll()); }

private:
    QString file_;
    QProcess process_;
};

TEST(ProgramPresence, MarksOfAKilledProgramAreClearedByTheNextOpenAlone) {
    QTemporaryDir dir;
    const QString file = writeMarkedDatabase(dir.path());
    RunningProgram program(file);
    ASSERT_TRUE(program.marked()) << program.output().toStdString();
    program.kill();
    EXPECT_EQ(testsupport::screeningMarksInFile(file), 4);  // dead, its marks still on disk

    const auto table = dbtest::openAsProgram(file, "W");
    EXPECT_EQ(testsupport::screeningMarksInFile(file), 0);  // in the table it did not open too
    EXPECT_EQ(rowsPassing(*table, "Filter = 1"), 4);
}

TEST(ProgramPresence, MarksOfARunningProgramStay) {
    QTemporaryDir dir;
    const QString file = writeMarkedDatabase(dir.path());
    RunningProgram program(file);
    ASSERT_TRUE(program.marked()) << program.output().toStdString();

    const auto table = dbtest::openAsProgram(file, "C");
    EXPECT_EQ(rowsPassing(*table, "Filter = 0"), 2);
    EXPECT_EQ(testsupport::screeningMarksInFile(file), 4);
}

// A process clears once, at its first open: what it marks itself afterwards
// stays, also over a later open when it has closed every table in between.
TEST(ProgramPresence, AProcessClearsOnlyAtItsFirstOpen) {
    QTemporaryDir dir;
    const QString file = writeMarkedDatabase(dir.path(), 1);
    auto table = dbtest::openAsProgram(file, "W");
    EXPECT_EQ(testsupport::screeningMarksInFile(file), 0);
    table->first();
    table->edit();
    table->fieldByName("Filter").setAsInteger(0);
    table->post();
    table.reset();
    table = dbtest::openAsProgram(file, "W");
    EXPECT_EQ(rowsPassing(*table, "Filter = 0"), 1);
}

// Where no lock file can be made, the database opens as before and nothing is
// cleared; a table that does not take part clears nothing either.
TEST(ProgramPresence, WithoutALockOrAPartNothingIsCleared) {
    QTemporaryDir dir;
    const QString file = writeMarkedDatabase(dir.path(), 2);
    {
        db::Table plain;
        plain.setDatabaseName(file);
        plain.setTableName("W");
        plain.open();
        EXPECT_EQ(rowsPassing(plain, "Filter = 0"), 2);
    }
    ASSERT_TRUE(QFile::link(dir.filePath("missing/folder"), db::presenceLockFile(file)));
    const auto table = dbtest::openAsProgram(file, "W");
    EXPECT_EQ(rowsPassing(*table, "Filter = 0"), 2);
    EXPECT_EQ(testsupport::screeningMarksInFile(file), 4);
}

// A program that opens the W table of the database the parent names, says
// how many marks the file then holds, and leaves.
TEST(ProgramPresence, ChildOpensAndLeaves) {
    const QString folder = testsupport::childDatabaseFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "runs as the child of the tests below";
    ASSERT_TRUE(testsupport::becomeOrdinaryUser(QString()));
    const QString file = folder + QStringLiteral("/") + db::databaseFileName();
    dbtest::openAsProgram(file, "W");
    testsupport::reportToParent(QStringLiteral("marks %1").arg(testsupport::screeningMarksInFile(file)));
}

// Who makes the lock file first, with a umask of 077: an engineer of the
// group, or root.
struct LockFileMaker {
    const char* name;
    bool root;
};

void PrintTo(const LockFileMaker& c, std::ostream* out) { *out << c.name; }

class LockFileOfAGroup : public ::testing::TestWithParam<LockFileMaker> {};

// A database that engineer 1 keeps for the group: whoever made the lock file,
// engineer 2's running program takes part, so that engineer 1 opening the
// database beside it keeps its marks.
TEST_P(LockFileOfAGroup, EveryUserWhoMayReadTheDatabaseTakesPart) {
    if (!testsupport::canBecomeOtherUsers()) GTEST_SKIP() << "only root can become two users";
    const testsupport::Account owner = testsupport::engineer(1);
    const auto database = testsupport::UnwritableDatabase::givenToTheEngineers(
        [](const QString& folder) { writeMarkedDatabase(folder); }, 0664, owner.uid);
    const QString folder = database->folder();
    const QString file = database->file();

    if (GetParam().root) {
        const mode_t umask = ::umask(077);
        dbtest::openAsProgram(file, "W");
        ::umask(umask);
    } else {
        const testsupport::ChildRun first =
            testsupport::runAsOrdinaryUser("ProgramPresence.ChildOpensAndLeaves", folder, owner);
        ASSERT_EQ(first.reports, QStringList{"marks 0"}) << first.output.toStdString();
    }
    struct stat lock {};
    ASSERT_EQ(::stat(QFile::encodeName(db::presenceLockFile(file)).constData(), &lock), 0);
    EXPECT_EQ(lock.st_mode & 07777, 0664u);
    EXPECT_EQ(lock.st_uid, owner.uid);

    RunningProgram program(file, testsupport::engineer(2));
    ASSERT_TRUE(program.marked()) << program.output().toStdString();
    const testsupport::ChildRun beside =
        testsupport::runAsOrdinaryUser("ProgramPresence.ChildOpensAndLeaves", folder, owner);
    EXPECT_EQ(beside.reports, QStringList{"marks 4"}) << beside.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Makers, LockFileOfAGroup,
                         ::testing::Values(LockFileMaker{"Engineer", false}, LockFileMaker{"Root", true}));

}  // namespace
