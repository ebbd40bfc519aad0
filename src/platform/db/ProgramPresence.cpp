#include "platform/db/ProgramPresence.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/JournalMode.h"
#include "platform/db/ScreeningMarks.h"
#include "platform/db/Sqlite.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

// One entry per database file this process has open: the lock file's
// descriptor (-1 without a lock) and the presences that share it.
struct Holder {
    int fd = -1;
    int presences = 0;
};

struct Registry {
    std::mutex mutex;
    std::map<QString, Holder> holders;
    std::set<QString> entered;  // every database this process has entered
};

Registry& registry() {
    // Never destroyed: tables may still close while statics go.
    static Registry* instance = new Registry;
    return *instance;
}

QString keyOf(const QString& databaseFile) {
    const QFileInfo info(databaseFile);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString lockFileOf(const QString& key) { return key + QStringLiteral("-users"); }

// The lock file takes the database file's permission bits, not its maker's
// umask, as SQLite gives its journal files: whoever may read the database may
// lock it, whoever made the file. Its owner brings it in line again when the
// database's bits have changed since; made by root, it goes to the
// database's owner.
int openLockFile(const QString& path, const QString& databaseFile) {
    const QByteArray name = QFile::encodeName(path);
    struct stat database {};
    const bool known = ::stat(QFile::encodeName(databaseFile).constData(), &database) == 0;
    const mode_t mode = known ? (database.st_mode & 0777) : 0644;
    // Close-on-exec: a program this one starts must not inherit its presence.
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
    // Made by another user, or in a folder that has become read-only: a
    // shared lock needs no write access.
    if (fd < 0) fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    struct stat lock {};
    if (fd < 0 || !known || ::fstat(fd, &lock) != 0) return fd;
    if (::geteuid() == 0 && lock.st_uid == 0 && database.st_uid != 0)
        (void)!::fchown(fd, database.st_uid, database.st_gid);
    // Only its owner and root may change the bits; anyone else uses the file
    // as it is, and a shared lock needs only the read bits.
    if ((lock.st_mode & 0777) != mode) ::fchmod(fd, mode);
    return fd;
}

bool tryLock(int fd, int operation) {
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// A shared lock waits only for a program that holds it alone while it clears
// the marks, which takes milliseconds; a stuck one is given up on.
bool lockSharedWithin(int fd, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (tryLock(fd, LOCK_SH)) return true;
        if (errno != EWOULDBLOCK || waited.elapsed() > milliseconds) return false;
        QThread::msleep(2);
    }
}

}  // namespace

QString presenceLockFile(const QString& databaseFile) { return lockFileOf(keyOf(databaseFile)); }

ProgramPresence::ProgramPresence(const QString& databaseFile, sqlite::Connection& connection)
    : key_(keyOf(databaseFile)) {
    Registry& all = registry();
    const std::lock_guard<std::mutex> guard(all.mutex);
    Holder& holder = all.holders[key_];
    if (holder.presences++ > 0) return;

    const int fd = openLockFile(lockFileOf(key_), databaseFile);
    if (fd < 0) return;
    const bool firstEntry = all.entered.insert(key_).second;
    if (firstEntry && tryLock(fd, LOCK_EX)) {
        try {
            clearScreeningMarks(connection);
            // Alone is also when a database from an earlier build can leave
            // its write-ahead log for good.
            leaveWriteAheadLog(connection);
        } catch (const DatabaseError&) {
            // A database that cannot be written holds no marks of this run
            // either; it opens as it is.
        }
    }
    if (lockSharedWithin(fd, sqlite::busyTimeoutMs)) {
        holder.fd = fd;
    } else {
        ::close(fd);
    }
}

ProgramPresence::~ProgramPresence() {
    Registry& all = registry();
    const std::lock_guard<std::mutex> guard(all.mutex);
    const auto found = all.holders.find(key_);
    if (found == all.holders.end() || --found->second.presences > 0) return;
    if (found->second.fd >= 0) ::close(found->second.fd);
    all.holders.erase(found);
}

}  // namespace db
