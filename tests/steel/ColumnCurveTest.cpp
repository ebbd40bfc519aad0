/*
 * Checks the column-curve pieces: the exponent n picked by table class, the slenderness factor
 * from Fy and E, and the factored compressive resistance. Resistance is checked against
 * high-precision references and the exact squash load at zero slenderness. It is also compared bit
 * for bit with phi A Fy (1 + lambda^(2n))^(-1/n) × 0.001. Floating-point faults are left raised
 * for the caller.
 */
#include "steel/ColumnCurve.h"

#include "common/CloseTo.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

using testsupport::closeTo;

TEST(ColumnCurve, ExponentFollowsTheTableClass) {
    EXPECT_EQ(steel::columnCurveExponent(false), 1.34);
    EXPECT_EQ(steel::columnCurveExponent(true), 2.24);
    EXPECT_EQ(steel::kColumnCurveExponent, 1.34);
    EXPECT_EQ(steel::kClassHColumnCurveExponent, 2.24);
}

// Reference values worked to 40 digits; phi 0.9, A 12300 mm², Fy 350 MPa,
// E 200000 MPa.
TEST(ColumnCurve, ResistanceAgainstReferenceValues) {
    // The factor is sqrt(Fy / (pi² E)), about 0.013316 here, so KL/r 100 gives lambda about 1.332.
    const double factor = steel::slendernessFactor(350, 200000);
    EXPECT_TRUE(closeTo(factor, 0.01331585789102944354589));
    struct Case {
        double KLr;
        double n;
        double Cr;
    };
    const Case cases[] = {
        {50, 1.34, 3120.979324257327363},  {50, 2.24, 3623.808217124223086},  {100, 1.34, 1643.987055590738667},
        {100, 2.24, 1959.012258209475122}, {200, 1.34, 518.5055114409837684}, {200, 2.24, 543.2799777659765232},
    };
    for (const Case& c : cases) {
        const double lambda = factor * c.KLr;
        // At each slenderness the larger exponent 2.24 gives the larger resistance, for example
        // 1959.0 against 1644.0 kN at KL/r 100.
        EXPECT_TRUE(closeTo(steel::compressiveResistance(0.9, 12300, 350, lambda, c.n), c.Cr)) << c.KLr << " " << c.n;
    }
}

// lambda = 0 is the squash load phi A Fy, exactly, for either exponent.
TEST(ColumnCurve, ZeroSlendernessGivesTheFactoredSquashLoad) {
    // With lambda 0 the bracket is 1 for either n, leaving 0.9 × 12300 × 350 × 0.001 = 3874.5 kN.
    EXPECT_EQ(steel::compressiveResistance(0.9, 12300, 350, 0, 1.34), 0.9 * 12300 * 350 * 0.001);
    EXPECT_EQ(steel::compressiveResistance(0.9, 12300, 350, 0, 2.24), 0.9 * 12300 * 350 * 0.001);
}

// Every caller must get the same last digit: the written operation order is
// kept.
TEST(ColumnCurve, KeepsTheWrittenOperationOrder) {
    const double lambda = 0.8731, n = 1.34;
    // Exact equality means any reordering of these products, even one that is algebraically the
    // same, can fail on the last bit.
    EXPECT_EQ(steel::compressiveResistance(0.9, 7420, 300, lambda, n),
              0.9 * 7420 * 300 * std::pow(1 + std::pow(lambda, 2 * n), -1 / n) * 0.001);
    constexpr double pi = 3.141592653589793;
    EXPECT_EQ(steel::slendernessFactor(300, 200000), std::sqrt(300 / (pi * pi * 200000)));
}

TEST(ColumnCurve, FaultsReachTheCaller) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // Volatile keeps the division from being folded at compile time, so it runs and raises the
    // flag.
    volatile double E = 0;
    volatile double factor = steel::slendernessFactor(350, E);
    (void)factor;
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double lambda = -1;
    // A negative base raised to the non-integer power 2n = 2.68 is a domain error and raises
    // FE_INVALID.
    volatile double Cr = steel::compressiveResistance(0.9, 100, 350, lambda, 1.34);
    (void)Cr;
    EXPECT_TRUE(std::fetestexcept(FE_INVALID));
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
