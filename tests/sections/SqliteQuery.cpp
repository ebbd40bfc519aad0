/*
 * Runs one SQL statement against a database file opened read-only through the SQLite C API and
 * turns each result row into Qt variants. It also quotes identifiers for building such statements.
 * Failure to open or prepare records a test failure and returns the result collected so far, which
 * is still empty.
 */
#include "SqliteQuery.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace sectionstest {

QString quoted(const QString& name) {
    QString inner = name;
    // Embedded double quotes are doubled, so a"b becomes "a""b". Names such as rx' or b/t can then
    // be used in SQL.
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QueryResult query(const QString& databaseFile, const QString& sql) {
    QueryResult result;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databaseFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << databaseFile.toStdString();
        // A failed open can still leave a handle to release.
        sqlite3_close(db);
        return result;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return result;
    }
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c) result.columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < columns; ++c) {
            // Integer, float and text cells keep their type. NULL and blob cells become an invalid
            // QVariant.
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                row << QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, c)));
                break;
            case SQLITE_FLOAT:
                row << QVariant(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_TEXT:
                row << QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
                break;
            default:
                row << QVariant();
                break;
            }
        }
        result.rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

}  // namespace sectionstest
