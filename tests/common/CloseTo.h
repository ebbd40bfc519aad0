#pragma once
// Relative closeness of a computed value to a reference worked apart.
#include <gtest/gtest.h>

#include <cmath>

namespace testsupport {

inline ::testing::AssertionResult closeTo(double actual, double expected, double relative = 1e-13) {
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << relative << " (relative) of " << expected;
}

}  // namespace testsupport
