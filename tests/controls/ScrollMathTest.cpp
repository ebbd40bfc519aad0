#include "controls/ScrollMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A step lands on the decimal its operands spell; a value that carries more
// digits than the step keeps them.
TEST(ScrollMath, StepsLandOnTheDecimalsOfTheirOperands) {
    const struct {
        double from, step, count, to;
    } cases[] = {
        {0.36, 0.01, 1, 0.37},
        {0.07, 0.01, -7, 0},
        {-1, 0.01, 137, 0.37},
        {1000.01, 0.01, -1, 1000},
        {1000, 0.01, 1, 1000.01},
        {0.375, 0.01, 3, 0.405},
        {6000, 100, -1, 5900},
        {0.36999999999989086, 0.01, 1, 0.36999999999989086 + 0.01},
        {1e300, 1e299, 1, 1e300 + 1e299},
        {2.5e-7, 1e-7, 1, 3.5e-7},
    };
    for (const auto& c : cases) {
        const double stepped = controls::stepFrom(c.from, c.step, c.count);
        EXPECT_EQ(stepped, c.to) << c.from << " + " << c.count << " x " << c.step;
        if (c.to == 0) {
            EXPECT_FALSE(std::signbit(stepped)) << "-0";
        }
    }
}

TEST(ScrollMath, StepsPastTheRangeOfADoubleStayUnrounded) {
    const double big = std::numeric_limits<double>::max();
    EXPECT_EQ(controls::stepFrom(big, big, 1), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(controls::stepFrom(std::nan(""), 0.01, 1)));
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(controls::stepFrom(tiny, tiny, 1), 2 * tiny);
}

// The thumb's number is a grid point from the origin, spelt as a decimal.
TEST(ScrollMath, SnappedNumbersAreDecimalGridPoints) {
    // 77 pixels a unit: a strip from -1 to 1 on a 154-pixel track.
    const double scale = 77;
    for (int pixels = 0; pixels <= 154; ++pixels) {
        const double number = controls::snappedNumber(pixels, scale, -1, 0.01);
        EXPECT_EQ(number, std::round(number * 100) / 100) << pixels;
        EXPECT_NEAR(number, -1 + pixels / scale, 0.005 + 1e-12) << pixels;
    }
    EXPECT_EQ(controls::snappedNumber(40, scale, -1, 0), -1 + 40 / scale);
}

}  // namespace
