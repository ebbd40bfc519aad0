#pragma once
// The gap between the two members of a built-up section, as the shape
// table's title gives it.
#include <QString>

namespace steel {

// Marks a table of channels toe to toe, whose gap d - 2b differs per section.
inline constexpr double kGapPerSection = -1;

// Substring tests in this order: "c=d" gives kGapPerSection; "8 Gap",
// "10 Gap", "12 Gap", "16 Gap", "20 Gap" the gap in mm (so "18 Gap" gives 8);
// another "Gap" 0. A title with neither "Gap" nor "c=d" keeps `current`.
double memberGapOfTitle(const QString& title, double current);

}  // namespace steel
