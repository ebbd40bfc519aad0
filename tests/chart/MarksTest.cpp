/*
 * Checks that chart::markShape turns each listed mark kind into its shape, and that kinds outside
 * those listed, here 12 and -1, fall back to a dot.
 */
#include "platform/chart/Marks.h"

#include <gtest/gtest.h>

namespace {

TEST(Marks, KindsMapToShapes) {
    using chart::MarkShape;
    struct Case {
        int kind;
        MarkShape shape;
    };
    const Case cases[] = {{0, MarkShape::Dot},     {1, MarkShape::Plus}, {8, MarkShape::FilledCircle},
                          {11, MarkShape::Square}, {12, MarkShape::Dot}, {-1, MarkShape::Dot}};
    for (const Case& c : cases) EXPECT_EQ(chart::markShape(c.kind), c.shape) << c.kind;
}

}  // namespace
