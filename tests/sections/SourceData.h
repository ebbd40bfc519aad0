#pragma once
// The project's shapes file, read once for all tests, and lookups into it.
#include "sections/Section.h"
#include "sections/ShapeTables.h"
#include "sections/SourceTable.h"

#include <vector>

namespace sectionstest {

QString sourceCsvPath();
const sections::SourceTable& source();
const std::vector<sections::ShapeTable>& shapeTables();

// The section named `designation` in a list; fails the test when absent.
const sections::Section& find(const std::vector<sections::Section>& list, const QString& designation);
const sections::ShapeTable& table(const QString& shape);

}  // namespace sectionstest
