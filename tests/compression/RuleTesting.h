#pragma once
// Helpers shared by the rule tests.
#include "common/CloseTo.h"
#include "platform/math/FloatGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace compression::testing {

// Relative closeness for values checked against a high-precision reference.
inline ::testing::AssertionResult closeTo(double actual, double expected, double relative = 1e-12) {
    return testsupport::closeTo(actual, expected, relative);
}

// The message of the arithmetic error `compute` throws, or "" when none.
template <typename Compute>
std::string arithmeticFault(Compute&& compute) {
    try {
        compute();
    } catch (const fpmath::ArithmeticError& e) {
        return e.what();
    }
    return {};
}

}  // namespace compression::testing
