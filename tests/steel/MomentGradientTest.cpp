#include "steel/MomentGradient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

TEST(Omega2, OverTheKappaRange) {
    struct Case {
        double kappa, omega2;
    };
    const Case cases[] = {{-1, 1.0}, {-0.5, 1.3}, {0, 1.75}, {0.5, 2.35}, {0.7, 2.5}, {1, 2.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(steel::omega2(c.kappa), c.omega2) << c.kappa;
    // The cap is reached between 0.6084 and 0.6085.
    const double capKappa = (-1.05 + std::sqrt(1.05 * 1.05 + 4 * 0.3 * 0.75)) / (2 * 0.3);
    EXPECT_NEAR(capKappa, 0.6085, 0.0001);
    EXPECT_LE(steel::omega2(capKappa), 2.5);
    EXPECT_LT(steel::omega2(0.6084), 2.5);
    EXPECT_EQ(steel::omega2(0.6085), 2.5);
}

// The two programs once formed 0.3 kappa² in different orders and disagreed
// in the last bit at these kappas; the one routine forms the square first.
TEST(Omega2, SquaresKappaBeforeScaling) {
    const double kappas[] = {-0.999, -0.9982, -0.96, -0.85};
    for (double kappa : kappas) {
        const double written = 1.75 + 1.05 * kappa + 0.3 * (kappa * kappa);
        const double scaledFirst = 1.75 + 1.05 * kappa + 0.3 * kappa * kappa;
        EXPECT_EQ(steel::omega2(kappa), written) << kappa;
        EXPECT_NE(written, scaledFirst) << kappa;
    }
}

// Over a fine sweep of kappa the routine stays within two units in the last
// place of the value worked out in extended precision, the cap included.
TEST(Omega2, CloseToTheExactValueOverTheRange) {
    for (int i = -10000; i <= 10000; ++i) {
        const double kappa = i / 10000.0;
        const long double k = kappa;
        const long double exact = std::min(1.75L + 1.05L * k + 0.3L * k * k, 2.5L);
        const long double got = steel::omega2(kappa);
        ASSERT_LE(std::fabs(got - exact), 2 * std::numeric_limits<double>::epsilon() * exact) << kappa;
    }
}

}  // namespace

namespace {

// Cut toward zero, so a negative kappa shows no larger than it is.
TEST(Hundredths, CutTowardZeroKeepingWholeHundredths) {
    struct Case {
        double value, shown;
    };
    const Case cases[] = {{0.7333, 0.73}, {0.57, 0.57}, {1.0 / 7, 0.14}, {-0.456, -0.45},
                          {-0.85, -0.85}, {-1.0, -1.0}, {-0.5, -0.5},    {0.0, 0.0}};
    for (const Case& c : cases) EXPECT_EQ(steel::truncateToHundredths(c.value), c.shown) << c.value;
}

}  // namespace

namespace {

// The entry stays as typed; the ratio takes it at most as large as the maximum.
TEST(MinMoment, CountsAtMostAsLargeAsTheMaximum) {
    struct Case {
        double entry, maxMoment, effective;
    };
    const Case cases[] = {{2000, 4000, 2000}, {2000, 1000, 1000}, {500, 300, 300},
                          {300, 300, 300},    {0, 0, 0},          {0, 100, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(steel::effectiveMinMoment(c.entry, c.maxMoment), c.effective) << c.entry << " of " << c.maxMoment;
}

}  // namespace
