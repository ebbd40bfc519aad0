/*
 * Checks the moment-gradient factors of the beam-column design one function at a time, then all
 * together. kappaX and kappaY take the ratio of the signed minimum end moment to the maximum.
 * omega1 comes from kappa or is fixed by the load case, omega2 comes from kappa, and
 * truncateToHundredths gives the value that the factor controls show. The last test feeds
 * MomentGradientInput records to momentGradient and checks kappa, both omegas and their case codes
 * about both axes at once. Its cases include entered factors, a maximum between supports and no
 * moment at all.
 */
#include "beam_column/MomentFactors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace beam_column;

namespace {

// One end-moment pair, with kappa and both omegas as computed and as shown after truncation.
struct GradientCase {
    const char* name;
    double maxMoment;
    double minMomentSize;
    bool singleCurvature;
    // Signed minimum over maximum: single curvature with 100 of 200 gives -100 / 200 = -0.5.
    double kappa;
    // The table's values fit omega1 = 0.6 - 0.4 kappa, never under 0.4. Kappa -0.5 gives 0.8, and
    // kappa 1 gives 0.2, raised to 0.4.
    double omega1;  // without transverse loads
    // The values fit omega2 = 1.75 + 1.05 kappa + 0.3 kappa squared, never over 2.5. Kappa -0.5
    // gives 1.75 - 0.525 + 0.075 = 1.3, and kappa 1 gives 3.1, cut to 2.5.
    double omega2;
    double shownOmega1;
    double shownOmega2;
};

// Kappa from the end moments, omega1 and omega2 from kappa, and the values
// the factor controls show (truncated to hundredths).
const GradientCase gradientCases[] = {
    {"uniform moment, no minimum", 4000, 0, true, 0, 0.6, 1.75, 0.6, 1.75},
    {"single curvature 100 of 200", 200, 100, true, -0.5, 0.8, 1.3, 0.8, 1.3},
    {"double curvature 100 of 200", 200, 100, false, 0.5, 0.4, 2.35, 0.4, 2.35},
    {"single curvature 100 of 300", 300, 100, true, -1.0 / 3, 0.6 + 0.4 / 3, 1.75 - 0.35 + 0.3 / 9, 0.73, 1.43},
    {"equal end moments, single curvature", 150, 150, true, -1, 1.0, 1.0, 1.0, 1.0},
    {"equal end moments, double curvature", 150, 150, false, 1, 0.4, 2.5, 0.4, 2.5},
    // A widened minimum beyond the maximum leaves -1..1: the factors follow
    // the formulas past the usual ranges.
    {"minimum 1.5 times maximum, double", 200, 300, false, 1.5, 0.4, 2.5, 0.4, 2.5},
    {"minimum 1.5 times maximum, single", 200, 300, true, -1.5, 1.2, 0.85, 1.2, 0.85},
};

}  // namespace

TEST(MomentFactors, KappaAndOmegasFollowTheEndMoments) {
    for (const GradientCase& c : gradientCases) {
        SCOPED_TRACE(c.name);
        // The 77 is the held minimum moment, replaced by the signed size because the maximum is
        // not zero. The last two switches say the maximum is not between supports and that omega2
        // is automatic.
        const KappaX x = kappaX(c.maxMoment, 77, c.minMomentSize, c.singleCurvature, false, true);
        EXPECT_NEAR(x.Kappa, c.kappa, 1e-12);
        EXPECT_DOUBLE_EQ(x.MinMoment, c.singleCurvature ? -c.minMomentSize : c.minMomentSize);
        EXPECT_EQ(x.Omega2Case, omega2_case::FromKappa);

        const KappaY y = kappaY(c.maxMoment, 77, c.minMomentSize, c.singleCurvature);
        // kappaY follows kappaX's rule, so both axes agree exactly for the same moments.
        EXPECT_EQ(y.Kappa, x.Kappa);
        EXPECT_EQ(y.MinMoment, x.MinMoment);

        const Omega1 o1 = omega1(LoadCase::NoTransverseLoads, x.Kappa, c.maxMoment);
        EXPECT_NEAR(o1.Omega, c.omega1, 1e-12);
        EXPECT_EQ(o1.Case, omega1_case::FromKappa);
        EXPECT_NEAR(omega2(x.Kappa), c.omega2, 1e-12);

        // Compared exactly, so truncation must land on the same double as the literal; for
        // example, 0.7333 becomes 0.73.
        EXPECT_EQ(truncateToHundredths(o1.Omega), c.shownOmega1);
        EXPECT_EQ(truncateToHundredths(omega2(x.Kappa)), c.shownOmega2);
    }
}

TEST(MomentFactors, ZeroMaximumMomentGivesKappaMinusOneWithoutDividing) {
    // With a maximum of 0 the ratio would divide by zero. Kappa is set to -1 instead, and the held
    // minimum 123 is kept rather than the size 500.
    const KappaX x = kappaX(0, 123, 500, true, false, true);
    EXPECT_EQ(x.Kappa, -1);
    EXPECT_EQ(x.MinMoment, 123);  // kept as it was
    EXPECT_EQ(x.Omega2Case, omega2_case::NoMoment);

    const KappaY y = kappaY(0, -45, 500, false);
    EXPECT_EQ(y.Kappa, -1);
    EXPECT_EQ(y.MinMoment, -45);

    // No transverse loads and no moment: omega1 from kappa -1 under its own code.
    const Omega1 o1 = omega1(LoadCase::NoTransverseLoads, y.Kappa, 0);
    EXPECT_EQ(o1.Omega, 1.0);
    EXPECT_EQ(o1.Case, omega1_case::NoMoment);
}

TEST(MomentFactors, MaximumMomentBetweenSupportsTakesKappaMinusOne) {
    // Between supports, kappa is -1 whatever the end moments, and omega2 at kappa -1 is 1.75 -
    // 1.05 + 0.3 = 1.0.
    const KappaX x = kappaX(200, -30, 100, false, true, true);
    EXPECT_EQ(x.Kappa, -1);
    EXPECT_EQ(x.MinMoment, -30);
    EXPECT_EQ(x.Omega2Case, omega2_case::MomentBetweenSupports);
    EXPECT_EQ(omega2(x.Kappa), 1.0);
}

TEST(MomentFactors, Omega2EnteredByTheUserOverridesEveryOtherCase) {
    struct Case {
        double maxMoment;
        bool momentBetweenSupports;
    };
    // Each case is a different rule that would otherwise pick omega2; a cleared auto switch gives
    // Entered in all three.
    for (const Case c : {Case{200, false}, Case{200, true}, Case{0, false}}) {
        const KappaX x = kappaX(c.maxMoment, 0, 100, true, c.momentBetweenSupports, false);
        EXPECT_EQ(x.Omega2Case, omega2_case::Entered) << c.maxMoment << ' ' << c.momentBetweenSupports;
    }
    // The kappa itself is unaffected.
    EXPECT_EQ(kappaX(200, 0, 100, true, false, false).Kappa, -0.5);
}

TEST(MomentFactors, TransverseLoadsFixOmega1WhateverKappa) {
    // For kappa from -1 to 1, omega1 stays 1.0 for distributed loads and 0.85 for a concentrated
    // load.
    for (double kappa : {-1.0, -0.5, 0.0, 0.7, 1.0}) {
        const Omega1 distributed = omega1(LoadCase::DistributedLoads, kappa, 200);
        EXPECT_EQ(distributed.Omega, 1.0);
        EXPECT_EQ(distributed.Case, omega1_case::DistributedLoads);
        const Omega1 concentrated = omega1(LoadCase::ConcentratedLoad, kappa, 200);
        EXPECT_EQ(concentrated.Omega, 0.85);
        EXPECT_EQ(concentrated.Case, omega1_case::ConcentratedLoad);
    }
    // With no moment about the axis, the transverse cases keep their codes.
    EXPECT_EQ(omega1(LoadCase::DistributedLoads, -1, 0).Case, omega1_case::DistributedLoads);
    EXPECT_EQ(omega1(LoadCase::ConcentratedLoad, -1, 0).Case, omega1_case::ConcentratedLoad);
}

TEST(MomentFactors, SingleCurvatureNegatesTheSizeAndKeepsZeroPositive) {
    EXPECT_EQ(signedMinMoment(100, true), -100);
    EXPECT_EQ(signedMinMoment(100, false), 100);
    // signbit tells -0.0 from 0.0, which == cannot. Negating a zero size would give -0.0, and the
    // kappa from 0 / 4000 must stay +0 as well.
    EXPECT_FALSE(std::signbit(signedMinMoment(0, true)));
    EXPECT_FALSE(std::signbit(kappaX(4000, 0, 0, true, false, true).Kappa));
}

TEST(MomentFactors, TruncationKeepsWholeHundredthsExactly) {
    struct Case {
        double value;
        double shown;
    };
    const Case cases[] = {
        {0.7333, 0.73},        {1.4333, 1.43}, {0.6, 0.6},    {0.85, 0.85}, {0.57, 0.57}, {0.29, 0.29},
        {1.13, 1.13},          {2.35, 2.35},   {0.999, 0.99}, {2.5, 2.5},   {0.4, 0.4},   {1.0 / 3, 0.33},
        {0.6 + 0.4 / 3, 0.73}, {1.2, 1.2},     {0.0, 0.0},
    };
    // 0.999 shows truncation rather than rounding: it becomes 0.99, not 1.0.
    for (const Case& c : cases) EXPECT_EQ(truncateToHundredths(c.value), c.shown) << c.value;
}

// Everything derived at once from the moments, entries and switches.
TEST(MomentFactors, GradientOfBothAxesFromTheInputs) {
    struct Case {
        const char* name;
        MomentGradientInput in;
        double kappaX, minMomentX, omega1X, omega2X;
        int case1X, case2X;
        double kappaY, omega1Y;
        int case1Y;
    };
    // Sets only the moments, the entries and the X curvature; every other field keeps
    // MomentGradientInput's default.
    const auto input = [](double mfx, double entryX, bool singleX, double mfy, double entryY) {
        MomentGradientInput in;
        in.MaxMomentX = mfx;
        in.MinMomentEntryX = entryX;
        in.SingleCurvatureX = singleX;
        in.MaxMomentY = mfy;
        in.MinMomentEntryY = entryY;
        return in;
    };
    MomentGradientInput between = input(4000, 2000, true, 0, 0);
    between.LoadX = LoadCase::DistributedLoads;
    between.MomentBetweenSupports = true;
    between.Omega2XAuto = false;  // locked on Auto while the maximum lies between supports
    between.MinMomentX = -2000;
    MomentGradientInput entered = input(4000, 2000, true, 200, 100);
    entered.Omega1XAuto = entered.Omega2XAuto = entered.Omega1YAuto = false;
    entered.Omega1X = 0.9;
    entered.Omega2X = 2.1;
    entered.Omega1Y = 0.55;
    MomentGradientInput noMoment = input(0, 500, true, 0, 0);
    noMoment.MinMomentX = -120;  // kept where kappa is taken as -1
    // An entry is a size capped at the maximum: an X entry of 2000 against a maximum of 1000 gives
    // MinMomentX -1000 and kappa -1. In the between-supports case Omega2XAuto is cleared, yet the
    // expected case is MomentBetweenSupports with omega2 1.0. A zero maximum about y gives kappa
    // -1 and the code NoMoment.
    const Case cases[] = {
        {"single 2000 of 4000", input(4000, 2000, true, 0, 0), -0.5, -2000, 0.8, 1.3, omega1_case::FromKappa,
         omega2_case::FromKappa, -1, 1.0, omega1_case::NoMoment},
        {"entry above the maximum counts as the maximum", input(1000, 2000, true, 200, 300), -1, -1000, 1.0, 1.0,
         omega1_case::FromKappa, omega2_case::FromKappa, -1, 1.0, omega1_case::FromKappa},
        {"double curvature above the maximum", input(300, 500, false, 200, 100), 1, 300, 0.4, 2.5,
         omega1_case::FromKappa, omega2_case::FromKappa, -0.5, 0.8, omega1_case::FromKappa},
        {"maximum between supports", between, -1, -2000, 1.0, 1.0, omega1_case::DistributedLoads,
         omega2_case::MomentBetweenSupports, -1, 1.0, omega1_case::NoMoment},
        {"entered factors stay", entered, -0.5, -2000, 0.9, 2.1, omega1_case::Entered, omega2_case::Entered, -0.5, 0.55,
         omega1_case::Entered},
        {"no moment about x", noMoment, -1, -120, 1.0, 1.0, omega1_case::NoMoment, omega2_case::NoMoment, -1, 1.0,
         omega1_case::NoMoment},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MomentGradient g = momentGradient(c.in);
        EXPECT_DOUBLE_EQ(g.KappaX, c.kappaX);
        EXPECT_EQ(g.MinMomentX, c.minMomentX);
        EXPECT_NEAR(g.Omega1X, c.omega1X, 1e-12);
        EXPECT_NEAR(g.Omega2X, c.omega2X, 1e-12);
        EXPECT_EQ(g.Omega1CaseX, c.case1X);
        EXPECT_EQ(g.Omega2CaseX, c.case2X);
        EXPECT_DOUBLE_EQ(g.KappaY, c.kappaY);
        EXPECT_NEAR(g.Omega1Y, c.omega1Y, 1e-12);
        EXPECT_EQ(g.Omega1CaseY, c.case1Y);
        // Because entries are capped at the maximum, KappaX stays within -1 to 1 here, unlike
        // kappaX alone when given a minimum 1.5 times the maximum.
        EXPECT_GE(g.KappaX, -1);
        EXPECT_LE(g.KappaX, 1);
    }
}
