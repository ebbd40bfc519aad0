/*
 * Checks the glyph images pixel by pixel. Each check gathers the fully opaque pixels of one colour
 * into a set of (x, y) and compares it with a hand-listed set. It also counts every pixel that is
 * not fully transparent, so any extra or blended pixel makes the test fail even when the set
 * matches. The paired images are 20 x 10: the enabled glyph fills columns 0 to 9 and the grey copy
 * fills columns 10 to 19. Further tests check that a disabled button draws the grey half, and can
 * write enlarged grabs of both controls for inspection by eye.
 */
#include "controls/Glyphs.h"

#include "controls/LScroll.h"
#include "controls/RScroll.h"
#include "controls/SpeedButton.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of `colour` in the image's columns [x0, x0 + width), relative to x0.
Pixels pixelsOf(const QImage& image, QRgb colour, int x0 = 0, int width = -1) {
    // With the default width the scan covers the whole image; this is only right with the default
    // x0 of 0.
    if (width < 0) width = image.width();
    Pixels out;
    // A pixel counts only at full alpha, and colours are compared on RGB with alpha masked off.
    // Coordinates are relative to x0, so the grey half of a pair (x0 = 10) is compared with the
    // same set as the enabled half.
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x0 + width; ++x)
            if (qAlpha(image.pixel(x, y)) == 255 && (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                out.insert({x - x0, y});
    return out;
}

// Any alpha above 0 counts here, including half-transparent pixels, so anti-aliasing that pixelsOf
// would ignore still shows up as a mismatch.
int drawnCount(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) != 0;
    return n;
}

const QRgb black = qRgb(0, 0, 0);
const QRgb grey = qRgb(128, 128, 128);
const QRgb red = qRgb(255, 0, 0);

// The tick is a seven-pixel stroke, down from (1, 4) to (3, 6) and then up to (7, 2), plus the
// same stroke one row lower, making it two pixels thick: 14 pixels.
const Pixels tick = {{1, 4}, {2, 5}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2},
                     {1, 5}, {2, 6}, {3, 7}, {4, 6}, {5, 5}, {6, 4}, {7, 3}};
// The cross is two diagonals crossing at (3, 4), each copied one pixel to the right. That gives 9
// pixels per copy, 18 in all.
const Pixels cross = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {1, 6}, {2, 5}, {4, 3}, {5, 2},
                      {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {2, 6}, {3, 5}, {5, 3}, {6, 2}};

TEST(Glyphs, AcceptAndCancelPairsHoldTheEnabledAndTheGreyImage) {
    const QImage accept = controls::glyphs::acceptPair();
    ASSERT_EQ(accept.size(), QSize(20, 10));
    EXPECT_EQ(pixelsOf(accept, black, 0, 10), tick);
    EXPECT_EQ(pixelsOf(accept, grey, 10, 10), tick);
    // The total of drawn pixels must be exactly two ticks, so neither half holds anything besides
    // its tick.
    EXPECT_EQ(drawnCount(accept), 2 * int(tick.size()));

    const QImage cancel = controls::glyphs::cancelPair();
    ASSERT_EQ(cancel.size(), QSize(20, 10));
    EXPECT_EQ(pixelsOf(cancel, red, 0, 10), cross);
    EXPECT_EQ(pixelsOf(cancel, grey, 10, 10), cross);
    EXPECT_EQ(drawnCount(cancel), 2 * int(cross.size()));
}

TEST(Glyphs, StripGlyphsAreExactTrianglesAndBars) {
    struct Case {
        const char* name;
        QImage image;
        Pixels pixels;
    };
    // Minimum is a bar at x = 1 followed by a triangle pointing left, with its tip at (3, 3).
    // Maximum mirrors it: a triangle pointing right, tipped at (3, 3), then a bar at x = 5.
    // Decrement and increment are the bare triangles, with tips at x = 2 and x = 4.
    const Case cases[] = {
        {"minimum",
         controls::glyphs::minimum(),
         {{1, 1},
          {1, 2},
          {1, 3},
          {1, 4},
          {1, 5},
          {5, 1},
          {4, 2},
          {5, 2},
          {3, 3},
          {4, 3},
          {5, 3},
          {4, 4},
          {5, 4},
          {5, 5}}},
        {"decrement",
         controls::glyphs::decrement(),
         {{4, 1}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}, {3, 4}, {4, 4}, {4, 5}}},
        {"increment",
         controls::glyphs::increment(),
         {{2, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {2, 5}}},
        {"maximum",
         controls::glyphs::maximum(),
         {{1, 1},
          {1, 2},
          {2, 2},
          {1, 3},
          {2, 3},
          {3, 3},
          {1, 4},
          {2, 4},
          {1, 5},
          {5, 1},
          {5, 2},
          {5, 3},
          {5, 4},
          {5, 5}}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.image.size(), QSize(7, 7)) << c.name;
        EXPECT_EQ(pixelsOf(c.image, black), c.pixels) << c.name;
        EXPECT_EQ(drawnCount(c.image), int(c.pixels.size())) << c.name;
    }
}

TEST(Glyphs, ButtonsShowTheGreyImageWhileDisabled) {
    TLimitScroll control;
    // The layout test shows that a newly built control has its Accept button disabled, so the grab
    // below should show the grey image.
    auto* accept = control.findChild<controls::SpeedButton*>(QStringLiteral("AcceptButton"));
    ASSERT_NE(accept, nullptr);
    // glyph(true) and glyph(false) return the two halves of the pair, each as a separate 10 x 10
    // image.
    EXPECT_EQ(pixelsOf(accept->glyph(true), black), tick);
    EXPECT_EQ(pixelsOf(accept->glyph(false), grey), tick);
    // The grab shows the grey tick, centred in the 13 x 13 button.
    const QImage drawn = accept->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    Pixels greyTick;
    // (13 - 10) / 2 is 1.5, and the tick is expected 1 pixel in from the top-left corner of the
    // button.
    for (auto [x, y] : tick) greyTick.insert({x + 1, y + 1});
    // Only the tick's own pixels are checked, so the button's background and frame around it may
    // be anything.
    for (auto p : greyTick) EXPECT_EQ(drawn.pixel(p.first, p.second) & 0xffffff, grey & 0xffffff);
}

// Saves a grab four times enlarged, pixel for pixel, so single pixels can be seen.
bool saveEnlarged(QWidget& control, const QByteArray& folder, const char* name) {
    const QImage image = control.grab().toImage();
    // Nearest-neighbour scaling turns each pixel into a plain 4 x 4 block with no blending, so
    // single pixels stay readable.
    return image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QDir(QString::fromLocal8Bit(folder)).filePath(QLatin1String(name)));
}

// Writes what both controls look like, for a look by eye, when CONTROLS_GRAB_DIR names a folder.
TEST(Glyphs, GrabForInspection) {
    const QByteArray folder = qgetenv("CONTROLS_GRAB_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "set CONTROLS_GRAB_DIR to write the pictures";
    TLimitScroll limit;
    limit.SetParams(0, 12000, 6000, 100);
    limit.SetTitle("Load");
    limit.SetDimension("kN");
    limit.SetEnabled(true);
    limit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&limit));
    EXPECT_TRUE(saveEnlarged(limit, folder, "lscroll.png"));
    TRangeScroll range;
    range.SetParams(0, 12000, 3000, 9000, 200);
    range.SetTitle("mm");
    range.SetEnabled(true);
    range.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&range));
    EXPECT_TRUE(saveEnlarged(range, folder, "rscroll.png"));
    // The same shown control is grabbed again after disabling, for comparison with the enabled
    // picture.
    range.SetEnabled(false);
    EXPECT_TRUE(saveEnlarged(range, folder, "rscroll-disabled.png"));
}

}  // namespace
