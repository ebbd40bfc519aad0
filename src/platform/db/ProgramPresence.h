#pragma once
// Which programs have a database open, so that screening marks left behind by
// a program that ended without clearing them (a signal, a lost display, a
// crash, a power failure) are cleared by the next program that opens the
// database while no other has it open.
//
// While a process has a table of a database open (one that takes part, see
// Table::setProgramPresence), it holds a shared advisory
// lock (flock) on the file "<database>-users" beside it; the system lets go of
// the lock however the process ends. The lock is on a file of its own: a record
// lock on the database file would belong to the whole process and go with any
// descriptor of that file that SQLite closes.
//
// The first time a process opens a database, it asks for the lock alone.
// Getting it means that no other program has the database open, so every mark
// in it was left behind; they are cleared before the lock is shared, and a
// database from an earlier build leaves its write-ahead log (JournalMode.h).
// A process clears at most once per database: marks it writes itself stay
// its own.
//
// The lock file has the database file's permission bits, whatever the umask
// of the user who made it, so every user who may read the database takes
// part.
//
// Nothing here keeps a database from opening: where the lock file cannot be
// made or opened (a read-only folder, a CD), or the lock does not come in
// time, the process simply holds no presence and clears nothing.
#include <QString>

namespace db {

namespace sqlite {
class Connection;
}

class ProgramPresence {
public:
    // Enters this process among the users of `databaseFile`; `connection`,
    // open on that file, clears left marks when the process is alone.
    ProgramPresence(const QString& databaseFile, sqlite::Connection& connection);
    // Leaves; the lock goes with the process's last presence on the file.
    ~ProgramPresence();
    ProgramPresence(const ProgramPresence&) = delete;
    ProgramPresence& operator=(const ProgramPresence&) = delete;

private:
    QString key_;
};

// The lock file of a database file.
QString presenceLockFile(const QString& databaseFile);

}  // namespace db
