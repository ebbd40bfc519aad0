#pragma once
// The column map of a shape table: for each section property, the name of the
// shape-table column that holds it, as the table's row of the index table
// gives it. Two entries have a special meaning: "-" in Zx or Zy (the table
// has no plastic modulus, the elastic one stands in) and "0" in J or Cw (the
// property is 0 for the whole table and no column is read).
#include <QString>

#include <array>

namespace db {
class Table;
}

namespace frame {

// Positions in DesignState::ColumnMap and DesignState::SectionProperties.
enum ColumnMapEntry : int {
    cmArea, cmRx, cmRy, cmDepth, cmWidth, cmT, cmW, cmBT, cmHW,
    cmIx, cmSx, cmZx, cmIy, cmSy, cmZy, cmJ, cmCw,
    ColumnMapSize
};

using ColumnMap = std::array<QString, ColumnMapSize>;
using SectionRow = std::array<double, ColumnMapSize>;

// The index-table column that names each entry ("Area", "rx", ... "Cw").
const std::array<QString, ColumnMapSize>& columnMapFields();

inline const QString kNoPlasticModulus = QStringLiteral("-");
inline const QString kZeroProperty = QStringLiteral("0");

// The column that holds Zx (Zy): the Sx (Sy) column when either plastic
// modulus entry is "-". The database filter of the criteria uses this pair.
QString strongAxisModulusColumn(const ColumnMap& map);
QString weakAxisModulusColumn(const ColumnMap& map);

// The current row's properties, read as floats through the map: Zx (Zy) from
// the Sx (Sy) column when its own entry is "-", J and Cw 0 when their entry is
// "0". For a pipe the two ratios are d / t (0 when t is 0); other families
// read their b/t and h/w columns. A missing column raises db::DatabaseError.
SectionRow readSectionProperties(const db::Table& table, const ColumnMap& map, const QString& shapeCode);

}  // namespace frame
