/*
 * Writes all shape tables into one database through db::StorageWriter. The index table comes
 * first, with one row per shape table. Then each table's format table and shape table follow, and
 * a single commit ends the run. Format and shape tables list columns in the same order (Key,
 * Designation, property columns, Name Imperial, Group, Filter), so format row k describes shape
 * column k. Each property's range comes from criterionRange over that column's values across all
 * the table's sections.
 */
#include "sections/DatabaseWriter.h"

#include "platform/db/StorageWriter.h"
#include "sections/CriterionRange.h"

namespace sections {

namespace {

const QString keyColumn = QStringLiteral("Key");
const QString nameColumn = QStringLiteral("Designation");
const QString imperialColumn = QStringLiteral("Name Imperial");
const QString groupColumn = QStringLiteral("Group");
const QString filterColumn = QStringLiteral("Filter");

void writeIndex(db::StorageWriter& writer, const std::vector<ShapeTable>& tables) {
    QList<db::ColumnDef> columns;
    for (const char* name : {"Name", "Code", "Type", "Format", "Shape"})
        columns.append({QString::fromLatin1(name), db::ColumnType::Text});
    for (const QString& name : mapColumns()) columns.append({name, db::ColumnType::Text});
    writer.createTable(indexTableName, columns);
    for (const ShapeTable& table : tables) {
        QVariantList row{table.title, table.code, table.type, table.format, table.shape};
        // The map values follow the five identity fields, in columnMap's iteration order.
        for (const auto& entry : table.columnMap) row.append(entry.second);
        writer.insertRow(indexTableName, row);
    }
}

void writeFormat(db::StorageWriter& writer, const ShapeTable& table) {
    writer.createTable(table.format, {{"Name", db::ColumnType::Text},
                                      {"Visible", db::ColumnType::Integer},
                                      {"Format", db::ColumnType::Text},
                                      {"Unit Str", db::ColumnType::Text},
                                      {"Minimum", db::ColumnType::Real},
                                      {"Maximum", db::ColumnType::Real},
                                      {"Increment", db::ColumnType::Real}});
    // A column with no display format, no unit and a zero range; visible 0 hides Key, Group and
    // Filter.
    const auto plain = [&](const QString& name, int visible) {
        writer.insertRow(table.format, {name, visible, QString(), QString(), 0.0, 0.0, 0.0});
    };
    plain(keyColumn, 0);
    plain(nameColumn, 1);
    for (const PropertyColumn& column : table.columns) {
        std::vector<double> values;
        values.reserve(table.sections.size());
        for (const Section& section : table.sections) values.push_back(fieldValue(section, column.field));
        // A table with no sections gets the empty-list range of 0 to 100 by 1.
        const CriterionRange range = criterionRange(values);
        writer.insertRow(table.format, {column.name, 1, column.displayFormat, column.unit, range.minimum, range.maximum,
                                        range.increment});
    }
    plain(imperialColumn, 1);
    plain(groupColumn, 0);
    plain(filterColumn, 0);
}

void writeShapes(db::StorageWriter& writer, const ShapeTable& table) {
    QList<db::ColumnDef> columns{{keyColumn, db::ColumnType::Integer}, {nameColumn, db::ColumnType::Text}};
    for (const PropertyColumn& column : table.columns) columns.append({column.name, db::ColumnType::Real});
    columns.append({imperialColumn, db::ColumnType::Text});
    columns.append({groupColumn, db::ColumnType::Integer});
    columns.append({filterColumn, db::ColumnType::Integer});
    writer.createTable(table.shape, columns);
    for (std::size_t i = 0; i < table.sections.size(); ++i) {
        const Section& section = table.sections[i];
        // Keys are 1-based row positions.
        QVariantList row{static_cast<int>(i + 1), section.designation};
        for (const PropertyColumn& column : table.columns) row.append(fieldValue(section, column.field));
        row.append(section.imperial);
        // group is indexed like sections, so it needs one entry per section.
        row.append(table.group[i]);
        // Filter starts at 1 on every row.
        row.append(1);
        writer.insertRow(table.shape, row);
    }
}

}  // namespace

void writeSectionDatabase(const std::vector<ShapeTable>& tables, const QString& databaseFile) {
    db::StorageWriter writer(databaseFile);
    writeIndex(writer, tables);
    for (const ShapeTable& table : tables) {
        writeFormat(writer, table);
        writeShapes(writer, table);
    }
    // Nothing is committed until every table has been written.
    writer.commit();
}

}  // namespace sections
