/*
 * Tests the tick helpers. tickValues lists the multiples of a step that lie in the range; the step
 * is one, two or five times a power of ten, using at most maxIntervals intervals. tickStep is 0
 * where no ticks exist, and tickLabel prints values without rounding noise.
 */
#include "platform/chart/Ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Ticks, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double lo, hi;
        int maxIntervals;
        std::vector<double> values;
    };
    // For 0.1 to 0.75 with at most 5 intervals, 0.65 / 5 = 0.13 rounds up to the step 0.2, and
    // only 0.2, 0.4 and 0.6 fall inside, so the limits need not be ticks.
    const Case cases[] = {
        {0, 100, 5, {0, 20, 40, 60, 80, 100}},
        {0, 1000, 7, {0, 200, 400, 600, 800, 1000}},
        {-3, 7, 10, {-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7}},
        {0.1, 0.75, 5, {0.2, 0.4, 0.6}},
        {1234, 1240, 3, {1234, 1236, 1238, 1240}},
        {0, 1.05 * 3712.5, 8, {0, 500, 1000, 1500, 2000, 2500, 3000, 3500}},
        {2.5e5, 9.9e5, 4, {4e5, 6e5, 8e5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << " to " << c.hi);
        const std::vector<double> values = chart::tickValues(c.lo, c.hi, c.maxIntervals);
        ASSERT_EQ(values.size(), c.values.size());
        // The tolerance scales with the span, 1e-7 for 0 to 100.
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.values[i], 1e-9 * (c.hi - c.lo));
    }
}

TEST(Ticks, EmptyReversedOrUnboundedRangesHaveNoTicks) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double lo, hi;
        int maxIntervals;
    };
    const Case cases[] = {{5, 5, 4}, {10, 0, 4}, {0, inf, 4}, {NAN, 1, 4}, {0, 10, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(chart::tickStep(c.lo, c.hi, c.maxIntervals), 0) << c.lo << " " << c.hi;
        EXPECT_TRUE(chart::tickValues(c.lo, c.hi, c.maxIntervals).empty());
    }
}

TEST(Ticks, LabelsDropRoundingNoise) {
    EXPECT_EQ(chart::tickLabel(3 * 0.2), "0.6");
    EXPECT_EQ(chart::tickLabel(1500), "1500");
    EXPECT_EQ(chart::tickLabel(-3), "-3");
    EXPECT_EQ(chart::tickLabel(0), "0");
    EXPECT_EQ(chart::tickLabel(1250000), "1250000");
}

}  // namespace
