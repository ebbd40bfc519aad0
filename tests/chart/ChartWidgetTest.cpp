/*
 * Tests ChartWidget. The widget keeps a list of items added by moveTo, drawTo and markAt under the
 * current class default, and maps pixels to world coordinates through its ranges and rims. It also
 * finds the item nearest a point and turns mouse input into zooms or pixel signals. Tests that
 * need geometry, mouse events or painting use a shown and exposed widget; the others build one
 * that is never shown.
 */
#include "platform/chart/ChartWidget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

namespace {

using chart::ChartWidget;

// A shown 520 x 343 chart with the rims 46, 32, 30, 40 (plot area x 46 to
// 488, y 30 to 303) over 0 to 1000 by 0 to 500.
struct ShownChart {
    // The plot area is 488 − 46 = 442 pixels wide and 303 − 30 = 273 tall. A pixel x maps to (x −
    // 46) × 1000 / 442 and a pixel y to (303 − y) × 500 / 273, since screen y grows downward.
    ChartWidget chart;
    ShownChart() {
        chart.resize(520, 343);
        chart.setRange(0, 0, 1000, 500);
        chart.show();
        // Mapping, grabbing and mouse events need the window exposed. A failure here is recorded,
        // but the fixture carries on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }
    QPointF world(QPoint pixel) const { return chart.mouseToWorld(QPointF(pixel)); }
    void expectRange(double loX, double loY, double hiX, double hiY) const {
        EXPECT_NEAR(chart.RangeLoX(), loX, 1e-9);
        EXPECT_NEAR(chart.RangeLoY(), loY, 1e-9);
        EXPECT_NEAR(chart.RangeHiX(), hiX, 1e-9);
        EXPECT_NEAR(chart.RangeHiY(), hiY, 1e-9);
    }
    QImage image() { return chart.grab().toImage(); }
};

TEST(ChartWidget, StartsEmptyWithTheDefaultRimsAndRanges) {
    ChartWidget chart;
    EXPECT_TRUE(chart.items().empty());
    EXPECT_EQ(chart.range(), (chart::Range{0, 0, 10, 10}));
    EXPECT_EQ(chart.LRim(), 46);
    EXPECT_EQ(chart.RRim(), 32);
    EXPECT_EQ(chart.TRim(), 30);
    EXPECT_EQ(chart.BRim(), 40);
    EXPECT_EQ(chart.ClassDefault(), 0);
    EXPECT_EQ(chart.MouseAction(), chart::maNone);
    EXPECT_EQ(chart.IdOrdinate(), "");
}

// Each item keeps the class default in force when it was added, so raising the default later
// leaves the earlier items at 4. setRange stores its values without ordering or checking them.
TEST(ChartWidget, ItemsTakeClassDefaultAndRangesAreKeptAsSet) {
    ChartWidget chart;
    chart.SetClassDefault(4);
    chart.moveTo(0, 1);
    chart.drawTo(2, 3);
    chart.SetClassDefault(chart.ClassDefault() + 1);
    chart.markAt(11, 2, 3);
    ASSERT_EQ(chart.items().size(), 3u);
    EXPECT_EQ(chart.items()[1].itemClass, 4);
    EXPECT_EQ(chart.items()[2].itemClass, 5);
    EXPECT_EQ(chart.items()[2].markKind, 11);
    chart.removeLastItem();
    EXPECT_EQ(chart.items().size(), 2u);
    chart.clearItems();
    EXPECT_TRUE(chart.items().empty());

    chart.setRange(0.1, -3.3, 1e-7, 7e12);  // reversed and lopsided ranges stay as given
    EXPECT_EQ(chart.range(), (chart::Range{0.1, -3.3, 1e-7, 7e12}));
}

// The pixel (0, 343) lies outside the plot area and maps to −46 × 1000 / 442 and −40 × 500 / 273.
// So the conversion extrapolates rather than clamping, and each world point must map back to its
// pixel.
TEST(ChartWidget, MousePositionsConvertToWorldAndBack) {
    ShownChart h;
    struct Case {
        QPoint pixel;
        QPointF world;
    };
    const Case cases[] = {{{46, 303}, {0, 0}},
                          {{488, 30}, {1000, 500}},
                          {{267, 303}, {500, 0}},
                          {{0, 343}, {-46000.0 / 442, -20000.0 / 273}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel.x() << ", " << c.pixel.y());
        const QPointF world = h.world(c.pixel);
        EXPECT_NEAR(world.x(), c.world.x(), 1e-9);
        EXPECT_NEAR(world.y(), c.world.y(), 1e-9);
        const QPointF back = h.chart.worldToPixel(world);
        EXPECT_NEAR(back.x(), c.pixel.x(), 1e-9);
        EXPECT_NEAR(back.y(), c.pixel.y(), 1e-9);
    }
    // With rims of 10 the plot area runs from x 10 to 510 and y 10 to 333, so those edges map to
    // the range ends.
    h.chart.setRims(10, 10, 10, 10);
    EXPECT_NEAR(h.world({10, 333}).x(), 0, 1e-9);
    EXPECT_NEAR(h.world({510, 10}).y(), 500, 1e-9);
}

// nearestItem gives an index into items(), or nothing for an empty list. Each curve is one moveTo
// item and 25 drawTo items, so the class 1 curve holds indices 26 to 51. The point at x 333 lies
// under the segment ending at x 360, its ninth drawTo, which is index 35.
TEST(ChartWidget, NearestItemGivesTheItemUnderTheMouse) {
    ShownChart h;
    EXPECT_FALSE(h.chart.nearestItem(h.world({200, 200})).has_value());
    for (int c = 0; c < 3; ++c) {  // three horizontal curves at 100, 200 and 300
        h.chart.SetClassDefault(c);
        h.chart.moveTo(0, 100 * (c + 1));
        for (int j = 1; j <= 25; ++j) h.chart.drawTo(40 * j, 100 * (c + 1));
    }
    const auto below = h.chart.nearestItem(h.world(h.chart.worldToPixel({333, 190}).toPoint()));
    ASSERT_TRUE(below.has_value());
    EXPECT_EQ(h.chart.items()[*below].itemClass, 1);
    EXPECT_EQ(*below, 26u + 9u);  // the continuation to (360, 200)
}

// Zoom actions by mouse: the ranges become the window between the corners,
// held to the plot area, before the owner hears of the release.
TEST(ChartWidget, ZoomDragSetsTheRangesToTheDraggedWindow) {
    // Pixel (100, 100) maps to world 54 × perPixelX by 203 × perPixelY, and (300, 200) maps to 254
    // by 103. The drag direction does not matter. A release past the plot area is held to its
    // edge, so x 488 gives 1000 and y 303 gives 0. A one-pixel move leaves the ranges alone.
    struct Case {
        const char* what;
        QPoint press, release;
        double loX, loY, hiX, hiY;
    };
    const double perPixelX = 1000.0 / 442, perPixelY = 500.0 / 273;
    const Case cases[] = {
        {"down and right", {100, 100}, {300, 200}, 54 * perPixelX, 103 * perPixelY, 254 * perPixelX, 203 * perPixelY},
        {"up and left", {300, 200}, {100, 100}, 54 * perPixelX, 103 * perPixelY, 254 * perPixelX, 203 * perPixelY},
        {"past the plot area", {100, 100}, {600, 400}, 54 * perPixelX, 0, 1000, 203 * perPixelY},
        {"a click", {100, 100}, {101, 100}, 0, 0, 1000, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownChart h;
        h.chart.SetMouseAction(chart::maZoomDrag);
        chart::Range atRelease;
        // The slot copies the ranges while mouseReleased is being emitted, which shows the zoom is
        // applied before the signal reaches the owner.
        QObject::connect(&h.chart, &ChartWidget::mouseReleased, [&] { atRelease = h.chart.range(); });
        QSignalSpy released(&h.chart, &ChartWidget::mouseReleased);
        QTest::mousePress(&h.chart, Qt::LeftButton, {}, c.press);
        QTest::mouseMove(&h.chart, (c.press + c.release) / 2);
        h.expectRange(0, 0, 1000, 500);  // nothing changes while dragging
        QTest::mouseMove(&h.chart, c.release);
        QTest::mouseRelease(&h.chart, Qt::LeftButton, {}, c.release);
        h.expectRange(c.loX, c.loY, c.hiX, c.hiY);
        EXPECT_EQ(atRelease, h.chart.range());
        ASSERT_EQ(released.count(), 1);
        EXPECT_EQ(released[0][0].toInt(), c.release.x());
        EXPECT_EQ(released[0][1].toInt(), c.release.y());
        EXPECT_EQ(h.chart.MouseAction(), chart::maZoomDrag);  // the owner ends the action
    }
}

// True if any pixel from fromX to toX inclusive on row y has lightness below 64. The tests use it
// to spot the zoom frame.
bool darkPixelsInRow(const QImage& image, int y, int fromX, int toX) {
    for (int x = fromX; x <= toX; ++x)
        if (image.pixelColor(x, y).lightness() < 64) return true;
    return false;
}

// maZoomWindPos takes one corner per release. Between the first and second release a frame follows
// the mouse, and the second release zooms to the two corners.
TEST(ChartWidget, ZoomWindowTakesItsCornersFromTwoReleases) {
    ShownChart h;
    h.chart.SetMouseAction(chart::maZoomWindPos);
    const QPointF a = h.world({100, 250});
    const QPointF b = h.world({400, 50});
    // Choosing the action again discards this corner, so the window below is built from (100, 250)
    // and (400, 50) only.
    QTest::mouseClick(&h.chart, Qt::LeftButton, {}, {50, 60});
    h.chart.SetMouseAction(chart::maZoomWindPos);  // choosing the action again starts afresh
    QTest::mouseClick(&h.chart, Qt::LeftButton, {}, {100, 250});
    h.expectRange(0, 0, 1000, 500);
    QTest::mouseMove(&h.chart, {300, 100});
    EXPECT_TRUE(darkPixelsInRow(h.image(), 100, 120, 280));  // the frame follows the mouse
    QTest::mouseClick(&h.chart, Qt::LeftButton, {}, {400, 50});
    h.expectRange(a.x(), a.y(), b.x(), b.y());
    EXPECT_FALSE(darkPixelsInRow(h.image(), 100, 120, 280));  // and is gone with the zoom
    // A third release starts the next window.
    QTest::mouseClick(&h.chart, Qt::LeftButton, {}, {100, 100});
    h.expectRange(a.x(), a.y(), b.x(), b.y());
}

// With no mouse action, the widget emits mouseMoved, mousePressed and mouseReleased with pixel
// coordinates. It never changes its ranges, even across a drag.
TEST(ChartWidget, WithoutAZoomActionTheMouseOnlyReportsPixels) {
    ShownChart h;
    QSignalSpy moved(&h.chart, &ChartWidget::mouseMoved);
    QSignalSpy pressed(&h.chart, &ChartWidget::mousePressed);
    QSignalSpy released(&h.chart, &ChartWidget::mouseReleased);
    QTest::mouseMove(&h.chart, {120, 130});  // no button down: hovering is reported
    QTest::mousePress(&h.chart, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(&h.chart, {300, 200});
    QTest::mouseRelease(&h.chart, Qt::LeftButton, {}, {300, 200});
    h.expectRange(0, 0, 1000, 500);
    ASSERT_GE(moved.count(), 2);
    EXPECT_EQ(moved[0][0].toInt(), 120);
    EXPECT_EQ(moved[0][1].toInt(), 130);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].toInt(), 100);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released[0][1].toInt(), 200);
}

// Painting: curves in their class colours, clipped to the plot area, marks at
// their points.
TEST(ChartWidget, PaintsItemsInTheirClassColoursInsideThePlotArea) {
    // Class 0 is a curve and class 1 a horizontal line running past both ends of the abscissa.
    // Class 2 is one green mark and class 3 blue marks on the class 0 curve. Class 1 draws black
    // until it is recoloured.
    ShownChart h;
    h.chart.SetIdAbscissa(QStringLiteral("L (mm)") + QString(15, ' '));
    h.chart.SetIdOrdinate("M (kN m)");
    h.chart.setPlotColour(QColor(171, 171, 171));
    h.chart.SetClassDefault(0);
    h.chart.moveTo(0, 400);
    for (int j = 1; j <= 25; ++j) h.chart.drawTo(40 * j, 400 - 0.5 * j * j);
    h.chart.SetClassDefault(1);
    h.chart.moveTo(-1000, 250);  // runs far beyond both ends of the abscissa
    h.chart.drawTo(2000, 250);
    h.chart.SetClassDefault(2);
    h.chart.markAt(8, 500, 100);
    h.chart.SetClassDefault(3);
    for (int j = 1; j <= 25; ++j) h.chart.markAt(11, 40 * j, 400 - 0.5 * j * j);
    h.chart.setClassColour(2, QColor(0, 128, 0));
    h.chart.setClassColour(3, Qt::blue);

    // The line lies at y 166.5: it covers the pixel row from 166 to 167.
    const QPointF linePixel = h.chart.worldToPixel({700, 250});
    ASSERT_EQ(linePixel.y(), 166.5);
    // The line sits at 303 − 250 × 273 / 500 = 166.5, so row 166 is checked at the line's own x.
    const QPoint onLine(static_cast<int>(linePixel.x()), 166);
    const QPoint inLeftRim(20, onLine.y());
    const QPoint onMark = h.chart.worldToPixel({500, 100}).toPoint();
    QImage before = h.image();
    EXPECT_EQ(before.pixelColor(onLine), QColor(Qt::black));
    EXPECT_EQ(before.pixelColor(onMark), QColor(0, 128, 0));
    EXPECT_NE(before.pixelColor(inLeftRim), QColor(Qt::black));  // clipped at the plot area
    // World (900, 50) lies well below the class 0 curve, which is near y 147 there, so it shows
    // the plot colour set above.
    EXPECT_EQ(before.pixelColor(h.chart.worldToPixel({900, 50}).toPoint()), QColor(171, 171, 171));

    // Recolouring class 1 repaints the line already in the list, while the class 2 mark keeps its
    // colour.
    h.chart.setClassColour(1, QColor(255, 0, 0));
    QImage after = h.image();
    EXPECT_EQ(after.pixelColor(onLine), QColor(255, 0, 0));
    EXPECT_EQ(after.pixelColor(onMark), QColor(0, 128, 0));
    // Setting CHART_TEST_PNG saves the repainted image to that path for inspection.
    if (const char* png = std::getenv("CHART_TEST_PNG")) after.save(QString::fromLocal8Bit(png));
}

}  // namespace
