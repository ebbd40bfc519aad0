#include "steel/MomentGradient.h"

namespace steel {

// Evaluated left to right as written, the square formed first, so every
// program gets the same last digit.
double omega2(double kappa) {
    const double kappaSquared = kappa * kappa;
    double factor = 1.75 + 1.05 * kappa + 0.3 * kappaSquared;
    if (factor > 2.5) factor = 2.5;
    return factor;
}

}  // namespace steel
