#pragma once
// Whether a database can be written, found out before anything depends on it:
// a write that is rolled back at once. It meets whatever a real write would
// meet (a read-only file, a folder where the journal or log files cannot be
// made, a read-only medium, another user's file) and leaves the file as it
// was. A database that another program is writing is waited for, as every
// write waits, and is no unwritable one.
#include <QString>

namespace db {

namespace sqlite {
class Connection;
}

// Why `connection`'s database cannot be written: the system's reason where
// there is one ("<path>: Permission denied"), else SQLite's; empty when it
// can be written.
QString writeRefusal(sqlite::Connection& connection);

}  // namespace db
