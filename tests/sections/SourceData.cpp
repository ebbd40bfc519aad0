/*
 * Reads the shapes CSV at most once per test process through function-local statics, and builds
 * the shape tables from that same source on first request. The lookups by designation or shape
 * record a test failure instead of throwing, and return an empty static object when nothing
 * matches.
 */
#include "SourceData.h"

#include "sections/CsvReader.h"

#include <gtest/gtest.h>

namespace sectionstest {

QString sourceCsvPath() { return QStringLiteral(SECTION_SOURCE_CSV); }

const sections::SourceTable& source() {
    static const sections::SourceTable table(sections::readCsvFile(sourceCsvPath()));
    return table;
}

const std::vector<sections::ShapeTable>& shapeTables() {
    static const std::vector<sections::ShapeTable> tables = sections::buildShapeTables(source());
    return tables;
}

const sections::Section& find(const std::vector<sections::Section>& list, const QString& designation) {
    for (const sections::Section& s : list)
        if (s.designation == designation) return s;
    ADD_FAILURE() << "no section " << designation.toStdString();
    // The static empty Section keeps the returned reference valid after the failure is recorded.
    static const sections::Section none;
    return none;
}

const sections::ShapeTable& table(const QString& shape) {
    for (const sections::ShapeTable& t : shapeTables())
        if (t.shape == shape) return t;
    ADD_FAILURE() << "no table " << shape.toStdString();
    static const sections::ShapeTable none;
    return none;
}

}  // namespace sectionstest
