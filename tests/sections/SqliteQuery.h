#pragma once
// Reads a database file with SQLite directly, independent of the suite's
// database layer, so the tests see exactly what was written.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace sectionstest {

struct QueryResult {
    QStringList columns;
    std::vector<QVariantList> rows;
};

// Runs one statement; an SQL error fails the test and gives an empty result.
QueryResult query(const QString& databaseFile, const QString& sql);

// An identifier in double quotes.
QString quoted(const QString& name);

}  // namespace sectionstest
