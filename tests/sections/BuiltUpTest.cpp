#include "sections/BuiltUp.h"

#include "SourceData.h"
#include "sections/Families.h"
#include "sections/ThinWalled.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using sectionstest::source;

// Every double angle the source tabulates at its 3/8 in (9.525 mm) gap,
// derived from its single angle, against the source's own row; the source
// rounds to three digits, which on the smallest angles alone reaches 1.7 %.
TEST(BuiltUp, DoubleAnglesMatchTheSourceAtItsGap) {
    std::map<QString, sections::Section> singles;
    for (const sections::Section& s : sections::readAngles(source())) singles[s.sourceLabel] = s;
    int compared = 0;
    for (const sections::SourceDoubleAngle& row : sections::readSourceDoubleAngles(source())) {
        if (std::fabs(row.gap - 9.525) > 1e-9) continue;
        ASSERT_TRUE(singles.count(row.singleLabel)) << row.singleLabel.toStdString();
        const sections::Section derived = sections::doubleAngle(singles[row.singleLabel], row.pair, row.gap);
        const sections::Section& tab = row.section;
        const std::string name = tab.sourceLabel.toStdString();
        const std::pair<double, double> values[] = {
            {derived.area, tab.area}, {derived.Ix, tab.Ix}, {derived.Sx, tab.Sx}, {derived.Zx, tab.Zx},
            {derived.rx, tab.rx},     {derived.Iy, tab.Iy}, {derived.Sy, tab.Sy}, {derived.Zy, tab.Zy},
            {derived.ry, tab.ry},     {derived.y, tab.y},   {derived.d, tab.d},   {derived.b, tab.b}};
        for (std::size_t i = 0; i < std::size(values); ++i)
            EXPECT_NEAR(values[i].first / values[i].second, 1.0, 0.02) << name << " value " << i;
        const double ro = std::sqrt(derived.yo * derived.yo + derived.rx * derived.rx + derived.ry * derived.ry);
        EXPECT_NEAR(ro / tab.sourceRo, 1.0, 0.01) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 51 + 76 + 76);
}

TEST(BuiltUp, DoubleAngleNamesAndTorsion) {
    const sections::Section& single = sectionstest::find(sections::readAngles(source()), "L203x152X25.4");
    const sections::Section ls = sections::doubleAngle(single, sections::AnglePair::ShortLegsBackToBack, 12);
    EXPECT_EQ(ls.designation, "2L203x152X25.4");
    EXPECT_EQ(ls.imperial, "2L8x6X1");
    EXPECT_EQ(ls.d, 152.0);  // the short legs stand back to back
    EXPECT_EQ(ls.J, 2 * single.J);
    EXPECT_DOUBLE_EQ(ls.yo, single.x - single.t / 2);
    EXPECT_DOUBLE_EQ(ls.Zy, 2 * single.area * (single.y + 6));
    EXPECT_DOUBLE_EQ(ls.Sy, ls.Iy / (203 + 6));
    EXPECT_EQ(ls.xo, 0.0);
}

// The pair's midline warping in closed form: the outstanding legs lie on a
// line through the shear centre, the back legs at e = (g + t)/2 warp by
// +-e s, and the fit to the axis removes (e^2 t L^2)^2 / Iy.
TEST(BuiltUp, DoubleAngleWarpingMatchesClosedForm) {
    const double back = 150, out = 90, t = 12, gap = 10;
    const double e = (gap + t) / 2, length = back - t / 2, tip = gap / 2 + out;
    const double iy = 2 * t * length * e * e + 2 * t * (tip * tip * tip - e * e * e) / 3;
    const double expected =
        2 * e * e * t * length * length * length / 3 - std::pow(e * e * t * length * length, 2) / iy;
    const double cw = sections::sectorialProperties(sections::doubleAngleMidline(back, out, t, gap)).Cw;
    EXPECT_NEAR(cw / expected, 1.0, 1e-9);
}

// For channel pairs the thin-walled result is the warping parallel-axis rule:
// 2 (Cw + Ix a^2), a the distance from the pair's centre to each channel's
// own shear centre.
TEST(BuiltUp, ChannelPairWarpingFollowsTheParallelAxisRule) {
    for (const char* family : {"C", "MC"})
        for (const sections::Section& c : sections::readChannels(source(), family)) {
            const std::string name = c.designation.toStdString();
            const double g = 10;
            const sections::Section bb = sections::channelsBackToBack(c, g);
            const double aBack = g / 2 - c.eo;
            EXPECT_NEAR(bb.Cw / (2 * (c.Cw + c.Ix * aBack * aBack)), 1.0, 0.03) << name;
            QString pairName = "2" + c.designation;
            pairName[pairName.indexOf('X')] = 'x';
            EXPECT_EQ(bb.designation, pairName);
            EXPECT_DOUBLE_EQ(bb.Zy, 2 * c.area * (c.x + g / 2));
            const std::optional<sections::Section> tt = sections::channelsToeToToe(c);
            if (c.d - 2 * c.b <= 0) {
                EXPECT_FALSE(tt.has_value()) << name;
                continue;
            }
            ASSERT_TRUE(tt.has_value()) << name;
            const double aToe = c.d / 2 + c.eo;
            EXPECT_NEAR(tt->Cw / (2 * (c.Cw + c.Ix * aToe * aToe)), 1.0, 0.03) << name;
            EXPECT_DOUBLE_EQ(tt->Sy, tt->Iy / (c.d / 2));
            EXPECT_DOUBLE_EQ(tt->Zy, 2 * c.area * (c.d / 2 - c.x));
            EXPECT_EQ(tt->J, 2 * c.J);
        }
}
