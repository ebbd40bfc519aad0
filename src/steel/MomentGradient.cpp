#include "steel/MomentGradient.h"

#include <algorithm>
#include <cmath>

namespace steel {

// Evaluated left to right as written, the square formed first, so every
// program gets the same last digit.
double omega2(double kappa) {
    const double kappaSquared = kappa * kappa;
    double factor = 1.75 + 1.05 * kappa + 0.3 * kappaSquared;
    if (factor > 2.5) factor = 2.5;
    return factor;
}

double effectiveMinMoment(double minMomentEntry, double maxMoment) { return std::min(minMomentEntry, maxMoment); }

double truncateToHundredths(double value) {
    const double hundredths = value * 100;
    const double nearest = std::round(hundredths);
    // 0.57 * 100 is 56.999999999999993: a value meant as whole hundredths
    // must not lose one to the binary representation.
    const double tolerance = 1e-9 * std::max(1.0, std::abs(hundredths));
    const double whole = std::abs(hundredths - nearest) <= tolerance ? nearest : std::trunc(hundredths);
    return whole / 100;
}

}  // namespace steel
