#include "beam_column/MomentFactors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace beam_column;

namespace {

struct GradientCase {
    const char* name;
    double maxMoment;
    double minMomentSize;
    bool singleCurvature;
    double kappa;
    double omega1;  // without transverse loads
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
        const KappaX x = kappaX(c.maxMoment, 77, c.minMomentSize, c.singleCurvature, false, true);
        EXPECT_NEAR(x.Kappa, c.kappa, 1e-12);
        EXPECT_DOUBLE_EQ(x.MinMoment, c.singleCurvature ? -c.minMomentSize : c.minMomentSize);
        EXPECT_EQ(x.Omega2Case, omega2_case::FromKappa);

        const KappaY y = kappaY(c.maxMoment, 77, c.minMomentSize, c.singleCurvature);
        EXPECT_EQ(y.Kappa, x.Kappa);
        EXPECT_EQ(y.MinMoment, x.MinMoment);

        const Omega1 o1 = omega1(LoadCase::NoTransverseLoads, x.Kappa, c.maxMoment);
        EXPECT_NEAR(o1.Omega, c.omega1, 1e-12);
        EXPECT_EQ(o1.Case, omega1_case::FromKappa);
        EXPECT_NEAR(omega2(x.Kappa), c.omega2, 1e-12);

        EXPECT_EQ(truncateToHundredths(o1.Omega), c.shownOmega1);
        EXPECT_EQ(truncateToHundredths(omega2(x.Kappa)), c.shownOmega2);
    }
}

TEST(MomentFactors, ZeroMaximumMomentGivesKappaMinusOneWithoutDividing) {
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
    for (const Case c : {Case{200, false}, Case{200, true}, Case{0, false}}) {
        const KappaX x = kappaX(c.maxMoment, 0, 100, true, c.momentBetweenSupports, false);
        EXPECT_EQ(x.Omega2Case, omega2_case::Entered) << c.maxMoment << ' ' << c.momentBetweenSupports;
    }
    // The kappa itself is unaffected.
    EXPECT_EQ(kappaX(200, 0, 100, true, false, false).Kappa, -0.5);
}

TEST(MomentFactors, TransverseLoadsFixOmega1WhateverKappa) {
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
    EXPECT_FALSE(std::signbit(signedMinMoment(0, true)));
    EXPECT_FALSE(std::signbit(kappaX(4000, 0, 0, true, false, true).Kappa));
}

TEST(MomentFactors, TruncationKeepsWholeHundredthsExactly) {
    struct Case {
        double value;
        double shown;
    };
    const Case cases[] = {
        {0.7333, 0.73}, {1.4333, 1.43}, {0.6, 0.6},   {0.85, 0.85}, {0.57, 0.57},  {0.29, 0.29},
        {1.13, 1.13},   {2.35, 2.35},   {0.999, 0.99}, {2.5, 2.5},  {0.4, 0.4},    {1.0 / 3, 0.33},
        {0.6 + 0.4 / 3, 0.73}, {1.2, 1.2}, {0.0, 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(truncateToHundredths(c.value), c.shown) << c.value;
}
