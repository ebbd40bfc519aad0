#pragma once
// Writes the shape tables as the programs read them: the index table "Index"
// (every column text: "Name", "Code", "Type", "Format", "Shape" and the 21 map
// columns), one format table per shape table ("Name", "Visible", "Format",
// "Unit Str", "Minimum", "Maximum", "Increment"; one row per shape-table
// column) and the shape tables, through the database layer's writer.
#include "sections/ShapeTables.h"

#include <QString>

#include <vector>

namespace sections {

inline const QString indexTableName = QStringLiteral("Index");

// Creates or replaces the database file. Throws db::DatabaseError.
void writeSectionDatabase(const std::vector<ShapeTable>& tables, const QString& databaseFile);

}  // namespace sections
