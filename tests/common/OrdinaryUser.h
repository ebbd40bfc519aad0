#pragma once
// The suite as an ordinary user meets it: a section database that user may
// read but not write, and one test of a test program run in a child process
// as that user. When the tests run as root, the child becomes "nobody", or
// one of two engineers who share a group, before its test begins, so that
// file modes bind it as they bind the user; otherwise the modes alone do,
// and the cases that need two users are skipped. For test programs that link
// suite_db.
#include "platform/db/Sqlite.h"
#include "platform/db/StorageWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <grp.h>
#include <iostream>
#include <memory>
#include <ostream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

// What keeps the user from writing the database.
enum class Unwritable {
    File,       // the file is read-only; its folder may be written by anyone
    Folder,     // anyone may write the file, but no journal or log file can be made beside it
    Installed,  // file and folder as root installs them: everyone may read, root alone write
};

// A case of the tests on such databases.
struct UnwritableCase {
    const char* name;
    Unwritable what;
    const char* journalMode;  // "" as the build writes it, "delete", or "wal" (as earlier builds wrote it)
};

inline void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

// The group that the engineers below share.
constexpr gid_t kEngineersGroup = 64100;

// What the folder of a database file holds beside it.
inline QStringList filesBeside(const QString& file) {
    const QFileInfo info(file);
    QStringList names = info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeAll(info.fileName());
    return names;
}

// A copy of a section database that an ordinary user can read but not write,
// in a folder of its own; the modes are put back when it goes.
class UnwritableDatabase {
public:
    // `write` makes the database in the folder it is given; `journalMode`
    // ("wal", "delete"), unless empty, is then set on it.
    UnwritableDatabase(const std::function<void(const QString& folder)>& write, Unwritable what,
                       const QString& journalMode)
        : UnwritableDatabase(write, journalMode) {
        const bool installed = what == Unwritable::Installed;
        setModes(what == Unwritable::File ? 0444
                 : installed              ? 0644
                                          : 0666,
                 what == Unwritable::File ? 0777
                 : installed              ? 0755
                                          : 0555);
    }
    // The database given to a group of engineers: folder and file the
    // group's (and `owner`'s, unless -1), the folder writable by the group
    // and handing the group on (setgid), the file with `fileMode`: 0644
    // when the setup is half done, 0664 when the group may write it.
    static std::unique_ptr<UnwritableDatabase> givenToTheEngineers(
        const std::function<void(const QString& folder)>& write, mode_t fileMode = 0644,
        uid_t owner = static_cast<uid_t>(-1)) {
        std::unique_ptr<UnwritableDatabase> database(new UnwritableDatabase(write, QString()));
        ::chown(QFile::encodeName(database->folder_).constData(), owner, kEngineersGroup);
        ::chown(QFile::encodeName(database->file()).constData(), owner, kEngineersGroup);
        database->setModes(fileMode, 02775);
        return database;
    }
    ~UnwritableDatabase() { writable(); }
    UnwritableDatabase(const UnwritableDatabase&) = delete;
    UnwritableDatabase& operator=(const UnwritableDatabase&) = delete;

    const QString& folder() const { return folder_; }
    QString file() const { return folder_ + QLatin1Char('/') + db::databaseFileName(); }
    void setModes(mode_t file, mode_t folder) const {
        ::chmod(QFile::encodeName(this->file()).constData(), file);
        ::chmod(QFile::encodeName(folder_).constData(), folder);
    }
    // Writable again, to be looked at (and removed) by its owner.
    void writable() const { setModes(0644, 0755); }
    QStringList filesBeside() const { return testsupport::filesBeside(file()); }

private:
    UnwritableDatabase(const std::function<void(const QString& folder)>& write, const QString& journalMode)
        : folder_(dir_.path() + QStringLiteral("/database")) {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);  // the way in, for the users
        ::mkdir(QFile::encodeName(folder_).constData(), 0755);
        write(folder_);
        if (!journalMode.isEmpty())
            db::sqlite::Connection(file(), db::sqlite::OpenMode::ReadWrite)
                .exec(QStringLiteral("PRAGMA journal_mode=%1").arg(journalMode));
    }

    QTemporaryDir dir_;
    QString folder_;
};

// An unprivileged account that a child runs as.
struct Account {
    uid_t uid = 65534;
    gid_t gid = 65534;          // its own group
    std::vector<gid_t> groups;  // the groups it is in besides
    mode_t umask = 022;
};

// "nobody".
inline Account nobody() {
    const passwd* entry = ::getpwnam("nobody");
    return entry ? Account{entry->pw_uid, entry->pw_gid, {}, 022} : Account{};
}

// Engineer 1 or 2 of one machine: each with a user and a group of their own,
// both in kEngineersGroup, and both with a umask that lets no one else in.
inline Account engineer(int number) {
    const auto id = static_cast<uid_t>(kEngineersGroup + number);
    return Account{id, id, {kEngineersGroup}, 077};
}

// Whether this process can become another user: only root can.
inline bool canBecomeOtherUsers() { return ::geteuid() == 0; }

constexpr char kChildAccountVariable[] = "SUITE_TEST_ACCOUNT";

inline QString encodeAccount(const Account& account) {
    QStringList fields{QString::number(account.uid), QString::number(account.gid), QString::number(account.umask, 8)};
    for (const gid_t group : account.groups) fields << QString::number(group);
    return fields.join(QLatin1Char(' '));
}

// In the child: the account the parent chose, "nobody" when it chose none.
inline Account childAccount() {
    const QStringList fields = qEnvironmentVariable(kChildAccountVariable).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 3) return nobody();
    Account account{fields[0].toUInt(), fields[1].toUInt(), {}, static_cast<mode_t>(fields[2].toUInt(nullptr, 8))};
    for (qsizetype i = 3; i < fields.size(); ++i) account.groups.push_back(fields[i].toUInt());
    return account;
}

constexpr char kChildDatabaseVariable[] = "SUITE_TEST_ORDINARY_USER_DATABASE";

// In the child: the database folder it was given; empty in any other run.
inline QString childDatabaseFolder() { return qEnvironmentVariable(kChildDatabaseVariable); }

// In the child: becomes the account the parent chose ("nobody" unless it
// chose another) when running as root, giving it the folder `own` first,
// where the test has made its install tree (as root, so that the tree may
// come from a build the user cannot read), if there is one; false when it
// cannot. The account's umask holds also when the child is not root.
inline bool becomeOrdinaryUser(const QString& own) {
    const Account account = childAccount();
    ::umask(account.umask);
    if (!canBecomeOtherUsers()) return true;
    const auto give = [&](const QString& path) {
        return ::lchown(QFile::encodeName(path).constData(), account.uid, account.gid) == 0;
    };
    bool given = own.isEmpty() || give(own);
    if (!own.isEmpty()) {
        QDirIterator entries(own, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) given = give(entries.next()) && given;
    }
    return given && ::setgroups(account.groups.size(), account.groups.data()) == 0 && ::setgid(account.gid) == 0 &&
           ::setuid(account.uid) == 0 && ::geteuid() == account.uid;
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
inline ChildRun runAsOrdinaryUser(const QString& testName, const QString& databaseFolder,
                                  const Account& account = nobody()) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildDatabaseVariable), databaseFolder);
    environment.insert(QString::fromLatin1(kChildAccountVariable), encodeAccount(account));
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
