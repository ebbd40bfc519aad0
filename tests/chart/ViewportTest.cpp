/*
 * Tests the mapping between world coordinates and pixels. plotArea takes the rims off the chart
 * size, and a Viewport maps its Range linearly onto that rectangle, with the ordinate growing
 * upward while pixel y grows downward, in both directions.
 */
#include "platform/chart/Viewport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using chart::Range;
using chart::Rims;
using chart::Viewport;

// A 520 x 343 chart with rims 46, 32, 30, 40 has its plot area from x 46 to
// 488 and from y 30 to 303.
const QRectF graphPlot = chart::plotArea(QSize(520, 343), Rims{});

TEST(Viewport, PlotAreaLiesInsideTheRims) {
    EXPECT_EQ(graphPlot, QRectF(46, 30, 442, 273));
    // Rims are given as left, right, top, bottom: 100 - 10 - 5 = 85 wide and 80 - 20 - 15 = 45
    // high.
    EXPECT_EQ(chart::plotArea(QSize(100, 80), Rims{10, 5, 20, 15}), QRectF(10, 20, 85, 45));
}

TEST(Viewport, WorldPointsMapToPixelsAndBack) {
    const Viewport view(Range{0, 0, 1000, 500}, graphPlot);
    struct Case {
        QPointF world;
        QPointF pixel;
    };
    // The centre traced: x 500 is half of 0 to 1000, so 46 + 0.5 * 442 = 267; y 250 is half of 0
    // to 500, so 303 - 0.5 * 273 = 166.5. Outside, x -100 gives 46 - 0.1 * 442 = 1.8.
    const Case cases[] = {
        {{0, 0}, {46, 303}},                                      // lower limits: bottom-left corner
        {{1000, 500}, {488, 30}},                                 // upper limits: top-right corner
        {{500, 250}, {267, 166.5}},                               // centre
        {{1000, 0}, {488, 303}},    {{-100, 600}, {1.8, -24.6}},  // outside the ranges: outside the plot area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x() << ", " << c.world.y());
        const QPointF pixel = view.toPixel(c.world);
        EXPECT_NEAR(pixel.x(), c.pixel.x(), 1e-9);
        EXPECT_NEAR(pixel.y(), c.pixel.y(), 1e-9);
        const QPointF world = view.toWorld(c.pixel);
        EXPECT_NEAR(world.x(), c.world.x(), 1e-9);
        EXPECT_NEAR(world.y(), c.world.y(), 1e-9);
    }
}

TEST(Viewport, NegativeAndOffsetRangesRoundTrip) {
    const Viewport view(Range{-2.5e6, 1234.5, 7.5e6, 1240.25}, graphPlot);
    for (QPointF pixel : {QPointF(46, 303), QPointF(100.5, 77.25), QPointF(488, 30), QPointF(-40, 400)}) {
        const QPointF back = view.toPixel(view.toWorld(pixel));
        EXPECT_NEAR(back.x(), pixel.x(), 1e-6);
        EXPECT_NEAR(back.y(), pixel.y(), 1e-6);
    }
}

// A range of no width, a plot of no width and negative height, and a range far below double
// resolution must all still give finite numbers both ways.
TEST(Viewport, RangesOfNoWidthAndEmptyPlotsStayFinite) {
    const Viewport flat(Range{5, 5, 5, 5}, graphPlot);
    const Viewport tiny(Range{0, 0, 10, 10}, QRectF(46, 30, 0, -2));
    const Viewport denormal(Range{0, 0, 1e-320, 1e300}, graphPlot);
    for (const Viewport* view : {&flat, &tiny, &denormal}) {
        const QPointF pixel = view->toPixel(QPointF(7, 3));
        const QPointF world = view->toWorld(QPointF(100, 100));
        EXPECT_TRUE(std::isfinite(pixel.x()) && std::isfinite(pixel.y()));
        EXPECT_TRUE(std::isfinite(world.x()) && std::isfinite(world.y()));
    }
    EXPECT_EQ(flat.toPixel(QPointF(5, 5)), QPointF(46, 303));  // the limit itself still sits on the corner
    EXPECT_EQ(flat.range(), (Range{5, 5, 5, 5}));              // and the range is kept as given
}

}  // namespace
