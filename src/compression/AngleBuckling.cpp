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

// The roots of the cubic are the buckling stresses F of the pencil
// det(K - F M) = 0 with K = diag(Fex, Fey, Fez) and
// M = [1 0 -X; 0 1 -Y; -X -Y 1], X = xo/ro, Y = yo/ro, when omega is its
// determinant 1 - X² - Y² (always, for consistent data) and the stresses are
// positive.
struct Pencil {
    double Fex, Fey, Fez;
    double X2, Y2;  // X², Y²
    double determinant;
};

// The pencil of the cubic, or nothing when the cubic is not of that kind
// (omega differing from 1 - X² - Y², M not positive definite or a stress not
// positive).
bool pencilOf(double omega, double xo, double yo, double ro2, double Fex, double Fey, double Fez, Pencil& pencil) {
    const double X2 = xo * xo / ro2, Y2 = yo * yo / ro2;
    const double determinant = 1 - X2 - Y2;
    if (!(determinant > 0 && Fex > 0 && Fey > 0 && Fez > 0)) return false;
    if (!(std::fabs(omega - determinant) <= 1e-12)) return false;
    pencil = {Fex, Fey, Fez, X2, Y2, determinant};
    return true;
}

// When M is positive definite and the stresses are positive, 1/F are the
// eigenvalues of the symmetric K^-1/2 M K^-1/2, whose largest, 1/Fe, comes
// out to within rounding however close the roots lie or however far apart.
// Gives the roots from the smallest up, or nothing when an eigenvalue is not
// positive.
bool eigenRoots(const Pencil& p, std::array<double, 3>& roots) {
    const double sx = 1 / std::sqrt(p.Fex), sy = 1 / std::sqrt(p.Fey), sz = 1 / std::sqrt(p.Fez);
    const double X = std::sqrt(p.X2), Y = std::sqrt(p.Y2);
    const Matrix3 b{{{sx * sx, 0, -X * sx * sz}, {0, sy * sy, -Y * sy * sz}, {-X * sx * sz, -Y * sy * sz, sz * sz}}};
    std::array<double, 3> inverse = symmetricEigenvalues(b);
    std::sort(inverse.begin(), inverse.end(), std::greater<>());
    if (!(inverse[2] > 0)) return false;
    roots[0] = 1 / inverse[0];
    roots[1] = 1 / inverse[1];
    // The largest from the product of the three, Fex Fey Fez / det M, which
    // keeps its digits when it lies far above the other two.
    roots[2] = p.Fex * p.Fey * p.Fez / (p.determinant * roots[0] * roots[1]);
    return true;
}

// The rounding of det(K - F M) evaluated below: a few units in the last place
// of the sum of its terms' magnitudes.
constexpr double kEvaluationRounding = 4 * kEpsilon;

// How far a root refined by one Newton step may lie from the pencil's root,
// relative to the root: no further than the eigenvalues give it, a few units
// in the last place.
constexpr double kRefinedAccuracy = 4 * kEpsilon;

// The largest Newton step taken, as a share of the distance to the nearer of
// the other two roots. The step then heads for the root near F, not for a
// neighbour, and its own error, step² f''/(2 f'), where f''/(2 f') at a root
// of a cubic is the sum of 1/gap to the other two, is at most
// 2 kStepShare |step|.
constexpr double kStepShare = 0x1p-26;

// One Newton step on det(K - F M) from the trigonometric root F, which lies
// gap1 and gap2 from the other two roots. The determinant is evaluated in its
// product form
//   (Fex - F)(Fey - F)(Fez - F) - F² X² (Fey - F) - F² Y² (Fex - F),
// whose rounding is a few units of its terms, not of the cubic's
// coefficients. Refines F and says yes only when the refined root is then
// within kRefinedAccuracy of the pencil's root: the step within kStepShare of
// the nearer gap, and the step's own error and the rounding of the evaluation
// over the slope together within that accuracy. Near repeated roots the slope
// vanishes beside the rounding; far from the others (a short KLz) the
// trigonometric root can lie too far off for one step. The tests multiply:
// nothing divides by 0, and nothing grows beyond the cubic's coefficients.
inline bool refinedByNewton(const Pencil& p, double& F, double gap1, double gap2) {
    const double dx = p.Fex - F, dy = p.Fey - F, dz = p.Fez - F;
    const double FX2 = F * p.X2, FY2 = F * p.Y2;
    const double cx = F * FX2, cy = F * FY2;  // F² X², F² Y²
    const double dxy = dx * dy;
    const double value = dxy * dz - cx * dy - cy * dx;
    const double slope = -(dxy + (dx + dy) * dz) - 2 * FX2 * dy + cx - 2 * FY2 * dx + cy;
    const double rounding = kEvaluationRounding * (std::fabs(dxy * dz) + std::fabs(cx * dy) + std::fabs(cy * dx));
    // |value| is |step| |slope|; a root F that is not positive fails the
    // second test.
    const double size = std::fabs(value), magnitude = std::fabs(slope);
    if (!(size < kStepShare * std::min(gap1, gap2) * magnitude)) return false;
    if (!(2 * kStepShare * size + rounding < kRefinedAccuracy * F * magnitude)) return false;
    F -= value / slope;
    return true;
}

// The trigonometric roots (F1 the largest, F2 the smallest, F3 the middle
// one) brought to within rounding of the pencil's roots, or nothing when that
// cannot be shown (roots nearly coinciding, or one far above the others): the
// smaller two by a Newton step each, the largest from the product of the
// three, Fex Fey Fez / det M, which keeps its digits when it lies far above
// the other two.
bool refinedRoots(const Pencil& p, AngleCubic& c) {
    double F2 = c.F2, F3 = c.F3;
    const double below = F3 - F2, above = c.F1 - F3;
    if (!refinedByNewton(p, F2, below, below + above) || !refinedByNewton(p, F3, below, above)) return false;
    c.F1 = p.Fex * p.Fey * p.Fez / (p.determinant * F2 * F3);
    c.F2 = F2;
    c.F3 = F3;
    return true;
}

}  // namespace

AngleCubic solveAngleCubic(double omega, double xo, double yo, double ro2, double Fex, double Fey, double Fez) {
    return fpmath::guarded([&] {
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
        // The trigonometric roots m cos(theta/3 + k 2 pi/3) - a2/3, in the
        // method's order: F1 the largest (k = 0), F2 the smallest (k = 1), F3
        // the middle one (k = 2); the cosines of the sums from one sine and
        // cosine of theta/3.
        const double cosThird = std::cos(c.theta / 3), sinThird = std::sin(c.theta / 3);
        const double halfRoot3 = std::numbers::sqrt3 / 2;
        c.F1 = c.m * cosThird - c.a2 / 3;
        c.F2 = c.m * (-0.5 * cosThird - halfRoot3 * sinThird) - c.a2 / 3;
        c.F3 = c.m * (-0.5 * cosThird + halfRoot3 * sinThird) - c.a2 / 3;
        // They lose digits where roots nearly coincide (the arc cosine is
        // steep at ±1) or where one lies far above the others (a short KLz):
        // m cos(...) - a2/3 cancels. A Newton step on the pencil brings them
        // to within rounding wherever it can be shown to; elsewhere the
        // eigenvalues give them, which keep their digits however close the
        // roots lie or however far apart.
        Pencil pencil;
        if (pencilOf(omega, xo, yo, ro2, Fex, Fey, Fez, pencil) && !refinedRoots(pencil, c)) {
            std::array<double, 3> roots{};
            if (eigenRoots(pencil, roots)) {
                c.F1 = roots[2];
                c.F2 = roots[0];
                c.F3 = roots[1];
            }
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
