#include "compression/AngleBuckling.h"
#include "compression/TorsionalBuckling.h"
#include "RuleTesting.h"

#include <algorithm>
#include <array>
#include <cmath>

using compression::solveAngleCubic;
using compression::SolveAngleFe;
using compression::testing::arithmeticFault;
using compression::testing::closeTo;

namespace {

double residual(double Fe, double xo, double yo, double ro2, double Fex, double Fey, double Fez) {
    return (Fe - Fex) * (Fe - Fey) * (Fe - Fez) - Fe * Fe * (Fe - Fey) * (xo * xo / ro2) -
           Fe * Fe * (Fe - Fex) * (yo * yo / ro2);
}

}  // namespace

// With the shear centre on the centroid the cubic factors into the three
// elastic stresses; every order of them must give the smallest.
TEST(SolveAngleFe, UncoupledCubicGivesTheSmallestStress) {
    const std::array<std::array<double, 3>, 6> stresses{{
        {100, 200, 300},
        {300, 200, 100},
        {200, 100, 300},
        {2380.5, 420.75, 789.25},
        {789.25, 2380.5, 420.75},
        {50, 5000, 50000},
    }};
    for (const auto& s : stresses) {
        const auto cubic = solveAngleCubic(1, 0, 0, 5000, s[0], s[1], s[2]);
        std::array<double, 3> roots{cubic.F1, cubic.F2, cubic.F3};
        std::array<double, 3> expected = s;
        std::sort(roots.begin(), roots.end());
        std::sort(expected.begin(), expected.end());
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(closeTo(roots[i], expected[i], 1e-12)) << s[0] << " " << s[1] << " " << s[2];
        EXPECT_EQ(cubic.Fe, std::min({cubic.F1, cubic.F2, cubic.F3}));
        EXPECT_TRUE(closeTo(cubic.Fe, expected[0], 1e-12));
        EXPECT_LT(cubic.q, 0);
    }
}

// With yo = 0 the cubic splits into Fey and the quadratic of a section
// symmetric about x, so the two methods must agree.
TEST(SolveAngleFe, AgreesWithTheSinglySymmetricFormWhenYoIsZero) {
    struct Case {
        double xo, rx, ry, Fex, Fey, Fez;
    };
    const Case cases[] = {
        {35.1, 133, 22, 8729.17, 1200.5, 814.52},  // the coupled root governs
        {35.1, 133, 22, 8729.17, 300.25, 814.52},  // Fey governs
        {18.55, 52.09, 21.9, 595.17, 105.19, 780.55},
    };
    for (const auto& c : cases) {
        const double ro2 = c.xo * c.xo + c.rx * c.rx + c.ry * c.ry;
        const double omega = 1 - c.xo * c.xo / ro2;
        const double coupled = compression::singlySymmetricFe(c.Fex, c.Fez, omega);
        EXPECT_TRUE(closeTo(SolveAngleFe(omega, c.xo, 0, ro2, c.Fex, c.Fey, c.Fez), std::min(c.Fey, coupled), 1e-11))
            << c.Fey;
    }
}

// An unequal-leg angle, 152 x 102 x 12.7, KL = 1500 mm about every axis;
// the reference root comes from bisection in 50-digit arithmetic.
TEST(SolveAngleFe, UnequalLegAngle) {
    const double xo = 18.55, yo = 43.95, ro2 = 5468.955;
    const double omega = 1 - (xo * xo + yo * yo) / ro2;
    const double Fex = 2380.6714032864113, Fey = 420.76097482724154, Fez = 789.43935288199948;
    const auto cubic = solveAngleCubic(omega, xo, yo, ro2, Fex, Fey, Fez);

    EXPECT_TRUE(closeTo(cubic.Fe, 333.76299751532419, 1e-12));
    EXPECT_EQ(cubic.Fe, SolveAngleFe(omega, xo, yo, ro2, Fex, Fey, Fez));
    // Every root solves the cubic, and together they meet Vieta's relations.
    for (double F : {cubic.F1, cubic.F2, cubic.F3}) {
        EXPECT_NEAR(residual(F, xo, yo, ro2, Fex, Fey, Fez) / (Fex * Fey * Fez), 0, 1e-12) << F;
    }
    EXPECT_TRUE(closeTo(cubic.F1 + cubic.F2 + cubic.F3, -cubic.a2, 1e-13));
    EXPECT_TRUE(closeTo(cubic.F1 * cubic.F2 * cubic.F3, -cubic.a0, 1e-12));
    EXPECT_TRUE(closeTo(cubic.m, 2 * std::sqrt(-cubic.q), 0));
    EXPECT_GE(cubic.theta, 0);
    EXPECT_LE(cubic.theta, std::acos(-1.0));
}

// A double root can carry the arc cosine's argument a rounding step past 1;
// the solution is the double root, not a fault.
TEST(SolveAngleFe, DoubleRootSurvivesRounding) {
    struct Case {
        double Fexy, Fez;
    };
    const Case cases[] = {{10, 120}, {7.3, 9.3}, {10, 450}};
    for (const auto& c : cases) {
        const auto cubic = solveAngleCubic(1, 0, 0, 1, c.Fexy, c.Fexy, c.Fez);
        EXPECT_NEAR(cubic.Fe, c.Fexy, 1e-9 * c.Fexy) << c.Fexy << " " << c.Fez;
    }
}

TEST(SolveAngleFe, DegenerateCubicsAreArithmeticErrors) {
    // A triple root: q = 0 and r = 0.
    EXPECT_EQ(arithmeticFault([] { SolveAngleFe(1, 0, 0, 1, 100, 100, 100); }), "Invalid floating point operation");
    // Complex roots (q > 0), which no consistent section data give.
    EXPECT_EQ(arithmeticFault([] { SolveAngleFe(1, 0, std::sqrt(2.0), 1, 100, 100, 100); }),
              "Invalid floating point operation");
    // No section: omega = 0.
    EXPECT_EQ(arithmeticFault([] { SolveAngleFe(0, 0, 0, 0, 100, 200, 300); }), "Floating point division by zero");
}
