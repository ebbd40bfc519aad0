#include "platform/db/JournalMode.h"

#include "platform/db/Sqlite.h"

#include <sqlite3.h>

namespace db {

bool usesWriteAheadLog(const sqlite::Connection& connection) {
    sqlite::Statement mode(connection, QStringLiteral("PRAGMA journal_mode"));
    return mode.step() && mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

void leaveWriteAheadLog(sqlite::Connection& connection) {
    if (!usesWriteAheadLog(connection)) return;
    // SQLite takes the change only with the database to itself, and says
    // "busy" at once rather than wait for others; the log is then kept.
    sqlite3_exec(connection.handle(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
}

void syncForJournalMode(sqlite::Connection& connection) {
    connection.exec(usesWriteAheadLog(connection) ? QStringLiteral("PRAGMA synchronous=NORMAL")
                                                  : QStringLiteral("PRAGMA synchronous=FULL"));
}

}  // namespace db
