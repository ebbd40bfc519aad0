#pragma once
// The gap between the two members of a built-up section, as the shape
// table's title gives it.
#include "steel/Section.h"

#include <QString>

namespace steel {

// Marks a table of channels toe to toe, whose gap d - 2b differs per section.
inline constexpr double kGapPerSection = -1;

// Substring tests in this order: "c=d" gives kGapPerSection; "8 Gap",
// "10 Gap", "12 Gap", "16 Gap", "20 Gap" the gap in mm (so "18 Gap" gives 8);
// another "Gap" 0. A title with neither "Gap" nor "c=d" keeps `current`.
double memberGapOfTitle(const QString& title, double current);

// The gap of channels toe to toe, which differs per section: d - 2b.
inline double perSectionGap(const Section& section) { return section.d - 2 * section.b; }

// The gap once a section of the table titled `title` is read: its own d - 2b
// in a "c=d" table, else `current`.
double memberGapOfSection(const QString& title, const Section& section, double current);

}  // namespace steel
