#include "platform/math/FloatGuard.h"

#include <cmath>
#include <gtest/gtest.h>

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
