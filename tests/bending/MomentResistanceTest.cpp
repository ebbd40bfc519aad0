/*
 * Tests the flexural resistance routines. CalcOmega2 turns the moment ratio kappa into a factor
 * capped at 2.5. CalcMu finds the buckling moment Mu and, for a given Mp, picks the elastic or
 * inelastic resistance. CalcMomentResistance chooses plastic or elastic moduli by class and skips
 * Mu for a laterally supported member. Arithmetic faults surface as fpmath::ArithmeticError.
 */
#include "bending/MomentResistance.h"

#include "platform/math/FloatGuard.h"
#include "steel/MomentGradient.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bending::CalcMomentResistance;
using bending::CalcMu;
using bending::CalcOmega2;
using bending::MomentResistanceInput;

// A class 1 section of round numbers at Fy = 350 and kappa = 0.
MomentResistanceInput exampleInput(double L) {
    // The expected moments equal modulus times Fy divided by 1e6. So Mp is 1.0e6 × 350 / 1e6 =
    // 350, and Mry is 0.9 × 0.3e6 × 350 / 1e6 = 94.5.
    MomentResistanceInput input;
    input.FlexuralClass = 1;
    input.section = {.Sx = 0.9e6, .Zx = 1.0e6, .Iy = 20.0e6, .Sy = 0.2e6, .Zy = 0.3e6, .J = 0.5e6, .Cw = 1.0e11};
    input.L = L;
    input.omega2 = 1.75;
    input.Fy = 350;
    return input;
}

// The table fits 1.75 + 1.05κ + 0.3κ² capped at 2.5; for example, 0.5 gives 1.75 + 0.525 + 0.075 =
// 2.35. capKappa is the root of 0.3κ² + 1.05κ − 0.75 = 0, where the curve meets the cap, near
// 0.6085.
TEST(Omega2, OverTheKappaRange) {
    const double capKappa = (-1.05 + std::sqrt(1.05 * 1.05 + 4 * 0.3 * 0.75)) / (2 * 0.3);
    struct Case {
        double kappa, omega2;
    };
    const Case cases[] = {
        {-1, 1.0}, {-0.5, 1.3}, {0, 1.75}, {0.5, 2.35}, {1, 2.5}, {0.7, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kappa);
        EXPECT_DOUBLE_EQ(CalcOmega2(c.kappa), c.omega2);
    }
    EXPECT_NEAR(capKappa, 0.6085, 0.0001);
    EXPECT_NEAR(CalcOmega2(0.6085), 2.5, 0.0001);
    EXPECT_NEAR(CalcOmega2(capKappa), 2.5, 1e-12);
    EXPECT_LE(CalcOmega2(capKappa), 2.5);
    EXPECT_EQ(CalcOmega2(1), 2.5);  // 3.1 before the cap
    // The shared routine, to the last bit, also where the order of operations matters.
    for (double kappa : {-0.999, -0.96, -0.85}) EXPECT_EQ(CalcOmega2(kappa), steel::omega2(kappa)) << kappa;
}

// At L 5000, Mu 473.68 exceeds Mucmp = 0.67 × 350 = 234.5, so Mrx is the inelastic M1. At L 10000,
// Mu 221.21 is below it, so Mrx is 0.9 Mu and M1 stays 0.
TEST(MomentResistance, WorkedExample) {
    const auto inelastic = CalcMomentResistance(exampleInput(5000));
    EXPECT_DOUBLE_EQ(inelastic.Mp, 350);
    EXPECT_DOUBLE_EQ(inelastic.Mry, 94.5);
    EXPECT_DOUBLE_EQ(inelastic.PhiMp, 315);
    EXPECT_DOUBLE_EQ(inelastic.Mucmp, 234.5);
    EXPECT_NEAR(inelastic.Mu, 473.68, 0.005);
    EXPECT_NEAR(inelastic.M1, 287.30, 0.005);
    EXPECT_EQ(inelastic.Mrx, inelastic.M1);
    EXPECT_FALSE(inelastic.elastic);

    const auto elastic = CalcMomentResistance(exampleInput(10000));
    EXPECT_NEAR(elastic.Mu, 221.21, 0.005);
    EXPECT_EQ(elastic.Mrx, 0.9 * elastic.Mu);
    EXPECT_NEAR(elastic.Mrx, 199.09, 0.005);
    EXPECT_EQ(elastic.M1, 0);
    EXPECT_TRUE(elastic.elastic);
    EXPECT_DOUBLE_EQ(elastic.Mry, 94.5);
}

// A length of zero or below counts as laterally supported: Mu and M1 stay 0 and Mrx is PhiMp.
// Class 3 and 4 give Mp = 0.9e6 × 350 / 1e6 = 315 and Mry = 0.9 × 0.2e6 × 350 / 1e6 = 63.
TEST(MomentResistance, ModuliByClassAndLateralSupport) {
    struct Case {
        int flexuralClass;
        double L;
        double Mp, Mry;
    };
    // Plastic moduli for classes 1 and 2, elastic ones for 3 and 4.
    const Case cases[] = {
        {1, 0, 350, 94.5}, {2, 0, 350, 94.5}, {3, 0, 315, 63}, {4, 0, 315, 63}, {4, -1, 315, 63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.flexuralClass << ", L " << c.L);
        auto input = exampleInput(c.L);
        input.FlexuralClass = c.flexuralClass;
        const auto r = CalcMomentResistance(input);
        EXPECT_DOUBLE_EQ(r.Mp, c.Mp);
        EXPECT_DOUBLE_EQ(r.Mry, c.Mry);
        EXPECT_EQ(r.Mrx, 0.9 * r.Mp);
        EXPECT_EQ(r.Mrx, r.PhiMp);
        EXPECT_EQ(r.Mu, 0);
        EXPECT_EQ(r.M1, 0);
        EXPECT_TRUE(r.elastic);  // Mu is 0 when not computed
    }
}

// At L 1000 M1 exceeds PhiMp. Mrx is held at PhiMp, while the result still counts as inelastic.
TEST(MomentResistance, InelasticResistanceIsCappedAtPhiMp) {
    const auto shortSpan = CalcMomentResistance(exampleInput(1000));
    EXPECT_GT(shortSpan.M1, shortSpan.PhiMp);
    EXPECT_EQ(shortSpan.Mrx, shortSpan.PhiMp);
    EXPECT_FALSE(shortSpan.elastic);
}

TEST(MomentResistance, EqualityAtTheElasticLimitTakesTheElasticFormula) {
    const auto input = exampleInput(10000);
    const double Mu = CalcMu(input, 0).Mu;
    // The two nextafter loops step Mp one ulp at a time until 0.67 Mp equals Mu exactly in double
    // arithmetic. This puts the test on the boundary itself, and the next step down lands on the
    // inelastic side.
    double Mp = Mu / 0.67;
    while (0.67 * Mp < Mu) Mp = std::nextafter(Mp, 1e300);
    while (0.67 * Mp > Mu) Mp = std::nextafter(Mp, 0.0);
    ASSERT_EQ(0.67 * Mp, Mu);

    const auto atLimit = CalcMu(input, Mp);
    EXPECT_TRUE(atLimit.elastic);
    EXPECT_EQ(atLimit.Mrx, 0.9 * Mu);
    EXPECT_EQ(atLimit.M1, 0);

    double smallerMp = Mp;
    while (0.67 * smallerMp >= Mu) smallerMp = std::nextafter(smallerMp, 0.0);
    const auto below = CalcMu(input, smallerMp);
    EXPECT_FALSE(below.elastic);
    EXPECT_EQ(below.Mrx, below.M1);
}

// scale multiplies each output moment, so Mp becomes 350 × 1000 = 350000.
TEST(MomentResistance, ScaleMultipliesEveryMoment) {
    auto scaled = exampleInput(5000);
    scaled.scale = 1000;
    const auto r = CalcMomentResistance(scaled);
    const auto plain = CalcMomentResistance(exampleInput(5000));
    EXPECT_DOUBLE_EQ(r.Mp, 350000);
    EXPECT_DOUBLE_EQ(r.Mry, 94500);
    EXPECT_DOUBLE_EQ(r.Mu, plain.Mu * 1000);
    EXPECT_DOUBLE_EQ(r.Mrx, plain.Mrx * 1000);
}

// The always cases call CalcMu directly, because CalcMomentResistance does not evaluate Mu at a
// length of zero. The others go through the full routine: a length of 1e-300 overflows a term, and
// a negative J gives an invalid operation.
TEST(MomentResistance, ArithmeticFaultsAreErrors) {
    struct Case {
        const char* what;
        MomentResistanceInput input;
        bool always;  // evaluate Mu whatever the length
        const char* message;
    };
    auto withJ = [](double J) {
        auto input = exampleInput(5000);
        input.section.J = J;
        return input;
    };
    const Case cases[] = {
        {"zero length inside Mu", exampleInput(0), true, "Floating point division by zero"},
        {"length so short the warping term overflows", exampleInput(1e-300), false, "Floating point overflow"},
        {"negative torsion constant", withJ(-1e12), false, "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            if (c.always)
                CalcMu(c.input, 350);
            else
                CalcMomentResistance(c.input);
            ADD_FAILURE() << "no error";
        } catch (const fpmath::ArithmeticError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A supported member never evaluates Mu, so a zero length is no fault there.
    EXPECT_NO_THROW(CalcMomentResistance(exampleInput(0)));
}

// A section left at its defaults, with class 0, yields zero for all four moments even at L 10000,
// and raises no arithmetic fault.
TEST(MomentResistance, SectionWithoutPropertiesHasZeroResistance) {
    MomentResistanceInput empty;
    empty.FlexuralClass = 0;
    empty.L = 10000;
    empty.omega2 = 1.3;
    empty.Fy = 350;
    const auto r = CalcMomentResistance(empty);
    EXPECT_EQ(r.Mp, 0);
    EXPECT_EQ(r.Mu, 0);
    EXPECT_EQ(r.Mrx, 0);
    EXPECT_EQ(r.Mry, 0);
}

}  // namespace
