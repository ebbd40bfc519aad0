#include "compression/AngleBuckling.h"

#include "platform/math/FloatGuard.h"

#include <cmath>
#include <numbers>

namespace compression {

namespace {

// Rounding can carry the cosine of a repeated root a few units past ±1; such
// an argument is brought back. Anything further off means complex roots and
// is left to the arc cosine, which faults.
double clampRoundedCosine(double c) {
    constexpr double roundingSlack = 1e-12;
    if (c > 1 && c <= 1 + roundingSlack) return 1;
    if (c < -1 && c >= -1 - roundingSlack) return -1;
    return c;
}

}  // namespace

AngleCubic solveAngleCubic(double omega, double xo, double yo, double ro2, double Fex, double Fey, double Fez) {
    return fpmath::guarded([&] {
        constexpr double pi = std::numbers::pi;
        AngleCubic c;
        c.a2 = -(1 / omega) * ((1 - yo * yo / ro2) * Fex + (1 - xo * xo / ro2) * Fey + Fez);
        c.a1 = (1 / omega) * (Fex * Fey + Fex * Fez + Fey * Fez);
        c.a0 = -(1 / omega) * Fex * Fey * Fez;
        c.q = (3 * c.a1 - c.a2 * c.a2) / 9;
        c.r = (9 * c.a2 * c.a1 - 2 * c.a2 * c.a2 * c.a2 - 27 * c.a0) / 54;
        const double minusQ = -c.q;
        c.theta = std::acos(clampRoundedCosine(c.r / std::sqrt(minusQ * minusQ * minusQ)));
        c.m = 2 * std::sqrt(-c.q);
        c.F1 = c.m * std::cos(c.theta / 3) - c.a2 / 3;
        c.F2 = c.m * std::cos(c.theta / 3 + 2 * pi / 3) - c.a2 / 3;
        c.F3 = c.m * std::cos(c.theta / 3 + 4 * pi / 3) - c.a2 / 3;
        c.Fe = c.F1 >= c.F2 ? c.F2 : c.F1;
        if (c.F3 < c.Fe) c.Fe = c.F3;
        return c;
    });
}

double SolveAngleFe(double Omega, double xo, double yo, double ro2, double Fex, double Fey, double Fez) {
    return solveAngleCubic(Omega, xo, yo, ro2, Fex, Fey, Fez).Fe;
}

}  // namespace compression
