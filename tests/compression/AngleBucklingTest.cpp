#include "compression/AngleBuckling.h"

#include "RuleTesting.h"
#include "compression/TorsionalBuckling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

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
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(closeTo(roots[i], expected[i], 1e-12)) << s[0] << " " << s[1] << " " << s[2];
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

// Repeated roots put the cubic on the edge of complex roots, where rounding
// alone can carry q above 0 or the cosine off [-1, 1]. Each case has its
// smallest root in closed form: with the shear centre on the centroid the
// three stresses; with yo = 0, Fey and the singly symmetric pair; with
// Fex = Fey = F, F itself and the pair of F and Fez coupled through
// xo² + yo², which a short KLz (a large Fez) sets far apart.
TEST(SolveAngleFe, RepeatedRootsGetTheirSmallestRoot) {
    constexpr double F = 348.48583431290166;
    constexpr double ro2 = 3094.5652067567567;
    // The smaller root of (Fe - Fa)(Fe - Fez) - Fe² s = 0, without cancellation.
    const auto pair = [](double Fa, double Fez, double s) {
        const double sum = Fa + Fez;
        return 2 * Fa * Fez / (sum * (1 + std::sqrt(1 - 4 * Fa * Fez * (1 - s) / (sum * sum))));
    };
    struct Case {
        const char* what;
        double xo, yo, Fex, Fey, Fez;
        double expected;
        double tolerance;  // relative
    };
    const double xo = 33.849201615400, yo = 21.5;
    const double sxy = (xo * xo + yo * yo) / ro2;
    const double sx = xo * xo / ro2;
    const double tinyX = 1e-3 * std::sqrt(ro2);  // xo² / ro² = 1e-6
    const Case cases[] = {
        {"triple, uncoupled", 0, 0, F, F, F, F, 1e-15},
        {"triple by rounding", 0, 0, F, F * (1 + 4e-16), F * (1 - 2e-16), F, 1e-12},
        {"double, third 5 % above", 0, 0, F, F, 1.05 * F, F, 1e-12},
        {"double, third 9 % below", 0, 0, F, F, 0.91 * F, 0.91 * F, 1e-12},
        {"double, third 1e-9 apart", 0, 0, F, F * (1 + 1e-9), F, F, 1e-12},
        {"double, third far above", 0, 0, F, F, 1e12 * F, F, 1e-12},
        {"near triple, singly symmetric", tinyX, 0, F, F, F, F / (1 + 1e-3), 1e-9},
        {"double of Fey and the pair", xo, 0, 768.2286668956041, pair(768.2286668956041, 793.2593042965234, sx),
         793.2593042965234, pair(768.2286668956041, 793.2593042965234, sx), 1e-12},
        {"Fey a hair below the pair", xo, 0, 768.2286668956041,
         pair(768.2286668956041, 793.2593042965234, sx) * (1 - 1e-12), 793.2593042965234,
         pair(768.2286668956041, 793.2593042965234, sx) * (1 - 1e-12), 1e-12},
        {"near triple, asymmetric", 1e-3 * xo, 1e-3 * yo, F, F, F, F / (1 + 1e-3 * std::sqrt(sxy)), 1e-9},
        {"equal Euler stresses, KLz short", xo, yo, F, F, 1e4 * F, pair(F, 1e4 * F, sxy), 1e-12},
        {"equal Euler stresses, KLz tiny", xo, yo, F, F, 1e10 * F, pair(F, 1e10 * F, sxy), 1e-12},
        {"equal Euler stresses, KLz tinier", xo, yo, F, F, 1e14 * F, pair(F, 1e14 * F, sxy), 1e-12},
        {"singly symmetric, KLz tiny", xo, 0, F, 2 * F, 1e10 * F, pair(F, 1e10 * F, sx), 1e-12},
    };
    for (const Case& c : cases) {
        const double omega = 1 - (c.xo * c.xo + c.yo * c.yo) / ro2;
        const auto cubic = solveAngleCubic(omega, c.xo, c.yo, ro2, c.Fex, c.Fey, c.Fez);
        EXPECT_TRUE(closeTo(cubic.Fe, c.expected, c.tolerance)) << c.what;
        EXPECT_EQ(cubic.Fe, std::min({cubic.F1, cubic.F2, cubic.F3})) << c.what;
        // The report's intermediate values stay finite: q may be a rounding
        // above 0, which counts as a triple root.
        EXPECT_GE(cubic.theta, 0) << c.what;
        EXPECT_LE(cubic.theta, std::numbers::pi) << c.what;
        EXPECT_GE(cubic.m, 0) << c.what;
    }
}

// A short KLz sets one root far above the others, where m cos(...) - a2/3
// cancels: the trigonometric roots keep only part of their digits (the
// smallest about 1e-11 of them with Fez = 1e3 Fex, 1e-9 with 1e4 Fex). The
// roots are still well apart, so a Newton step gives back the rest. With
// yo = 0 they are Fey and the singly symmetric pair of Fex and Fez, whose
// product is Fex Fez / omega.
TEST(SolveAngleFe, RootsFarApartKeepTheirDigits) {
    constexpr double F = 348.48583431290166;
    constexpr double ro2 = 3094.5652067567567;
    const double xo = 33.849201615400;
    const double omega = 1 - xo * xo / ro2;
    for (double torsion : {1e2, 1e3, 1e4}) {
        const double Fez = torsion * F;
        const double sum = F + Fez;
        const double smaller = 2 * F * Fez / (sum * (1 + std::sqrt(1 - 4 * F * Fez * omega / (sum * sum))));
        const double larger = F * Fez / (omega * smaller);
        const auto cubic = solveAngleCubic(omega, xo, 0, ro2, F, 2 * F, Fez);
        std::array<double, 3> roots{cubic.F1, cubic.F2, cubic.F3};
        std::sort(roots.begin(), roots.end());
        EXPECT_TRUE(closeTo(roots[0], smaller, 1e-14)) << torsion;
        EXPECT_TRUE(closeTo(roots[1], 2 * F, 1e-14)) << torsion;
        EXPECT_TRUE(closeTo(roots[2], larger, 1e-14)) << torsion;
        EXPECT_EQ(cubic.Fe, roots[0]) << torsion;
    }
}

// Near-repeated roots over a grid of shear-centre offsets, stress ratios and
// torsional stresses: every check finds a root of the cubic, no fault.
TEST(SolveAngleFe, NearRepeatedRootsNeverFault) {
    const double ro2 = 3094.5652067567567;
    int checks = 0;
    for (double xo : {0.0, 1e-6, 1e-3, 5.0, 33.85})
        for (double yo : {0.0, 1e-6, 2.0, 21.5})
            for (double F : {10.0, 193.46398547015, 348.48583431290166, 2750.0})
                for (double split : {0.0, 2.2e-16, 4.4e-16, 1e-12, 1e-9, -1e-9, 1e-6})
                    for (double torsion : {1.0, 1 + 1e-15, 1 - 1e-12, 1.05, 0.93, 1e3, 1e8, 1e13}) {
                        const double omega = 1 - (xo * xo + yo * yo) / ro2;
                        const double Fex = F, Fey = F * (1 + split), Fez = F * torsion;
                        const std::string fault = arithmeticFault([&] {
                            const double Fe = SolveAngleFe(omega, xo, yo, ro2, Fex, Fey, Fez);
                            EXPECT_GT(Fe, 0);
                            // Near a triple root the coefficients fix the roots only to
                            // about the cube root of their rounding.
                            EXPECT_LE(Fe, std::min({Fex, Fey, Fez}) * (1 + 1e-5));
                            // Fe is a root: the residual is small beside its terms.
                            const double scale = std::fabs((Fe - Fex) * (Fe - Fey) * Fez) + Fe * Fe * Fez;
                            EXPECT_LE(std::fabs(residual(Fe, xo, yo, ro2, Fex, Fey, Fez)), 1e-6 * scale)
                                << xo << " " << yo << " " << F << " " << split << " " << torsion;
                        });
                        EXPECT_EQ(fault, "") << xo << " " << yo << " " << F << " " << split << " " << torsion;
                        ++checks;
                    }
    EXPECT_EQ(checks, 5 * 4 * 4 * 7 * 8);
}

TEST(SolveAngleFe, DegenerateCubicsAreArithmeticErrors) {
    // Complex roots (q > 0), which no consistent section data give.
    EXPECT_EQ(arithmeticFault([] { SolveAngleFe(1, 0, std::sqrt(2.0), 1, 100, 100, 100); }),
              "Invalid floating point operation");
    // No section: omega = 0.
    EXPECT_EQ(arithmeticFault([] { SolveAngleFe(0, 0, 0, 0, 100, 200, 300); }), "Floating point division by zero");
}
