#pragma once
// How a database keeps its journal. The build writes it with a rollback
// journal: the journal lives beside the database only while a write lasts
// (or after a crash, until the next writer rolls it back), so no file made
// by one user stays behind to lock another out, and a reader needs nothing
// beside the file, also in a folder it may not write.
//
// A database from an earlier build keeps a write-ahead log instead, whose
// index file ("-shm") outlives its maker with the permissions of the moment
// it was made, and which cannot be read where that file cannot be made.
#include <QString>

namespace db {

namespace sqlite {
class Connection;
}

bool usesWriteAheadLog(const sqlite::Connection& connection);

// Switches a database that keeps a write-ahead log to a rollback journal,
// for good. It takes only where the connection may write and no other
// connection has the database open; anywhere else the database keeps its log
// and is used as it is. The connection must be outside any transaction.
void leaveWriteAheadLog(sqlite::Connection& connection);

// SQLite's full sync for a rollback journal; a write-ahead log keeps a commit
// through a program crash without a flush to disk, so there the cheaper
// normal sync, where a power failure may lose the last marks only.
void syncForJournalMode(sqlite::Connection& connection);

}  // namespace db
