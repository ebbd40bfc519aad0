#include "compression/AngleBuckling.h"

#include "platform/math/FloatGuard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace compression {

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// How far q and r may stray from their exact values: a few units in the last
// place of their largest term, for the rounding of the three coefficients
// and of q and r themselves.
constexpr double kRoundingUnits = 32 * kEpsilon;

// Whether some q and r within rounding of the computed ones have
// q³ + r² <= 0, the condition for three real roots. A repeated root sits on
// that boundary, so rounding alone can carry it across.
bool threeRealRoots(const AngleCubic& c) {
    const double qSlack = kRoundingUnits * (3 * std::fabs(c.a1) + c.a2 * c.a2) / 9;
    const double rSlack =
        kRoundingUnits * (9 * std::fabs(c.a2 * c.a1) + 2 * std::fabs(c.a2 * c.a2 * c.a2) + 27 * std::fabs(c.a0)) / 54;
    const double lowestQ = c.q - qSlack;
    if (lowestQ <= 0) return true;
    const double smallestR = std::max(std::fabs(c.r) - rSlack, 0.0);
    return lowestQ * lowestQ * lowestQ + smallestR * smallestR <= 0;
}

using Matrix3 = std::array<std::array<double, 3>, 3>;

// The eigenvalues of a symmetric 3 x 3 matrix by cyclic Jacobi rotations,
// each to within rounding of the matrix's largest one.
std::array<double, 3> symmetricEigenvalues(Matrix3 a) {
    constexpr int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int sweep = 0; sweep < 50; ++sweep) {
        bool rotated = false;
        for (const auto& pair : pairs) {
            const int p = pair[0], q = pair[1], o = 3 - p - q;
            const double apq = a[p][q];
            if (apq == 0) continue;
            // An off-diagonal term this small moves no eigenvalue.
            if (std::fabs(apq) <= 1e-18 * (std::fabs(a[p][p]) + std::fabs(a[q][q]))) {
                a[p][q] = a[q][p] = 0;
                continue;
            }
            rotated = true;
            const double theta = (a[q][q] - a[p][p]) / (2 * apq);
            const double t = std::copysign(1.0, theta) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
            const double c = 1 / std::sqrt(t * t + 1);
            const double s = t * c;
            const double tau = s / (1 + c);
            a[p][p] -= t * apq;
            a[q][q] += t * apq;
            a[p][q] = a[q][p] = 0;
            const double g = a[o][p], h = a[o][q];
            a[o][p] = a[p][o] = g - s * (h + g * tau);
            a[o][q] = a[q][o] = h + s * (g - h * tau);
        }
        if (!rotated) break;
    }
    return {a[0][0], a[1][1], a[2][2]};
}

// The roots of the cubic are the buckling stresses F of
// det(K - F M) = 0 with K = diag(Fex, Fey, Fez) and
// M = [1 0 -X; 0 1 -Y; -X -Y 1], X = xo/ro, Y = yo/ro. When M is positive
// definite (the shear centre within ro of the centroid, as every section has
// it) and the stresses are positive, 1/F are the eigenvalues of the
// symmetric K^-1/2 M K^-1/2, whose largest, 1/Fe, comes out to within
// rounding however close the roots lie or however far apart. Gives the roots
// from the smallest up, or nothing when the cubic is not of that kind (omega
// differing from 1 - X² - Y²).
bool stableRoots(double omega, double xo, double yo, double ro2, double Fex, double Fey, double Fez,
                 std::array<double, 3>& roots) {
    const double X2 = xo * xo / ro2, Y2 = yo * yo / ro2;
    const double determinant = 1 - X2 - Y2;
    if (!(determinant > 0 && Fex > 0 && Fey > 0 && Fez > 0)) return false;
    if (!(std::fabs(omega - determinant) <= 1e-12)) return false;
    const double sx = 1 / std::sqrt(Fex), sy = 1 / std::sqrt(Fey), sz = 1 / std::sqrt(Fez);
    const double X = std::sqrt(X2), Y = std::sqrt(Y2);
    const Matrix3 b{{{sx * sx, 0, -X * sx * sz}, {0, sy * sy, -Y * sy * sz}, {-X * sx * sz, -Y * sy * sz, sz * sz}}};
    std::array<double, 3> inverse = symmetricEigenvalues(b);
    std::sort(inverse.begin(), inverse.end(), std::greater<>());
    if (!(inverse[2] > 0)) return false;
    roots[0] = 1 / inverse[0];
    roots[1] = 1 / inverse[1];
    // The largest from the product of the three, Fex Fey Fez / det M, which
    // keeps its digits when it lies far above the other two.
    roots[2] = Fex * Fey * Fez / (determinant * roots[0] * roots[1]);
    return true;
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
        const bool real = threeRealRoots(c);
        if (real && !(minusQ * minusQ * minusQ > 0)) {
            // A triple root (or one so close that (-q)³ underflows): the
            // three roots are -a2/3.
            c.theta = 0;
            c.m = 0;
        } else {
            // Complex roots leave the cosine off [-1, 1] (or q > 0), and the
            // arc cosine or the square root faults.
            double cosine = c.r / std::sqrt(minusQ * minusQ * minusQ);
            if (real) cosine = std::clamp(cosine, -1.0, 1.0);
            c.theta = std::acos(cosine);
            c.m = 2 * std::sqrt(minusQ);
        }
        // The trigonometric roots lose digits where roots nearly coincide
        // (the arc cosine is steep at ±1) or where one lies far above the
        // others (a short KLz): m cos(...) - a2/3 cancels. The same roots
        // from the eigenvalues keep them; in the method's order, F1 the
        // largest, F2 the smallest, F3 the middle one.
        std::array<double, 3> roots{};
        if (stableRoots(omega, xo, yo, ro2, Fex, Fey, Fez, roots)) {
            c.F1 = roots[2];
            c.F2 = roots[0];
            c.F3 = roots[1];
        } else {
            c.F1 = c.m * std::cos(c.theta / 3) - c.a2 / 3;
            c.F2 = c.m * std::cos(c.theta / 3 + 2 * pi / 3) - c.a2 / 3;
            c.F3 = c.m * std::cos(c.theta / 3 + 4 * pi / 3) - c.a2 / 3;
        }
        c.Fe = c.F1 >= c.F2 ? c.F2 : c.F1;
        if (c.F3 < c.Fe) c.Fe = c.F3;
        return c;
    });
}

double SolveAngleFe(double Omega, double xo, double yo, double ro2, double Fex, double Fey, double Fez) {
    return solveAngleCubic(Omega, xo, yo, ro2, Fex, Fey, Fez).Fe;
}

}  // namespace compression
