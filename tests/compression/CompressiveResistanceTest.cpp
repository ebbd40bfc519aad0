/*
 * Tests the compression rule functions. It covers the exponent n chosen from the class-H flag and
 * the shape code, and the flexural slenderness lambda and factored resistance Cr of a wide-flange
 * column against high-precision references. It also checks that zero slenderness gives the squash
 * load, and which arithmetic fault each bad input raises.
 */
#include "compression/CompressiveResistance.h"

#include "RuleTesting.h"

#include <string>

using compression::testing::arithmeticFault;
using compression::testing::closeTo;

TEST(CompressiveResistance, ExponentOfTheCheckAndOfTheCurves) {
    struct Case {
        bool classH;
        std::string code;
        double check, curves;
    };
    // The check exponent is 2.24 for class-H tables and for the codes WWF, WRF and WWT, and 1.34
    // otherwise. Lowercase "wwf" gets 1.34, so the code match is case sensitive. The curve
    // exponent depends only on the class-H flag.
    const Case cases[] = {
        {false, "W", 1.34, 1.34},   {true, "W", 2.24, 2.24},    {false, "WWF", 2.24, 1.34},
        {false, "WRF", 2.24, 1.34}, {false, "WWT", 2.24, 1.34}, {true, "HSQ", 2.24, 2.24},
        {false, "HSQ", 1.34, 1.34}, {false, "wwf", 1.34, 1.34}, {false, "L", 1.34, 1.34},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compression::checkExponent(c.classH, c.code), c.check) << c.code << " " << c.classH;
        EXPECT_EQ(compression::curveExponent(c.classH), c.curves) << c.code << " " << c.classH;
    }
}

// W310x97 (A 12300 mm², rx 134 mm, ry 76.7 mm), Fy 350 MPa; references in
// 50-digit arithmetic.
TEST(CompressiveResistance, ResistanceOfAWideFlangeColumn) {
    struct Case {
        double KLr, lambda, Cr;
    };
    const Case cases[] = {
        {5000 / 76.7, 0.86804810241391418, 2625.6118132701531},
        {8000.0 / 134, 0.79497659050922051, 2806.2690627256958},
    };
    for (const auto& c : cases) {
        // Fy 350 MPa and E 200000 MPa. The first case's KL/r is 5000/76.7 ≈ 65.2, about the weak
        // axis.
        const double lambda = compression::flexuralLambda(350, 200000, c.KLr);
        EXPECT_TRUE(closeTo(lambda, c.lambda, 1e-14));
        EXPECT_TRUE(closeTo(compression::compressiveResistance(0.9, 12300, 350, lambda, 1.34), c.Cr, 1e-13));
    }
}

TEST(CompressiveResistance, ZeroSlendernessGivesTheSquashLoad) {
    // At lambda 0 the factor (1 + lambda^2n)^(-1/n) is 1 for any n. Cr is then phi A Fy, with
    // 0.001 turning N into kN: 0.9 × 12300 × 350 × 0.001 = 3874.5 kN.
    EXPECT_DOUBLE_EQ(compression::compressiveResistance(0.9, 12300, 350, 0, 1.34), 0.9 * 12300 * 350 * 0.001);
    EXPECT_DOUBLE_EQ(compression::compressiveResistance(0.9, 12300, 350, 0, 2.24), 0.9 * 12300 * 350 * 0.001);
}

TEST(CompressiveResistance, FaultsAreArithmeticErrors) {
    // A negative lambda raised to the fractional power gives an invalid operation, a lambda of
    // 1e200 overflows, and E of 0 divides by zero.
    EXPECT_EQ(arithmeticFault([] { compression::compressiveResistance(0.9, 100, 350, -1, 1.34); }),
              "Invalid floating point operation");
    EXPECT_EQ(arithmeticFault([] { compression::compressiveResistance(0.9, 100, 350, 1e200, 1.34); }),
              "Floating point overflow");
    EXPECT_EQ(arithmeticFault([] { compression::flexuralLambda(350, 0, 50); }), "Floating point division by zero");
}
