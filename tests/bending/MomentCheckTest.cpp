/*
 * Tests the moment check of a member against its factored resistances. checkMoments compares each
 * factored moment with its resistance, and forms the interaction sum Mfx/Mrx + Mfy/Mry only when
 * both single tests pass. momentRatios forms all three ratios whatever the outcome. Both report
 * floating point faults as fpmath::ArithmeticError, which the tests check by message.
 */
#include "bending/MemberCheck.h"
#include "platform/math/FloatGuard.h"

#include <gtest/gtest.h>

namespace {

using bending::checkMoments;
using bending::momentRatios;

// Each limit is inclusive: 287.3 against 287.3 passes, and 50/100 + 25/50 = 1 exactly passes,
// while 60/100 + 25/50 = 1.1 fails.
TEST(MomentCheck, LimitsLetEqualityPass) {
    struct Case {
        const char* what;
        double Mfx, Mfy, Mrx, Mry;
        bool xPasses, yPasses, sumFormed, passes;
    };
    const Case cases[] = {
        {"Mfx equal to Mrx, no Mfy", 287.3, 0, 287.3, 94.5, true, true, true, true},
        {"sum exactly 1", 50, 25, 100, 50, true, true, true, true},
        {"sum above 1", 60, 25, 100, 50, true, true, true, false},
        {"Mfx above Mrx", 100.5, 0, 100, 50, false, true, false, false},
        {"Mfy above Mry", 0, 50.5, 100, 50, true, false, false, false},
        {"no moments", 0, 0, 100, 50, true, true, true, true},
        {"zero resistance under a moment fails without a fault", 10, 0, 0, 94.5, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto check = checkMoments(c.Mfx, c.Mfy, c.Mrx, c.Mry);
        EXPECT_EQ(check.xPasses, c.xPasses);
        EXPECT_EQ(check.yPasses, c.yPasses);
        EXPECT_EQ(check.sumFormed, c.sumFormed);
        EXPECT_EQ(check.passes, c.passes);
    }
    // When a single test fails the sum is not formed and interactionSum is left at 0, so sumFormed
    // must be read before the sum is trusted.
    EXPECT_EQ(checkMoments(50, 25, 100, 50).interactionSum, 1.0);
    EXPECT_EQ(checkMoments(100.5, 0, 100, 50).interactionSum, 0);
}

// 0 against 0 raises an invalid operation. In the table, 10 against 0 only fails the single test
// without a fault.
TEST(MomentCheck, ZeroMomentOnZeroResistanceIsAFault) {
    try {
        checkMoments(0, 0, 0, 94.5);
        ADD_FAILURE() << "no error";
    } catch (const fpmath::ArithmeticError& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
}

// momentRatios divides even when a test fails: 150/100 = 1.5 and 30/60 = 0.5 give a sum of 2.0. So
// a moment on zero resistance raises division by zero here, where checkMoments only fails.
TEST(MomentCheck, ReportRatiosAreAlwaysFormed) {
    const auto failing = momentRatios(150, 30, 100, 60);
    EXPECT_EQ(failing.rMx, 1.5);
    EXPECT_EQ(failing.rMy, 0.5);
    EXPECT_EQ(failing.intChk, 2.0);
    EXPECT_FALSE(failing.xPasses);
    EXPECT_TRUE(failing.yPasses);
    EXPECT_FALSE(failing.sumPasses);

    const auto atLimits = momentRatios(50, 25, 100, 50);
    EXPECT_TRUE(atLimits.xPasses);
    EXPECT_TRUE(atLimits.yPasses);
    EXPECT_TRUE(atLimits.sumPasses);

    try {
        momentRatios(10, 0, 0, 94.5);
        ADD_FAILURE() << "no error";
    } catch (const fpmath::ArithmeticError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
}

}  // namespace
