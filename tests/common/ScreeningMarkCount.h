#pragma once
// Screening marks in a database file, counted straight from the file, so the
// count neither takes part among the programs that use the database nor
// clears what it counts. For test programs that link suite_db.
#include "platform/db/ScreeningMarks.h"
#include "platform/db/Sqlite.h"

#include <QString>

namespace testsupport {

// Rows whose "Filter" is not 1, over every table that has the column.
inline int screeningMarksInFile(const QString& databaseFile) {
    const db::sqlite::Connection connection(databaseFile, db::sqlite::OpenMode::ReadWrite);
    int marks = 0;
    for (const int count : db::screeningMarkCounts(connection)) marks += count;
    return marks;
}

}  // namespace testsupport
