#include "platform/chart/Nearest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using chart::DisplayList;
using chart::Range;
using chart::Viewport;

// Abscissa 0 to 200 over 400 pixels (2 pixels a unit), ordinate 0 to 1000
// over 200 pixels (0.2 pixels a unit): world and screen distances disagree.
const Viewport view(Range{0, 0, 200, 1000}, QRectF(0, 0, 400, 200));

// 0-1: bottom line, 2-3: top line, 4: a mark on the top line's end vertex,
// 5: a lone line start in the middle.
DisplayList twoLinesAndAMark() {
    DisplayList list;
    list.moveTo(0, 0);
    list.drawTo(200, 0);
    list.setCurrentClass(1);
    list.moveTo(0, 1000);
    list.drawTo(200, 1000);
    list.setCurrentClass(2);
    list.mark(11, 200, 1000);
    list.setCurrentClass(3);
    list.moveTo(100, 500);
    return list;
}

TEST(NearestItem, AnEmptyListHasNone) {
    EXPECT_FALSE(chart::nearestItem(DisplayList{}, view, QPointF(10, 10)).has_value());
}

TEST(NearestItem, FindsTheNearestItemInScreenPixels) {
    const DisplayList list = twoLinesAndAMark();
    struct Case {
        const char* what;
        QPointF world;
        std::size_t item;
    };
    const Case cases[] = {
        {"near the middle of the bottom segment", {50, 100}, 1},
        {"near the middle of the top segment", {50, 900}, 3},
        {"on the lone start", {101, 510}, 5},
        {"on the vertex under the mark: the line drawn first wins", {200, 1000}, 3},
        {"beyond the vertex under the mark", {210, 1010}, 3},
        // 70 units from the lone start but 500 from either line in world
        // terms; on the screen the lines are 100 pixels away and the start 140.
        {"nearer in pixels than in world units; a tie goes to the earlier line", {30, 500}, 1},
        {"far outside the ranges: the start of the bottom line", {-1000, -1000}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = chart::nearestItem(list, view, c.world);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, c.item);
    }
}

TEST(NearestItem, MarksAndPenlessContinuationsCountAsPoints) {
    DisplayList list;
    list.drawTo(10, 100);  // no line before it: only a point
    list.mark(8, 150, 500);
    list.drawTo(190, 900);  // a segment from (10, 100)
    EXPECT_EQ(chart::nearestItem(list, view, QPointF(150, 520)), 1u);
    EXPECT_EQ(chart::nearestItem(list, view, QPointF(100, 500)), 2u);  // on the segment, past the mark
    EXPECT_EQ(chart::nearestItem(list, view, QPointF(0, 0)), 0u);
}

TEST(NearestItem, ItemsWithoutFiniteCoordinatesAreNeverFound) {
    DisplayList list;
    list.moveTo(NAN, 5);
    EXPECT_FALSE(chart::nearestItem(list, view, QPointF(0, 0)).has_value());
    list.mark(1, 150, INFINITY);
    list.moveTo(20, 20);
    EXPECT_EQ(chart::nearestItem(list, view, QPointF(150, 1e9)), 2u);
}

TEST(NearestItem, SegmentDistanceIsToTheClosestPointOfTheSegment) {
    struct Case {
        QPointF p, a, b;
        double distance;
    };
    const Case cases[] = {
        {{5, 3}, {0, 0}, {10, 0}, 3},              // beside the middle
        {{-3, 4}, {0, 0}, {10, 0}, 5},             // before the start
        {{13, -4}, {0, 0}, {10, 0}, 5},            // past the end
        {{3, 4}, {2, 2}, {2, 2}, std::sqrt(5.0)},  // a segment of no length
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(chart::segmentDistance(c.p, c.a, c.b), c.distance);
}

}  // namespace
