#include "platform/math/FloatGuard.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {
// volatile keeps the compiler from folding the faults away at compile time
volatile double zero = 0.0;
volatile double huge = 1e308;
}  // namespace

TEST(FloatGuard, TurnsFaultsIntoErrors) {
    struct Case {
        double (*compute)();
        const char* message;
    };
    const Case cases[] = {
        {[] { return 1.0 / zero; }, "Floating point division by zero"},
        {[] { return zero / zero; }, "Invalid floating point operation"},
        {[] { return std::sqrt(-1.0 - zero); }, "Invalid floating point operation"},
        {[] { return huge * 10.0; }, "Floating point overflow"},
    };
    for (const auto& c : cases) {
        try {
            fpmath::guarded(c.compute);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const fpmath::ArithmeticError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(FloatGuard, LetsSoundArithmeticThrough) {
    EXPECT_DOUBLE_EQ(fpmath::guarded([] { return std::sqrt(350.0) * 2.0 / 4.0; }), std::sqrt(350.0) / 2.0);
    fpmath::FloatGuard guard;
    volatile double x = 1.0 / 3.0;  // inexact only: not a fault
    (void)x;
    EXPECT_NO_THROW(guard.check());
}

namespace {

const char* faultOf(void (*compute)()) {
    try {
        compute();
    } catch (const fpmath::ArithmeticError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

// A guard inside a caller's guard: the caller's pending fault survives the
// inner guard, whether the inner computation is sound or faults, and the
// inner fault is reported by the inner guard alone.
TEST(FloatGuard, NestsAndKeepsTheCallersPendingFaults) {
    struct Case {
        const char* what;
        void (*inner)();
        const char* innerFault;
    };
    const Case cases[] = {
        {"sound inner computation", [] { (void)fpmath::guarded([] { return std::sqrt(2.0 + zero); }); }, ""},
        {"faulting inner computation", [] { (void)fpmath::guarded([] { return huge * 10.0; }); },
         "Floating point overflow"},
        {"inner guard throwing through another",
         [] { (void)fpmath::guarded([] { return fpmath::guarded([] { return zero / zero; }); }); },
         "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fpmath::FloatGuard outer;
        volatile double pending = 1.0 / zero;
        (void)pending;
        EXPECT_STREQ(faultOf(c.inner), c.innerFault);
        EXPECT_STREQ(outer.fault(), "Floating point division by zero");
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_OVERFLOW), 0);  // nothing of the inner guard left
    }
}

// A sound guarded computation leaves no fault behind, and the first fault in
// the order division by zero, invalid operation, overflow is reported.
TEST(FloatGuard, ReportsTheFirstFaultAndLeavesNothingBehind) {
    fpmath::FloatGuard clean;
    EXPECT_STREQ(faultOf([] { (void)fpmath::guarded([] { return zero / zero + 1.0 / zero; }); }),
                 "Floating point division by zero");
    EXPECT_STREQ(faultOf([] { (void)fpmath::guarded([] { return (huge * 10.0) * zero; }); }),
                 "Invalid floating point operation");
    EXPECT_EQ(clean.fault(), nullptr);
    EXPECT_NO_THROW(clean.check());
}
