#pragma once
// The suite as an ordinary user meets it: a section database that user may
// read but not write, and one test of a test program run in a child process
// as that user. When the tests run as root, the child becomes "nobody"
// before its test begins, so that file modes bind it as they bind the user;
// otherwise the modes alone do. For test programs that link suite_db.
#include "platform/db/Sqlite.h"
#include "platform/db/StorageWriter.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <grp.h>
#include <iostream>
#include <ostream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// What keeps the user from writing the database.
enum class Unwritable {
    File,    // the file is read-only; its folder may be written by anyone
    Folder,  // anyone may write the file, but no journal or log file can be made beside it
};

// A case of the tests on such databases.
struct UnwritableCase {
    const char* name;
    Unwritable what;
    const char* journalMode;  // "wal" (as shipped) or "delete"
};

inline void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

// A copy of a section database that an ordinary user can read but not write,
// in a folder of its own; the modes are put back when it goes.
class UnwritableDatabase {
public:
    // `write` makes the database in the folder it is given; `journalMode`
    // ("wal", "delete") is then set on it.
    UnwritableDatabase(const std::function<void(const QString& folder)>& write, Unwritable what,
                       const QString& journalMode)
        : folder_(dir_.path() + QStringLiteral("/database")) {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);  // the way in, for "nobody"
        ::mkdir(QFile::encodeName(folder_).constData(), 0755);
        write(folder_);
        db::sqlite::Connection(file(), db::sqlite::OpenMode::ReadWrite)
            .exec(QStringLiteral("PRAGMA journal_mode=%1").arg(journalMode));
        ::chmod(QFile::encodeName(file()).constData(), what == Unwritable::File ? 0444 : 0666);
        ::chmod(QFile::encodeName(folder_).constData(), what == Unwritable::File ? 0777 : 0555);
    }
    ~UnwritableDatabase() { writable(); }
    UnwritableDatabase(const UnwritableDatabase&) = delete;
    UnwritableDatabase& operator=(const UnwritableDatabase&) = delete;

    const QString& folder() const { return folder_; }
    QString file() const { return folder_ + QLatin1Char('/') + db::databaseFileName(); }
    // Writable again, to be looked at (and removed) by its owner.
    void writable() const {
        ::chmod(QFile::encodeName(folder_).constData(), 0755);
        ::chmod(QFile::encodeName(file()).constData(), 0644);
    }

private:
    QTemporaryDir dir_;
    QString folder_;
};

constexpr char kChildDatabaseVariable[] = "SUITE_TEST_ORDINARY_USER_DATABASE";

// In the child: the database folder it was given; empty in any other run.
inline QString childDatabaseFolder() { return qEnvironmentVariable(kChildDatabaseVariable); }

// In the child: becomes "nobody" when running as root, giving it the folder
// `own` first, where the test has made its install tree (as root, so that
// the tree may come from a build the user cannot read); false when it
// cannot.
inline bool becomeOrdinaryUser(const QString& own) {
    if (::geteuid() != 0) return true;
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    const auto give = [&](const QString& path) { return ::lchown(QFile::encodeName(path).constData(), uid, gid) == 0; };
    bool given = give(own);
    QDirIterator entries(own, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) given = give(entries.next()) && given;
    return given && ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::geteuid() == uid;
}

// In the child: one line the parent reads, line breaks written as "\n".
inline void reportToParent(const QString& line) {
    QString flat = line;
    flat.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    std::cout << "report: " << flat.toStdString() << std::endl;
}

struct ChildRun {
    bool finished = false;
    int exitCode = -1;
    QStringList reports;  // what the child reported, in order
    QString output;       // everything it wrote
};

// Runs the test `testName` ("Suite.Test") of this test program in a child
// process as an ordinary user, on the database in `databaseFolder`.
inline ChildRun runAsOrdinaryUser(const QString& testName, const QString& databaseFolder) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildDatabaseVariable), databaseFolder);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + testName});
    ChildRun run;
    run.finished = child.waitForFinished(120000);
    if (!run.finished) child.kill(), child.waitForFinished();
    run.exitCode = child.exitCode();
    run.output = QString::fromLocal8Bit(child.readAll());
    for (const QString& line : run.output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("report: ")))
            run.reports << line.mid(8).replace(QLatin1String("\\n"), QLatin1String("\n"));
    return run;
}

}  // namespace testsupport
