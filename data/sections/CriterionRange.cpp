#include "sections/CriterionRange.h"

#include <algorithm>
#include <cmath>

namespace sections {

namespace {

// Rounds to the decimals of a step 10^power, so that 3 x 0.1 is 0.3.
double roundToPower(double value, int power) {
    if (power >= 0) return value;
    const double scale = std::pow(10.0, -power);
    return std::round(value * scale) / scale;
}

}  // namespace

CriterionRange criterionRange(const std::vector<double>& values) {
    if (values.empty()) return {0, 100, 1};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    double span = *high - *low;
    if (!(span > 0)) span = std::max(std::fabs(*high), 1.0);
    const double raw = span / 50;
    int power = static_cast<int>(std::floor(std::log10(raw)));
    const double unit = std::pow(10.0, power);
    const double mantissa = raw / unit;
    double step = 1;
    if (mantissa > 5) {
        step = 1;
        ++power;
    } else if (mantissa > 2) {
        step = 5;
    } else if (mantissa > 1) {
        step = 2;
    }
    const double increment = roundToPower(step * std::pow(10.0, power), power);
    CriterionRange range;
    range.increment = increment;
    // A value on a step stays on it despite the rounding of the division.
    range.minimum = roundToPower(std::floor(*low / increment + 1e-9) * increment, power);
    range.maximum = roundToPower(std::ceil(*high / increment - 1e-9) * increment, power);
    // Every value stays inside, so the full range filters out no section.
    if (range.minimum > *low) range.minimum = roundToPower(range.minimum - increment, power);
    if (range.maximum < *high) range.maximum = roundToPower(range.maximum + increment, power);
    if (range.maximum <= range.minimum) range.maximum = roundToPower(range.minimum + increment, power);
    return range;
}

}  // namespace sections
