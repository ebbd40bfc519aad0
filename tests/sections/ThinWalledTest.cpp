/*
 * Checks the thin-walled midline model against closed forms for an I-section, a channel and an
 * angle, and against the source's tabulated channels. It also checks that closed or disconnected
 * outlines are refused with ImportError. A MidlineSection is a set of points joined by walls, each
 * given as two point indices and a thickness. sectorialProperties turns it into the centroid,
 * inertias, shear-centre offset from the centroid and warping constant.
 */
#include "sections/ThinWalled.h"

#include "SourceData.h"
#include "sections/BuiltUp.h"
#include "sections/Families.h"
#include "sections/ImportError.h"

#include <gtest/gtest.h>

#include <cmath>

using sections::MidlineSection;
using sections::sectorialProperties;

TEST(ThinWalled, DoublySymmetricISectionMatchesClosedForm) {
    const double bf = 200, tf = 12, tw = 8, h = 400;
    MidlineSection m;
    // Points 0 and 1 are the web ends, 2 and 3 the top flange tips, and 4 and 5 the bottom ones.
    // Each flange is two walls running out from a web end.
    m.points = {{0, -h / 2}, {0, h / 2}, {-bf / 2, h / 2}, {bf / 2, h / 2}, {-bf / 2, -h / 2}, {bf / 2, -h / 2}};
    m.walls = {{0, 1, tw}, {1, 2, tf}, {1, 3, tf}, {0, 4, tf}, {0, 5, tf}};
    const sections::SectorialProperties p = sectorialProperties(m);
    EXPECT_NEAR(p.shearX, 0, 1e-9);
    EXPECT_NEAR(p.shearY, 0, 1e-9);
    // Both flanges are equal and h is the distance between their midlines, so the closed form Cw =
    // tf·bf³·h²/24 applies.
    EXPECT_NEAR(p.Cw / (tf * bf * bf * bf * h * h / 24), 1.0, 1e-12);
    EXPECT_NEAR(p.Ix, 2 * bf * tf * h * h / 4 + tw * h * h * h / 12, 1e-3);
}

TEST(ThinWalled, ChannelMatchesClosedForm) {
    const double d = 381, bf = 94.5, tf = 16.5, tw = 18.2;
    const double h = d - tf, b = bf - tw / 2;
    const sections::SectorialProperties p = sectorialProperties(sections::channelMidline(d, bf, tf, tw));
    // The web midline is at x = 0, so the shear centre is at x = -e, and its offset from the
    // centroid is -e - cx.
    const double e = 3 * b * b * tf / (6 * b * tf + h * tw);  // shear centre behind the web's midline
    const double cw = tf * b * b * b * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
    EXPECT_NEAR(p.shearX, -e - p.cx, 1e-9);
    EXPECT_NEAR(p.shearY, 0, 1e-9);
    EXPECT_NEAR(p.Cw / cw, 1.0, 1e-12);
}

TEST(ThinWalled, AngleWarpsNotAndTurnsAboutItsHeel) {
    MidlineSection m;
    m.points = {{0, 0}, {0, 150}, {100, 0}};
    m.walls = {{0, 1, 10}, {0, 2, 10}};
    const sections::SectorialProperties p = sectorialProperties(m);
    EXPECT_NEAR(p.Cw, 0, 1e-3);
    // The shear centre is at the heel (0,0), where both legs meet, so cx plus the offset vanishes.
    // With every wall through that point, Cw is near zero.
    EXPECT_NEAR(p.cx + p.shearX, 0, 1e-9);
    EXPECT_NEAR(p.cy + p.shearY, 0, 1e-9);
}

TEST(ThinWalled, ClosedOrBrokenOutlinesAreRefused) {
    MidlineSection loop;
    loop.points = {{0, 0}, {1, 0}, {0, 1}};
    // Three walls returning to point 0 close a loop. The next outline repeats one wall and leaves
    // point 2 unconnected.
    loop.walls = {{0, 1, 1}, {1, 2, 1}, {2, 0, 1}};
    EXPECT_THROW(sectorialProperties(loop), sections::ImportError);
    MidlineSection apart;
    apart.points = {{0, 0}, {1, 0}, {5, 5}};
    apart.walls = {{0, 1, 1}, {0, 1, 1}};
    EXPECT_THROW(sectorialProperties(apart), sections::ImportError);
}

// The midline model reproduces the source's channels: Cw and the shear
// centre eo (from the web's outer face), within a few per cent (the source
// rounds to three digits and the lightest channels differ most).
TEST(ThinWalled, SourceChannelsAgreeWithTheirMidlines) {
    for (const char* family : {"C", "MC"})
        for (const sections::Section& c : sections::readChannels(sectionstest::source(), family)) {
            const sections::SectorialProperties p = sectorialProperties(sections::channelMidline(c.d, c.b, c.t, c.w));
            EXPECT_NEAR(p.Cw / c.Cw, 1.0, 0.04) << c.designation.toStdString();
            // cx + shearX is the shear centre's x from the web midline. Negated it becomes a
            // distance behind the web, and subtracting half the web thickness measures it from the
            // outer face.
            const double eo = -(p.cx + p.shearX) - c.w / 2;
            EXPECT_NEAR(eo, c.eo, 0.05 * c.eo + 0.3) << c.designation.toStdString();
        }
}
