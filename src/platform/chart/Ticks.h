#pragma once
// Tick marks of a linear axis: a step of 1, 2 or 5 times a power of ten,
// the smallest such step that gives at most `maxIntervals` intervals over the
// range, and the multiples of that step inside the range.
#include <QString>

#include <vector>

namespace chart {

// 0 when the range is empty, reversed or not finite, or maxIntervals < 1.
double tickStep(double lo, double hi, int maxIntervals);

// The multiples of the step from lo to hi, both included; empty as above.
std::vector<double> tickValues(double lo, double hi, int maxIntervals);

// The label of a tick: general format, trimmed of the digits that only
// rounding of the step put there.
QString tickLabel(double value);

}  // namespace chart
