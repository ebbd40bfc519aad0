/*
 * Tests checkBeamColumn, which turns one section, its design loads, lengths, effective-length
 * factors, yield stress and moment coefficients into resistances, interaction sums and pass/fail
 * flags. Parameterized worked examples compare every reported value with independently computed
 * doubles. Focused tests use above and below to step one input just across a limit and show which
 * side passes. Others cover the axis tie rule, the K = 1 choice for Cro, zero lengths, the hold on
 * Cf at the Euler load, class-dependent moduli and coefficients, and floating-point faults raised
 * as fpmath::ArithmeticError. Every test builds fresh input from moderate() or inputFor.
 */
#include "beam_column/BeamColumnCheck.h"

#include "common/NextValue.h"
#include "platform/math/FloatGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using beam_column::BeamColumnInput;
using beam_column::BeamColumnResult;
using beam_column::checkBeamColumn;

namespace {

using testsupport::above;
using testsupport::below;

// A wide-flange column section, mm-based units.
steel::Section column() {
    // Tests recompute results from these numbers directly, so changing any of them breaks their
    // literals. For example, the squash load is 0.9 x 17100 x 350 x 0.001 = 5386.5 and phi Mp
    // about x is 0.9 x 2550e3 x 350 x 1e-6 = 803.25.
    steel::Section s;
    s.A = 17100;
    s.rx = 153;
    s.ry = 94.3;
    s.Ix = 415e6;
    s.Iy = 151e6;
    s.Sx = 2330e3;
    s.Sy = 817e3;
    s.Zx = 2550e3;
    s.Zy = 1240e3;
    s.J = 3.08e6;
    s.Cw = 4.16e12;
    return s;
}

// Brace lists throughout the tests fill these fields by position: shape code, flexural class, Cf,
// Mfx, Mfy, Lx, Ly, Kx, Ky, Fy, then omega1 about x, omega1 about y and omega2 about x. Reordering
// the fields silently changes every case.
struct Loading {
    const char* code;
    int flexuralClass;
    double cf, mfx, mfy, lx, ly, kx, ky, fy, omega1x, omega1y, omega2x;
};

// Copies each loading field into the matching Design field and always attaches the same column()
// section. Fields it does not set, such as ExponentN, keep BeamColumnInput's own defaults, and
// under those defaults the expected values here follow the 1.34 column-curve exponent.
BeamColumnInput inputFor(const Loading& l) {
    BeamColumnInput in;
    in.ShapeCode = std::string(l.code);
    in.FlexuralClass = l.flexuralClass;
    in.Section = column();
    in.DesignCf = l.cf;
    in.DesignMfx = l.mfx;
    in.DesignMfy = l.mfy;
    in.DesignLx = l.lx;
    in.DesignLy = l.ly;
    in.DesignKx = l.kx;
    in.DesignKy = l.ky;
    in.DesignFy = l.fy;
    in.DesignOmega1X = l.omega1x;
    in.DesignOmega1Y = l.omega1y;
    in.DesignOmega2X = l.omega2x;
    return in;
}

// A moderately loaded class 1 column: every check passes with some margin.
BeamColumnInput moderate() { return inputFor({"W", 1, 1500, 400, 60, 6000, 4000, 1, 1, 350, 0.85, 0.6, 1.75}); }

// One field per checked result, in the same order as the initializer lists in the instantiation,
// so those lists must keep exactly this order.
struct Expected {
    double Lambda, Cr, Mu, Mrx1, Mrx, Mry, InteractionSum, CssSum, LambdaO, Cro, Cex, Cey, U1x, U1y, OmsSum, Cry,
        LtsSum;
};

struct WorkedCase {
    const char* name;
    Loading loading;
    Expected expected;
    bool sectionOK;
};

// The expected values were computed independently in double precision,
// following the formulas term by term in the same order.
class WorkedExamples : public ::testing::TestWithParam<WorkedCase> {};

// EXPECT_DOUBLE_EQ allows four units in the last place, so the expected values had to be worked in
// the same operation order. SectionOK must match exactly.
TEST_P(WorkedExamples, MatchEveryValue) {
    const WorkedCase& c = GetParam();
    const BeamColumnResult r = checkBeamColumn(inputFor(c.loading));
    const Expected& e = c.expected;
    EXPECT_DOUBLE_EQ(r.Lambda, e.Lambda);
    EXPECT_DOUBLE_EQ(r.Cr, e.Cr);
    EXPECT_DOUBLE_EQ(r.Mu, e.Mu);
    EXPECT_DOUBLE_EQ(r.Mrx1, e.Mrx1);
    EXPECT_DOUBLE_EQ(r.Mrx, e.Mrx);
    EXPECT_DOUBLE_EQ(r.Mry, e.Mry);
    EXPECT_DOUBLE_EQ(r.InteractionSum, e.InteractionSum);
    EXPECT_DOUBLE_EQ(r.CssSum, e.CssSum);
    EXPECT_DOUBLE_EQ(r.LambdaO, e.LambdaO);
    EXPECT_DOUBLE_EQ(r.Cro, e.Cro);
    EXPECT_DOUBLE_EQ(r.Cex, e.Cex);
    EXPECT_DOUBLE_EQ(r.Cey, e.Cey);
    EXPECT_DOUBLE_EQ(r.U1x, e.U1x);
    EXPECT_DOUBLE_EQ(r.U1y, e.U1y);
    EXPECT_DOUBLE_EQ(r.OmsSum, e.OmsSum);
    EXPECT_DOUBLE_EQ(r.Cry, e.Cry);
    EXPECT_DOUBLE_EQ(r.LtsSum, e.LtsSum);
    EXPECT_EQ(r.SectionOK, c.sectionOK);
    // The sums are the sums of the terms shown beside them.
    EXPECT_EQ(r.CssSum, r.CssC + r.CssMx + r.CssMy);
    EXPECT_EQ(r.OmsSum, r.OmsC + r.OmsMx + r.OmsMy);
    EXPECT_EQ(r.LtsSum, r.LtsC + r.LtsMx + r.LtsMy);
    EXPECT_EQ(r.InteractionSum, r.RatioMx + r.RatioMy);
}

INSTANTIATE_TEST_SUITE_P(
    Column, WorkedExamples,
    ::testing::Values(
        // Inelastic lateral-torsional buckling capped at phi Mp; biaxial.
        WorkedCase{"CappedInelastic",
                   {"W", 1, 1500.0, 400.0, 60.0, 6000.0, 4000.0, 1.0, 1.0, 350.0, 0.85, 0.6, 1.75},
                   {0.5648296030129139, 4654.065960831434, 6542.923783323811, 888.4563307712898, 803.25,
                    390.59999999999997, 0.6515867995943897, 0.7939202845824238, 0.5648296030129139, 4654.065960831434,
                    22754.92125806713, 18628.878307056162, 0.9099861079003566, 0.6525428451219277, 0.7676203296477835,
                    4654.065960831434, 0.8057214479968389},
                   true},
        // Inelastic branch below phi Mp; class 2; Mfy = 0, so Cro takes Kx.
        WorkedCase{"Inelastic",
                   {"W", 2, 800.0, 250.0, 0.0, 9000.0, 12000.0, 0.8, 1.0, 350.0, 0.4, 0.6, 1.0},
                   {1.6944888090387416, 1594.5759524404348, 780.3364682543407, 627.9138256734528, 627.9138256734528,
                    390.59999999999997, 0.3981438053730843, 0.4597550521183132, 0.6266286066366797, 4465.256129755895,
                    10113.298336918724, 2069.875367450685, 0.4343594705574385, 0.9779898502666565, 0.31434918797210504,
                    1594.5759524404348, 0.8998445859320987},
                   true},
        // Elastic buckling; Cro at K = 1 about y, which has the larger L/r.
        WorkedCase{"ElasticYGoverns",
                   {"W", 1, 600.0, 300.0, 20.0, 7000.0, 16000.0, 1.2, 0.5, 350.0, 0.6, 0.6, 1.0},
                   {1.1296592060258277, 2814.518616635292, 559.8866331741381, 0, 503.8979698567243, 390.59999999999997,
                    0.6465618970996259, 0.4595718687399502, 2.2593184120516554, 974.5078509745666, 16717.901332457484,
                    1164.3048941910101, 0.6223354140576012, 1.237952999709665, 0.8512945471970846, 2814.518616635292,
                    0.7572675046383216},
                   true},
        // A hollow section (moment coefficients 1 in class 1); Cro at K = 1 about x.
        WorkedCase{"HollowXGoverns",
                   {"HRE", 1, 900.0, 150.0, 30.0, 14000.0, 3000.0, 0.7, 1.0, 300.0, 0.6, 0.4, 2.5},
                   {0.7896422943532939, 3359.8027493318023, 15425.38630580596, 780.7802539600797, 688.5, 334.8,
                    0.3074706585143018, 0.5024024323934441, 1.1280604205047053, 2416.414605052014, 4179.475333114371,
                    33118.00587921096, 0.7646604853365938, 0.41117387591738863, 0.5758888760185513, 4355.104788152816,
                    0.46136250122363365},
                   true},
        // The program's start values on this section: far over every limit.
        WorkedCase{"StartValuesFail",
                   {"W", 1, 6000.0, 4000.0, 0.0, 10000.0, 5000.0, 1.0, 1.0, 350.0, 0.6, 0.6, 1.75},
                   {0.8703175092176106, 3642.488163253311, 4544.477254175548, 872.9413383429253, 803.25,
                    390.59999999999997, 4.979769685652038, 5.3467000835421885, 0.8703175092176108, 3642.48816325331,
                    8191.771652904168, 11922.482116515946, 2.2425068712016074, 1.2078532495624983, 11.139318245092085,
                    4205.159837697506, 10.918911111737229},
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// Kx Lx / rx = 1 x 20000 / 100 = 200 exactly, and Ly = 0 makes the y ratio 0, so x governs. The
// limit of 200 is inclusive. A radius just below 100 pushes the ratio past it, failing both the
// slenderness flag and the overall section verdict.
TEST(BeamColumnCheck, SlendernessOfTwoHundredPasses) {
    BeamColumnInput in = moderate();
    in.Section.rx = 100;
    in.DesignLx = 20000;  // Kx Lx / rx = 200 exactly
    in.DesignLy = 0;
    BeamColumnResult r = checkBeamColumn(in);
    EXPECT_EQ(r.KLrmax, 200);
    EXPECT_FALSE(r.YAxisGoverns);
    EXPECT_TRUE(r.SlendernessOK);

    in.Section.rx = below(100.0);
    r = checkBeamColumn(in);
    EXPECT_GT(r.KLrmax, 200);
    EXPECT_FALSE(r.SlendernessOK);
    EXPECT_FALSE(r.SectionOK);
}

// With ry = rx and equal lengths and K, both KL/r values are identical, and the tie goes to the y
// axis.
TEST(BeamColumnCheck, TieBetweenAxesGoesToY) {
    BeamColumnInput in = moderate();
    in.Section.ry = in.Section.rx;
    in.DesignLx = in.DesignLy = 5000;
    in.DesignKx = 0.7;
    in.DesignKy = 0.7;
    BeamColumnResult r = checkBeamColumn(in);
    EXPECT_TRUE(r.YAxisGoverns);
    EXPECT_EQ(r.KLrmax, r.KLry);

    // Equal L/r with Mfy != 0: Cro is taken about y at K = 1.
    in.DesignKy = 0.8;
    r = checkBeamColumn(in);
    EXPECT_EQ(r.Lrx, r.Lry);
    EXPECT_TRUE(r.CroAtUnitK);
    EXPECT_EQ(r.LambdaO, r.LambdaY / 0.8);
    EXPECT_EQ(r.Cro, beam_column::compressiveResistance(0.9, in.Section.A, 350, r.LambdaY / 0.8, 1.34));
}

// Lx 8000 with Kx 0.7 gives Lrx = 8000 / 153 = 52.3 against Lry = 4000 / 94.3 = 42.4. With Mfy = 0
// the overall-member slenderness is the x slenderness at Kx. A weak-axis moment of only 1e-9
// switches it to K = 1, raising the slenderness by 1 / 0.7 and lowering Cro.
TEST(BeamColumnCheck, AnyWeakAxisMomentSwitchesCroToUnitK) {
    BeamColumnInput in = moderate();
    in.DesignLx = 8000;
    in.DesignKx = 0.7;
    in.DesignMfy = 0;
    const BeamColumnResult plain = checkBeamColumn(in);
    EXPECT_FALSE(plain.CroAtUnitK);
    EXPECT_EQ(plain.LambdaO, plain.LambdaX);

    in.DesignMfy = 1e-9;
    const BeamColumnResult biaxial = checkBeamColumn(in);
    EXPECT_TRUE(biaxial.CroAtUnitK);
    // Lx / rx is the larger L/r here, so the x axis is taken at K = 1.
    EXPECT_GT(biaxial.Lrx, biaxial.Lry);
    EXPECT_EQ(biaxial.LambdaO, biaxial.LambdaX / 0.7);
    EXPECT_LT(biaxial.Cro, plain.Cro);
}

TEST(BeamColumnCheck, ExactlyMetLimitsPass) {
    BeamColumnInput in = moderate();
    const BeamColumnResult base = checkBeamColumn(in);

    // Strength: each load at its resistance and the interaction sum exactly 1.
    in.DesignMfx = base.Mrx * 0.5;
    in.DesignMfy = base.Mry * 0.5;
    BeamColumnResult r = checkBeamColumn(in);
    EXPECT_EQ(r.InteractionSum, 1);
    EXPECT_TRUE(r.InteractionOK);
    in.DesignMfy += 1e-9;
    r = checkBeamColumn(in);
    EXPECT_GT(r.InteractionSum, 1);
    EXPECT_FALSE(r.InteractionOK);
    EXPECT_TRUE(r.MomentYOK);
    EXPECT_FALSE(r.StrengthOK);

    in = moderate();
    // Each single check is probed at its own resistance. Cf = Cr and Mfx = Mrx pass, and the next
    // value above each fails both flags and the strength verdict.
    in.DesignMfx = base.Mrx;
    in.DesignMfy = 0;
    in.DesignCf = base.Cr;
    r = checkBeamColumn(in);
    EXPECT_TRUE(r.CompressionOK);
    EXPECT_TRUE(r.MomentXOK);
    in.DesignMfx = above(base.Mrx);
    in.DesignCf = above(base.Cr);
    r = checkBeamColumn(in);
    EXPECT_FALSE(r.CompressionOK);
    EXPECT_FALSE(r.MomentXOK);
    EXPECT_FALSE(r.StrengthOK);

    // Overall member and lateral-torsional sums of exactly 1: Cro and Cry do
    // not depend on Cf.
    in = moderate();
    // With both moments zero, the overall-member sum reduces to Cf / Cro and the lateral-torsional
    // sum to Cf / Cry, so Cf equal to either gives exactly 1. The ASSERT_NE makes sure the two
    // limits are probed at different loads.
    in.DesignMfx = 0;
    in.DesignMfy = 0;
    const BeamColumnResult axial = checkBeamColumn(in);
    ASSERT_NE(axial.Cro, axial.Cry);
    in.DesignCf = axial.Cro;
    r = checkBeamColumn(in);
    EXPECT_EQ(r.OmsSum, 1);
    EXPECT_TRUE(r.OverallMemberOK);
    in.DesignCf = above(axial.Cro);
    r = checkBeamColumn(in);
    EXPECT_FALSE(r.OverallMemberOK);
    in.DesignCf = axial.Cry;
    r = checkBeamColumn(in);
    EXPECT_EQ(r.LtsSum, 1);
    EXPECT_TRUE(r.LateralTorsionalOK);
    in.DesignCf = above(axial.Cry);
    r = checkBeamColumn(in);
    EXPECT_FALSE(r.LateralTorsionalOK);

    // Cross-sectional sum of exactly 1: 1000 Cf / (phi A Fy) with Cf = 5386.5.
    in.DesignLx = in.DesignLy = 0;
    in.DesignCf = 5386.5;
    r = checkBeamColumn(in);
    EXPECT_EQ(r.CssSum, 1);
    EXPECT_TRUE(r.CrossSectionOK);
    in.DesignCf = above(5386.5);
    r = checkBeamColumn(in);
    EXPECT_FALSE(r.CrossSectionOK);
}

TEST(BeamColumnCheck, BucklingAtTwoThirdsOfMpTakesTheElasticBranch) {
    // This Zx makes 0.67 Mp equal Mu to the last bit at Ly = 12000, omega2 = 1.
    BeamColumnInput in = inputFor({"W", 2, 0, 0, 0, 0, 12000, 1, 1, 350, 0.6, 0.6, 1.0});
    // Loads and Lx are zero, so only Ly, omega2 and the modulus act. At this Zx, 0.67 Mp equals
    // Mu, and equality takes the elastic branch: Mrx = 0.9 Mu and Mrx1 is reported as 0. One step
    // smaller Zx puts 0.67 Mp strictly below Mu, which selects the inelastic formula, and Mrx then
    // equals Mrx1.
    in.Section.Zx = 3327660.845434289;
    BeamColumnResult r = checkBeamColumn(in);
    ASSERT_EQ(0.67 * r.Mp, r.Mu);
    EXPECT_TRUE(r.ElasticBuckling);
    EXPECT_EQ(r.Mrx, 0.9 * r.Mu);
    EXPECT_EQ(r.Mrx1, 0);

    in.Section.Zx = below(in.Section.Zx);
    r = checkBeamColumn(in);
    ASSERT_LT(0.67 * r.Mp, r.Mu);
    EXPECT_FALSE(r.ElasticBuckling);
    EXPECT_EQ(r.Mrx, r.Mrx1);
    EXPECT_DOUBLE_EQ(r.Mrx, 701.6770225236457);
}

TEST(BeamColumnCheck, ZeroLengths) {
    // With both lengths zero the slenderness is 0. Cr, Cro and Cry all equal the squash load, the
    // Euler loads are reported as 1e12, and Mu is 0 with the elastic flag set, while Mrx is still
    // phi Mp = 803.25. Mfx at twice that makes the moment ratio about 2, so strength fails, while
    // the lateral-torsional flag is expected to stay true though its sum exceeds 1.
    BeamColumnInput in = moderate();
    in.DesignLx = in.DesignLy = 0;
    in.DesignMfx = 2 * 803.25;  // far beyond Mrx: the lateral-torsional sum exceeds 1
    const BeamColumnResult r = checkBeamColumn(in);
    EXPECT_EQ(r.KLrmax, 0);
    EXPECT_EQ(r.Cr, 0.9 * 17100 * 350 * 0.001);
    EXPECT_EQ(r.Cro, r.Cr);
    EXPECT_EQ(r.Cry, r.Cr);
    EXPECT_EQ(r.Cex, 1e12);
    EXPECT_EQ(r.Cey, 1e12);
    EXPECT_EQ(r.U1x, 0.85 / (1 - 1500 / 1e12));
    EXPECT_EQ(r.U1y, 0.6 / (1 - 1500 / 1e12));
    EXPECT_EQ(r.Mu, 0);
    EXPECT_EQ(r.Mrx1, 0);
    EXPECT_TRUE(r.ElasticBuckling);
    EXPECT_EQ(r.Mrx, 0.9 * (2550e3 * 350 * 1e-6));
    EXPECT_GT(r.LtsSum, 1);
    EXPECT_TRUE(r.LateralTorsionalOK);
    EXPECT_FALSE(r.StrengthOK);
}

TEST(BeamColumnCheck, LoadAtTheBucklingLoadIsHeldJustBelowIt) {
    // Cey < Cex for this section, so Cf = Cex exceeds both. Each load in the amplifier is held to
    // 0.999 of its Euler load, giving U1x = 0.85 / 0.001 = 850 and U1y = 0.6 / 0.001 = 600. BetaX
    // 0.85 then multiplies U1x again in OmsMx. A load strictly below Cex is used unchanged.
    BeamColumnInput in = moderate();
    in.DesignCf = 0;
    const double cex = checkBeamColumn(in).Cex;
    const double cey = checkBeamColumn(in).Cey;
    ASSERT_LT(cey, cex);

    in.DesignCf = cex;
    BeamColumnResult r = checkBeamColumn(in);
    EXPECT_EQ(r.Climx, 0.999 * cex);
    EXPECT_EQ(r.Climy, 0.999 * cey);
    EXPECT_NEAR(r.U1x, 1000 * 0.85, 1e-9);
    EXPECT_NEAR(r.U1y, 1000 * 0.6, 1e-9);
    EXPECT_DOUBLE_EQ(r.OmsMx, r.U1x * 0.85 * 1e6 * 400 / (0.9 * 2550e3 * 350));

    in.DesignCf = below(cex);
    r = checkBeamColumn(in);
    EXPECT_EQ(r.Climx, in.DesignCf);
}

TEST(BeamColumnCheck, AmplificationBelowOneCountsAsOneOnlyForLateralBuckling) {
    // With Cf = 100 and omega1x 0.4, U1x = 0.4 / (1 - 100 / Cex) falls below 1. The overall-member
    // term keeps that value, while the lateral-torsional term uses U1xs, raised to 1. U1y = 0.6 /
    // (1 - 100 / Cey) stays as computed.
    BeamColumnInput in = moderate();
    in.DesignCf = 100;
    in.DesignOmega1X = 0.4;
    const BeamColumnResult r = checkBeamColumn(in);
    EXPECT_LT(r.U1x, 1);
    EXPECT_EQ(r.U1xs, 1);
    EXPECT_EQ(r.OmsMx, 0.85 * r.U1x * 1e6 * 400 / (0.9 * 2550e3 * 350));
    EXPECT_EQ(r.LtsMx, 0.85 * 1.0 * 400 / r.Mrx);
    EXPECT_LT(r.U1y, 1);  // never raised
}

// plastic says whether Zx and Zy are expected rather than Sx and Sy; betaX and betaY are the
// expected moment coefficients.
struct ClassCase {
    const char* code;
    int flexuralClass;
    bool plastic;
    double betaX;
    double betaY;
};

// Classes 1 and 2 take Z, classes 3 and 4 take S, and Mp is built from the chosen x modulus. Among
// these cases, 0.85 and 0.6 apply only to class 1 W and SLB shapes. Class 1 hollow shapes and
// every class above 1 get 1.
TEST(BeamColumnCheck, ClassDecidesModuliAndMomentCoefficients) {
    const ClassCase cases[] = {
        {"W", 1, true, 0.85, 0.6}, {"SLB", 1, true, 0.85, 0.6}, {"W", 2, true, 1, 1},  {"HRE", 1, true, 1, 1},
        {"PIPE", 1, true, 1, 1},   {"W", 3, false, 1, 1},       {"W", 4, false, 1, 1}, {"HSQ", 4, false, 1, 1},
    };
    for (const ClassCase& c : cases) {
        BeamColumnInput in = moderate();
        in.ShapeCode = c.code;
        in.FlexuralClass = c.flexuralClass;
        const BeamColumnResult r = checkBeamColumn(in);
        SCOPED_TRACE(std::string(c.code) + " class " + std::to_string(c.flexuralClass));
        EXPECT_EQ(r.ModulusX, c.plastic ? 2550e3 : 2330e3);
        EXPECT_EQ(r.ModulusY, c.plastic ? 1240e3 : 817e3);
        EXPECT_EQ(r.Mp, r.ModulusX * 350 * 1e-6);
        EXPECT_EQ(r.BetaX, c.betaX);
        EXPECT_EQ(r.BetaY, c.betaY);
    }

    // Class 4 goes through the rule exactly as class 3.
    BeamColumnInput in = moderate();
    in.FlexuralClass = 3;
    const BeamColumnResult three = checkBeamColumn(in);
    in.FlexuralClass = 4;
    const BeamColumnResult four = checkBeamColumn(in);
    EXPECT_EQ(four.Mrx, three.Mrx);
    EXPECT_EQ(four.CssSum, three.CssSum);
    EXPECT_EQ(four.OmsSum, three.OmsSum);
    EXPECT_EQ(four.LtsSum, three.LtsSum);
    EXPECT_EQ(four.SectionOK, three.SectionOK);
}

// spoil edits one fresh copy of moderate() to cause the fault. message is the exact what() text
// the raised fpmath::ArithmeticError must carry.
struct FaultCase {
    const char* name;
    void (*spoil)(BeamColumnInput&);
    const char* message;
};

class CheckFaults : public ::testing::TestWithParam<FaultCase> {};

// If checkBeamColumn returns normally, FAIL records the missing fault. Any other exception type
// escapes the catch and fails the test. The closing check runs a new moderate() after the fault,
// so floating-point state left from the failed call would surface there.
TEST_P(CheckFaults, BecomeErrors) {
    const FaultCase& c = GetParam();
    BeamColumnInput in = moderate();
    c.spoil(in);
    try {
        checkBeamColumn(in);
        FAIL() << "no fault raised";
    } catch (const fpmath::ArithmeticError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    // Nothing is left behind for the next check.
    EXPECT_TRUE(checkBeamColumn(moderate()).SectionOK);
}

// A zero radius under a nonzero length, or a zero Mrx under a nonzero Mfx, divides by zero. With
// the numerator zero as well, as with ry = 0 and Ly = 0 or J = Cw = 0 with Mfx = 0, the 0 / 0
// gives the invalid-operation message. An Iy of 1e300 overflows.
INSTANTIATE_TEST_SUITE_P(
    BadData, CheckFaults,
    ::testing::Values(
        FaultCase{"ZeroRadius", [](BeamColumnInput& in) { in.Section.rx = 0; }, "Floating point division by zero"},
        FaultCase{"ZeroRadiusAndLength",
                  [](BeamColumnInput& in) {
                      in.Section.ry = 0;
                      in.DesignLy = 0;
                  },
                  "Invalid floating point operation"},
        FaultCase{"ZeroArea", [](BeamColumnInput& in) { in.Section.A = 0; }, "Floating point division by zero"},
        FaultCase{"ZeroMomentOfInertia", [](BeamColumnInput& in) { in.Section.Ix = 0; },
                  "Invalid floating point operation"},
        // No torsional stiffness under Ly > 0 leaves Mrx = 0.
        FaultCase{"NoTorsionalStiffness",
                  [](BeamColumnInput& in) {
                      in.Section.J = 0;
                      in.Section.Cw = 0;
                  },
                  "Floating point division by zero"},
        FaultCase{"NoTorsionalStiffnessNoMoment",
                  [](BeamColumnInput& in) {
                      in.Section.J = 0;
                      in.Section.Cw = 0;
                      in.DesignMfx = 0;
                  },
                  "Invalid floating point operation"},
        FaultCase{"HugeMomentOfInertia", [](BeamColumnInput& in) { in.Section.Iy = 1e300; },
                  "Floating point overflow"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BeamColumnCheck, ColumnCurveExponent) {
    EXPECT_EQ(beam_column::columnCurveExponent(true), 2.24);
    EXPECT_EQ(beam_column::columnCurveExponent(false), 1.34);

    // The class H curve gives a higher resistance at the same slenderness.
    BeamColumnInput in = moderate();
    const double ordinary = checkBeamColumn(in).Cr;
    in.ExponentN = 2.24;
    const BeamColumnResult r = checkBeamColumn(in);
    EXPECT_GT(r.Cr, ordinary);
    // Cr = phi A Fy (1 + lambda^(2n))^(-1/n) / 1000, here with n = 2.24 and so lambda^4.48. For
    // this lambda below 1, the larger n shrinks the power and raises Cr.
    EXPECT_DOUBLE_EQ(r.Cr, 0.9 * 17100 * 350 * std::pow(1 + std::pow(r.Lambda, 4.48), -1 / 2.24) * 0.001);
}

TEST(BeamColumnCheck, BuildingBlocksAgreeWithTheCheck) {
    // Each building block gets the values the check uses for moderate(), with E = 200000 and G =
    // 77000 passed explicitly. The comparisons are exact, so the check's results must agree with
    // these functions to the last bit.
    const BeamColumnInput in = moderate();
    const BeamColumnResult r = checkBeamColumn(in);
    EXPECT_EQ(beam_column::slendernessFactor(350, 200000) * r.KLrmax, r.Lambda);
    EXPECT_EQ(beam_column::elasticBucklingMoment(1.75, 4000, 200000, 77000, 151e6, 4.16e12, 3.08e6), r.Mu);
    EXPECT_EQ(beam_column::strongAxisResistance(0.9, r.Mp, r.Mu), r.Mrx);
    // A zero slenderness gives the squash resistance.
    EXPECT_EQ(beam_column::compressiveResistance(0.9, 1000, 300, 0, 1.34), 0.9 * 1000 * 300 * 0.001);
}

}  // namespace
