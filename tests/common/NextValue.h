#pragma once
// The neighbouring doubles of a limit, for tests at the exact edge of a rule.
#include <cmath>
#include <limits>

namespace testsupport {

inline double above(double value) { return std::nextafter(value, std::numeric_limits<double>::infinity()); }
inline double below(double value) { return std::nextafter(value, -std::numeric_limits<double>::infinity()); }

}  // namespace testsupport
