#pragma once
// The column map of a shape table: for each section property a program reads,
// the name of the shape-table column that holds it, as the table's row of the
// index table gives it under the property's map column ("Area", "rx" ...).
// Two entries have a special meaning: "-" in Zx or Zy (the table has no
// plastic modulus, the elastic one stands in) and "0" in any other map column
// (the property is 0 for the whole table and no column is read).
#include "frame/ProgramDescription.h"
#include "steel/Section.h"

#include <QMap>
#include <QString>

#include <vector>

namespace db {
class Table;
}

namespace frame {

// Map column -> shape-table column.
using ColumnMap = QMap<QString, QString>;

inline const QString kNoPlasticModulus = QStringLiteral("-");
inline const QString kZeroProperty = QStringLiteral("0");

// The column that holds Zx (Zy): the Sx (Sy) column when either plastic
// modulus entry is "-". The database filter of the criteria uses this pair.
QString strongAxisModulusColumn(const ColumnMap& map);
QString weakAxisModulusColumn(const ColumnMap& map);

// The current row's section, read as floats through the map for the given
// properties: Zx (Zy) from the Sx (Sy) column when its own entry is "-", a
// property 0 when its entry is "0"; a column only for one family is read by
// its own name, for that family alone. With `pipeRatiosFromGeometry`, a pipe's
// two ratios are d / t (0 when t is 0) instead of its b/t and h/w columns. A
// missing column raises db::DatabaseError.
steel::Section readSection(const db::Table& table, const ColumnMap& map, const std::vector<SectionColumn>& columns,
                           const QString& shapeCode, bool pipeRatiosFromGeometry);

}  // namespace frame
