#pragma once
// A small section database for the tests: an index table, a format table and
// one shape table "W" whose rows exercise the filter language.
#include "common/QStringPrint.h"
#include "platform/db/StorageWriter.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

namespace db {
class Table;
}

namespace dbtest {

// Designations of the shape table's rows, in stored order.
QStringList allDesignations();

// Writes <folder>/shapes.sqlite and returns its path.
QString writeShapeDatabase(const QString& folder);

// A shape table of n rows named "Big" (for the concurrency test and benchmark).
QString writeBigDatabase(const QString& folder, int rows);

// A table of `file` opened as the programs open theirs, taking part among them.
std::unique_ptr<db::Table> openAsProgram(const QString& file, const QString& table);

}  // namespace dbtest
