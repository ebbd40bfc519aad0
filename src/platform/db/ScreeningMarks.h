#pragma once
// The "Filter" column of the shape tables: 1 keeps a row in the programs'
// lists, any other value is a screening mark that hides it. The marks live in
// the database file, so every program that has it open sees them.
#include <QMap>
#include <QString>

namespace db {

namespace sqlite {
class Connection;
}

// Every table of the connection's database that has the column, with the
// number of its rows marked.
QMap<QString, int> screeningMarkCounts(const sqlite::Connection& connection);

// Sets "Filter" to 1 in every row of every table of the connection's database
// that has the column and a row without 1, in one transaction. Raises
// DatabaseError, and changes nothing, when the database cannot be written
// (read-only, or held by another writer too long).
void clearScreeningMarks(sqlite::Connection& connection);

}  // namespace db
