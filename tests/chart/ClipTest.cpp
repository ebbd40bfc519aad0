/*
 * Tests chart::clipSegment. It cuts a segment to the part inside a rectangle, edges included. It
 * gives nothing when no part lies inside or a coordinate is not finite.
 */
#include "platform/chart/Clip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The rectangle spans x 0 to 100 and y 0 to 50. The diagonal leaves it at (50, 50), and a clipped
// segment keeps its direction, so the one entering from below starts at y 50. The segment passing
// by the corner is at y −10 when x is 100, so it misses.
TEST(ClipSegment, KeepsThePartInsideTheRectangle) {
    const QRectF rect(0, 0, 100, 50);
    struct Case {
        const char* what;
        QLineF segment;
        bool visible;
        QLineF clipped;
    };
    const Case cases[] = {
        {"inside", {10, 10, 90, 40}, true, {10, 10, 90, 40}},
        {"crossing both sides", {-100, 25, 200, 25}, true, {0, 25, 100, 25}},
        {"entering from below", {50, 100, 50, 25}, true, {50, 50, 50, 25}},
        {"on the edge", {0, 0, 0, 50}, true, {0, 0, 0, 50}},
        {"diagonal through a corner region", {-10, -10, 110, 110}, true, {0, 0, 50, 50}},
        {"left of it", {-20, 0, -1, 50}, false, {}},
        {"above it, reversed", {90, -5, 10, -1}, false, {}},
        {"passing by the corner", {90, -20, 120, 10}, false, {}},
        {"far away coordinates", {-1e12, 25, 1e12, 25}, true, {0, 25, 100, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clipped = chart::clipSegment(c.segment, rect);
        ASSERT_EQ(clipped.has_value(), c.visible);
        if (!clipped) continue;
        EXPECT_NEAR(clipped->x1(), c.clipped.x1(), 1e-9);
        EXPECT_NEAR(clipped->y1(), c.clipped.y1(), 1e-9);
        EXPECT_NEAR(clipped->x2(), c.clipped.x2(), 1e-9);
        EXPECT_NEAR(clipped->y2(), c.clipped.y2(), 1e-9);
    }
}

// A NaN or infinite coordinate drops the segment even when its other end lies inside the
// rectangle.
TEST(ClipSegment, SegmentsWithoutFiniteCoordinatesAreDropped) {
    const QRectF rect(0, 0, 100, 50);
    EXPECT_FALSE(chart::clipSegment(QLineF(NAN, 0, 10, 10), rect));
    EXPECT_FALSE(chart::clipSegment(QLineF(0, 0, INFINITY, 10), rect));
}

}  // namespace
