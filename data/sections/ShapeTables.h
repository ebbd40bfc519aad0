#pragma once
// The shipped shape tables: which families, in which order, under which
// titles, codes and symmetry types, with which columns, and the column map of
// each table's index row.
//
// Every shape table has the columns "Key" (row number, hidden), "Designation",
// the family's property columns, "Name Imperial", "Group" and "Filter" (both
// hidden), in this order.
#include "sections/Section.h"
#include "sections/SourceTable.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

namespace sections {

enum class Field {
    Mass,
    Area,
    Depth,
    Width,
    T,
    W,
    BT,
    HW,
    Ix,
    Sx,
    Zx,
    Rx,
    Iy,
    Sy,
    Zy,
    Ry,
    RxPrincipal,
    RyPrincipal,
    J,
    Cw,
    X,
    Y,
    Xo,
    Yo
};

double fieldValue(const Section& section, Field field);

struct PropertyColumn {
    QString name;  // column name in the shape table
    Field field;
    QString unit;           // "Unit Str" of the format table
    QString displayFormat;  // "Format" of the format table
};

struct ShapeTable {
    QString title;                             // "Name" of the index row
    QString code;                              // "Code"
    QString type;                              // "Type": "DS", "SX", "SY" or "AS"
    QString shape;                             // table name of the shape table
    QString format;                            // table name of the format table
    std::vector<PropertyColumn> columns;       // the property columns, in order
    QList<QPair<QString, QString>> columnMap;  // the 21 map columns of the index row
    std::vector<Section> sections;
    std::vector<int> group;  // "Group" per section
};

// The 21 map columns of the index table, in order.
const QStringList& mapColumns();

// The gaps of the double members' tables, mm.
const std::vector<double>& memberGaps();

// All tables, the W shapes first. Throws ImportError for unreadable data.
std::vector<ShapeTable> buildShapeTables(const SourceTable& source);

}  // namespace sections
