#pragma once
// Helpers shared by the rule tests.
#include "platform/math/FloatGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace compression::testing {

// Relative closeness for values checked against a high-precision reference.
inline ::testing::AssertionResult closeTo(double actual, double expected, double relative = 1e-12) {
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << relative << " (relative) of " << expected;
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
