#include "platform/db/WriteCheck.h"

#include "platform/db/Sqlite.h"

#include <sqlite3.h>

namespace db {

namespace {

// A header field written back as it is: a write to the first page that
// changes nothing, needs no table and is rolled back anyway.
int writeUserVersionBack(sqlite3* db) {
    sqlite3_stmt* read = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(read);
    const int version = rc == SQLITE_ROW ? sqlite3_column_int(read, 0) : 0;
    sqlite3_finalize(read);
    if (rc != SQLITE_ROW) return rc;
    const QByteArray write = "PRAGMA user_version = " + QByteArray::number(version);
    return sqlite3_exec(db, write.constData(), nullptr, nullptr, nullptr);
}

bool busy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

}  // namespace

QString writeRefusal(sqlite::Connection& connection) {
    sqlite3* db = connection.handle();
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const bool began = rc == SQLITE_OK;
    if (began) rc = writeUserVersionBack(db);
    QString refusal;
    if (rc != SQLITE_OK && !busy(rc)) {
        refusal = connection.systemReason();
        if (refusal.isEmpty()) refusal = QString::fromUtf8(sqlite3_errmsg(db));
    }
    if (began && sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return refusal;
}

}  // namespace db
