#include "platform/db/ScreeningMarks.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Sqlite.h"

#include <QStringList>

namespace db {

namespace {

const QString kMarkColumn = QStringLiteral("Filter");

}  // namespace

QMap<QString, int> screeningMarkCounts(const sqlite::Connection& connection) {
    QStringList withColumn;
    {
        sqlite::Statement tables(connection, QStringLiteral("SELECT m.name FROM sqlite_master AS m, "
                                                            "pragma_table_info(m.name) AS c "
                                                            "WHERE m.type = 'table' AND c.name = ?1"));
        tables.bind(1, kMarkColumn);
        while (tables.step()) withColumn << tables.value(0).toString();
    }
    QMap<QString, int> counts;
    for (const QString& table : withColumn) {
        // "IS NOT 1" also counts rows whose Filter is NULL, which "<> 1" would skip.
        sqlite::Statement count(connection,
                                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT 1")
                                    .arg(sqlite::quoteIdentifier(table), sqlite::quoteIdentifier(kMarkColumn)));
        counts[table] = count.step() ? count.value(0).toInt() : 0;
    }
    return counts;
}

void clearScreeningMarks(sqlite::Connection& connection) {
    QStringList marked;
    const QMap<QString, int> counts = screeningMarkCounts(connection);
    for (auto table = counts.begin(); table != counts.end(); ++table)
        if (table.value() > 0) marked << table.key();
    if (marked.isEmpty()) return;
    const QString column = sqlite::quoteIdentifier(kMarkColumn);
    // IMMEDIATE takes the write lock before the first update, so waiting for another writer or
    // failing to get the lock happens before any row changes.
    connection.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const QString& table : marked) {
            sqlite::Statement update(
                connection,
                QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %2 IS NOT 1").arg(sqlite::quoteIdentifier(table), column));
            update.step();
        }
        connection.exec(QStringLiteral("COMMIT"));
    } catch (const DatabaseError&) {
        try {
            connection.exec(QStringLiteral("ROLLBACK"));
        } catch (const DatabaseError&) {
            // A failed statement may have ended the transaction already.
        }
        throw;
    }
}

}  // namespace db
