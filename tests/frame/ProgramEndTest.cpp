// The staged programs as separate processes on a copy of the shipped section
// database: a design program told to end by a signal leaves as File > Exit
// does, and the marks of one that was killed are cleared by the shape browser
// started alone, while a browser started beside a running program keeps them.
#include "beam_column/TarvoxProgram.h"
#include "bending/KurvatProgram.h"
#include "common/ScreeningMarkCount.h"
#include "common/TestSupport.h"
#include "compression/PresmoProgram.h"
#include "frame/ConfigFile.h"
#include "platform/db/ProgramPresence.h"
#include "platform/db/StorageWriter.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <ostream>
#include <sys/stat.h>

namespace {

class StagedPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QString shipped = testsupport::stagedPath(QStringLiteral("database/") + db::databaseFileName());
        if (!QFileInfo::exists(shipped)) GTEST_SKIP() << "no staged database at " << shipped.toStdString();
        database = folder.filePath(db::databaseFileName());
        ASSERT_TRUE(QFile::copy(shipped, database));
    }

    // A staged program ("suite/tarvox/tarvox") on the copy, off screen, with
    // no engine configuration of the machine's; `ignored` is a signal it
    // starts with ignored, as under nohup.
    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments = {}, int ignored = 0) {
        auto process = std::make_unique<QProcess>();
        if (ignored != 0) process->setChildProcessModifier([ignored] { ::signal(ignored, SIG_IGN); });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("SUITE_SHAPE_DIR"), folder.path());
        environment.insert(QStringLiteral("SUITE_DB_CONFIG"), folder.filePath(QStringLiteral("no-engine.cfg")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(testsupport::stagedPath(program), arguments);
        EXPECT_TRUE(process->waitForStarted()) << program.toStdString();
        return process;
    }

    int marks() const { return testsupport::screeningMarksInFile(database); }

    // Waits until the program's screening has marked rows.
    ::testing::AssertionResult marked(QProcess& process) const {
        if (testsupport::waitUntil([&] { return marks() > 0 || process.state() == QProcess::NotRunning; }) &&
            marks() > 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no marks; output: " << process.readAll().toStdString();
    }

    // Whether `process` holds a shared flock on `file`, as the system lists it.
    static bool holdsLock(const QProcess& process, const QString& file) {
        struct stat status {};
        if (::stat(QFile::encodeName(file).constData(), &status) != 0) return false;
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly)) return false;
        // "1: FLOCK  ADVISORY  READ  1234 08:01:5678 0 EOF"
        const QString wanted = QStringLiteral(":%1").arg(status.st_ino);
        for (const QString& line : QString::fromLatin1(locks.readAll()).split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (fields.size() > 5 && fields[1] == QLatin1String("FLOCK") && fields[3] == QLatin1String("READ") &&
                fields[4] == QString::number(process.processId()) && fields[5].endsWith(wanted))
                return true;
        }
        return false;
    }

    // Whether the running `process` ignores `signalNumber`, as the system lists it.
    static bool ignores(const QProcess& process, int signalNumber) {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly)) return false;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("SigIgn:")) {
                bool ok = false;
                const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
                return ok && (mask >> (signalNumber - 1) & 1) != 0;
            }
        return false;
    }

    static void end(QProcess& process, int signalNumber) {
        ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), signalNumber), 0);
        ASSERT_TRUE(process.waitForFinished(30000));
    }

    QTemporaryDir folder;
    QTemporaryDir runtime;
    QString database;
};

struct SignalCase {
    const char* program;
    std::function<frame::ProgramDescription()> description;
    int signalNumber;
    const char* name;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.program << ' ' << c.name; }

class DesignProgramSignal : public StagedPrograms, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(DesignProgramSignal, LeavesAsExitDoesAndLeavesTheCaseFileAlone) {
    const SignalCase& c = GetParam();
    const QString caseFile = folder.filePath(QStringLiteral("Job.cfg"));
    frame::writeConfigFile(caseFile, c.description().defaults());
    const QByteArray written = testsupport::readFile(caseFile);
    const QDateTime writtenAt = QFileInfo(caseFile).lastModified();

    const auto program = start(QLatin1String(c.program), {caseFile});
    ASSERT_TRUE(marked(*program));
    end(*program, c.signalNumber);
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(testsupport::readFile(caseFile), written);
    EXPECT_EQ(QFileInfo(caseFile).lastModified(), writtenAt);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, DesignProgramSignal,
    ::testing::Values(SignalCase{"suite/tarvox/tarvox", beam_column::tarvoxProgram, SIGTERM, "SIGTERM"},
                      SignalCase{"suite/tarvox/tarvox", beam_column::tarvoxProgram, SIGHUP, "SIGHUP"},
                      SignalCase{"suite/tarvox/tarvox", beam_column::tarvoxProgram, SIGINT, "SIGINT"},
                      SignalCase{"suite/presmo/presmo", compression::presmoProgram, SIGTERM, "SIGTERM"},
                      SignalCase{"suite/kurvat/kurvat", bending::kurvatProgram, SIGTERM, "SIGTERM"}));

class DesignProgramIgnoredSignal : public StagedPrograms, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(DesignProgramIgnoredSignal, RunsOnAfterItAndStillLeavesOnSigterm) {
    const SignalCase& c = GetParam();
    const auto program = start(QLatin1String(c.program), {}, c.signalNumber);
    ASSERT_TRUE(marked(*program));
    // The system drops a signal its target ignores when it is sent.
    ASSERT_TRUE(ignores(*program, c.signalNumber)) << c.name << " is caught";
    const int marked = marks();
    ASSERT_EQ(::kill(static_cast<pid_t>(program->processId()), c.signalNumber), 0);
    EXPECT_FALSE(program->waitForFinished(500)) << program->readAll().toStdString();
    EXPECT_EQ(marks(), marked);

    end(*program, SIGTERM);
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
    EXPECT_EQ(marks(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Nohup, DesignProgramIgnoredSignal,
    ::testing::Values(SignalCase{"suite/tarvox/tarvox", beam_column::tarvoxProgram, SIGHUP, "SIGHUP"},
                      SignalCase{"suite/tarvox/tarvox", beam_column::tarvoxProgram, SIGINT, "SIGINT"},
                      SignalCase{"suite/presmo/presmo", compression::presmoProgram, SIGHUP, "SIGHUP"},
                      SignalCase{"suite/kurvat/kurvat", bending::kurvatProgram, SIGHUP, "SIGHUP"}));

TEST_F(StagedPrograms, TheBrowserStartedAloneClearsTheMarksOfAKilledProgram) {
    const auto program = start(QStringLiteral("suite/tarvox/tarvox"));
    ASSERT_TRUE(marked(*program));
    end(*program, SIGKILL);
    const int left = marks();
    EXPECT_GT(left, 0);

    const auto browser = start(QStringLiteral("suite/shape/shape"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return marks() == 0; })) << left << " marks stay";
    end(*browser, SIGKILL);
}

TEST_F(StagedPrograms, TheBrowserBesideARunningProgramKeepsItsMarks) {
    const auto program = start(QStringLiteral("suite/tarvox/tarvox"));
    ASSERT_TRUE(marked(*program));
    const int marked = marks();

    const auto browser = start(QStringLiteral("suite/shape/shape"));
    // Once the browser shares the lock, it has had its chance to clear.
    ASSERT_TRUE(testsupport::waitUntil([&] { return holdsLock(*browser, db::presenceLockFile(database)); }));
    EXPECT_EQ(marks(), marked);
    end(*browser, SIGKILL);
    end(*program, SIGTERM);
}

// Five programs started at once, the browser twice: each takes part, none
// is kept from the database, the design programs screen while the browsers
// read, and leaving they clear their marks and leave no journal behind.
TEST_F(StagedPrograms, FiveProgramsStartedAtOnceRunSideBySide) {
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const char* program : {"suite/tarvox/tarvox", "suite/shape/shape", "suite/presmo/presmo",
                                "suite/kurvat/kurvat", "suite/shape/shape"})
        programs.push_back(start(QLatin1String(program)));
    for (const auto& program : programs)
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return holdsLock(*program, db::presenceLockFile(database)) || program->state() == QProcess::NotRunning;
        })) << program->program().toStdString();
    for (const auto& program : programs)
        EXPECT_TRUE(holdsLock(*program, db::presenceLockFile(database)))
            << program->program().toStdString() << ": " << program->readAll().toStdString();
    EXPECT_TRUE(marked(*programs.front()));
    for (const auto& program : programs) {
        // The browser writes nothing and has no orderly end on a signal.
        const bool browser = program->program().endsWith(QLatin1String("/shape"));
        end(*program, browser ? SIGKILL : SIGTERM);
        if (!browser)
            EXPECT_EQ(program->exitCode(), 0)
                << program->program().toStdString() << ": " << program->readAll().toStdString();
    }
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("shapes.sqlite*")}, QDir::Files | QDir::Hidden),
              (QStringList{"shapes.sqlite", "shapes.sqlite-users"}));
}

}  // namespace
