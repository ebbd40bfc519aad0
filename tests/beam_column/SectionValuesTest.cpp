/*
 * Checks that sectionFromProperties takes its 17 values in a fixed order, by giving each slot its
 * own one-based number and reading the fields back in that order.
 */
#include "beam_column/SectionValues.h"

#include <gtest/gtest.h>

TEST(SectionValues, TakesTheDesignStateOrder) {
    std::array<double, 17> p{};
    for (int i = 0; i < 17; ++i) p[i] = i + 1;
    const steel::Section s = beam_column::sectionFromProperties(p);
    const double got[] = {s.A,  s.rx, s.ry, s.d,  s.b,  s.t,  s.w, s.bt, s.hw,
                          s.Ix, s.Sx, s.Zx, s.Iy, s.Sy, s.Zy, s.J, s.Cw};
    for (int i = 0; i < 17; ++i) EXPECT_EQ(got[i], i + 1) << "index " << i;
}
