/*
 * Checks the width-thickness class limits for I-shape flanges, I-shape webs under axial ratio p,
 * and rectangular and circular hollow walls. It also checks the classifiers that return the first
 * class whose limit a ratio does not exceed. Limits are checked at Fy 350 and for exact equality
 * with their written quotients. The boundaries are probed with the next double above each limit,
 * including out-of-order web limits and runs that start at class 2 or 3. The tests also confirm
 * that Fy = 0 leaves a division-by-zero flag.
 */
#include "steel/ElementClass.h"

#include "common/NextValue.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

using testsupport::above;

// sqrt(350) is about 18.708; it is shared by every limit that divides by the root of Fy.
const double rootFy350 = std::sqrt(350.0);

TEST(ElementClass, LimitsAt350MPa) {
    struct Case {
        const char* name;
        steel::ClassLimits limits;
        double class1, class2, class3;
    };
    const Case cases[] = {
        {"I-shape flange", steel::iShapeFlangeLimits(350), 7.751, 9.087, 10.690},
        {"I-shape web, p = 0", steel::iShapeWebLimits(350, 0), 58.797, 90.869, 101.559},
        {"I-shape web, p = 1", steel::iShapeWebLimits(350, 1), 35.866, 35.439, 35.546},
        {"rectangular wall", steel::rectangularWallLimits(350), 22.450, 28.062, 35.813},
        {"circular wall", steel::circularWallLimits(350), 37.143, 51.429, 188.571},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.limits.class1, c.class1, 0.0005);
        EXPECT_NEAR(c.limits.class2, c.class2, 0.0005);
        EXPECT_NEAR(c.limits.class3, c.class3, 0.0005);
    }
    EXPECT_NEAR(steel::circularWallAxialLimit(350), 65.714, 0.0005);
}

// The limits are the written quotients to the last digit: the classifiers of
// every program rely on a ratio placed exactly on a limit passing it.
TEST(ElementClass, LimitsAreTheWrittenQuotients) {
    struct Case {
        const char* what;
        double limit;
        double quotient;
    };
    const double p = 0.37;
    const Case cases[] = {
        {"I-shape flange, class 1", steel::iShapeFlangeLimits(350).class1, 145 / rootFy350},
        {"I-shape flange, class 2", steel::iShapeFlangeLimits(350).class2, 170 / rootFy350},
        {"I-shape web, p = 0, class 1", steel::iShapeWebLimits(350, 0).class1, 1100 / rootFy350},
        {"I-shape web, p = 0, class 3", steel::iShapeWebLimits(350, 0).class3, 1900 / rootFy350},
        {"I-shape web, p = 0.37, class 2", steel::iShapeWebLimits(350, p).class2, 1700 * (1 - 0.61 * p) / rootFy350},
        {"rectangular wall, class 3", steel::rectangularWallLimits(350).class3, 670 / rootFy350},
        // The circular limits divide by Fy itself, the others by its square root.
        {"circular wall, class 1", steel::circularWallLimits(350).class1, 13000 / 350.0},
        {"circular wall, class 3", steel::circularWallLimits(350).class3, 66000 / 350.0},
        {"circular wall in compression", steel::circularWallAxialLimit(350), 23000 / 350.0},
    };
    // EXPECT_EQ, not a tolerance, because a classifier given a ratio equal to the quotient must
    // see it as on the limit.
    for (const Case& c : cases) EXPECT_EQ(c.limit, c.quotient) << c.what;
}

TEST(ElementClass, FirstLimitNotExceededGivesTheClassAndEqualityPasses) {
    const steel::ClassLimits flange = steel::iShapeFlangeLimits(350);
    struct Case {
        double ratio;
        int expected;
    };
    // The cases trace each boundary: 0 and the class 1 limit itself give 1, and the next double
    // above gives 2. The same pattern holds up to class 3. A NaN ratio passes no comparison, so
    // like 1e9 it lands in class 4.
    const Case cases[] = {
        {0, 1},
        {flange.class1, 1},
        {above(flange.class1), 2},
        {flange.class2, 2},
        {above(flange.class2), 3},
        {flange.class3, 3},
        {above(flange.class3), 4},
        {1e9, 4},
        {std::numeric_limits<double>::quiet_NaN(), 4},
    };
    for (const Case& c : cases) EXPECT_EQ(steel::elementClass(c.ratio, flange), c.expected) << c.ratio;
}

// Near the squash load the class 1 web limit lies above the class 2 limit;
// the tests still run from class 1 upward.
TEST(ElementClass, WebLimitsOutOfOrderStillTestClassOneFirst) {
    const steel::ClassLimits web = steel::iShapeWebLimits(350, 1);
    ASSERT_GT(web.class1, web.class2);
    // The test runs from class 1 upward, so any ratio up to 35.866 gives 1, even one above the
    // class 3 limit. Past class 1 every limit is exceeded, so at this p classes 2 and 3 are never
    // returned.
    EXPECT_EQ(steel::elementClass(web.class1, web), 1);
    EXPECT_EQ(steel::elementClass(above(web.class3), web), 1);
    EXPECT_EQ(steel::elementClass(above(web.class1), web), 4);
}

TEST(ElementClass, ShortRunsOfLimitsStartAtTheirFirstClass) {
    struct Case {
        const char* what;
        int actual;
        int expected;
    };
    const double stem2 = 170 / rootFy350, stem3 = 340 / rootFy350;
    const double axial = steel::circularWallAxialLimit(350);
    // The third argument names the class of the first limit: with {stem2, stem3} from class 2, a
    // ratio on stem3 gives 3 and one above both gives 4. The axial circular-wall check returns 3
    // even for a stocky ratio of 1, so only 3 or 4 come out.
    const Case cases[] = {
        {"two limits from class 2, on the first", steel::firstClassNotExceeded(stem2, {stem2, stem3}, 2), 2},
        {"two limits from class 2, on the second", steel::firstClassNotExceeded(stem3, {stem2, stem3}, 2), 3},
        {"two limits from class 2, above both", steel::firstClassNotExceeded(above(stem3), {stem2, stem3}, 2), 4},
        {"one limit from class 3, on it", steel::firstClassNotExceeded(stem3, {stem3}, 3), 3},
        {"one limit from class 3, above it", steel::firstClassNotExceeded(above(stem3), {stem3}, 3), 4},
        {"three limits from class 1", steel::firstClassNotExceeded(2, {1, 2, 3}, 1), 2},
        {"class 3 or 4, on the limit", steel::classThreeOrFour(stem3, stem3), 3},
        {"class 3 or 4, above the limit", steel::classThreeOrFour(above(stem3), stem3), 4},
        {"circular wall in compression, on the limit", steel::circularWallAxialClass(axial, 350), 3},
        {"circular wall in compression, above it", steel::circularWallAxialClass(above(axial), 350), 4},
        {"circular wall in compression, stocky", steel::circularWallAxialClass(1, 350), 3},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// The pieces run no guard of their own: a zero yield strength leaves the
// division by zero for the caller's guard to report.
TEST(ElementClass, FaultsReachTheCaller) {
    using Limits = steel::ClassLimits (*)(double);
    // The web limits take p as well, so a captureless lambda fixes p = 0 and fits the one-argument
    // pointer type.
    const Limits limits[] = {steel::iShapeFlangeLimits, steel::rectangularWallLimits, steel::circularWallLimits,
                             [](double Fy) { return steel::iShapeWebLimits(Fy, 0); }};
    for (Limits of : limits) {
        std::feclearexcept(FE_ALL_EXCEPT);
        volatile double Fy = 0;
        // Volatile keeps Fy from being folded at compile time, so the division by zero happens at
        // run time.
        volatile double class1 = of(Fy).class1;
        (void)class1;
        EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    }
    // Clearing afterwards keeps leftover flags from reaching later tests.
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
