#include "sections/Families.h"

#include "SourceData.h"
#include "sections/Designation.h"
#include "sections/ThinWalled.h"

#include <gtest/gtest.h>

#include <cmath>

using sectionstest::find;
using sectionstest::source;

TEST(Designation, FollowsTheNameSearchLetterCase) {
    const std::pair<const char*, bool> labels[] = {{"W310X97", false},        {"HSS304.8X304.8X12.7", false},
                                                   {"C380X74", true},         {"Pipe50XXS", true},
                                                   {"2L102X102X12.7", false}, {"2MC460X86", false}};
    const char* expected[] = {"W310x97", "HSS304.8x304.8X12.7", "C380X74", "PIPE50XXS", "2L102x102X12.7", "2MC460x86"};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        EXPECT_EQ(sections::searchableName(labels[i].first, labels[i].second), expected[i]);
}

TEST(Families, WideFlangeSpotValues) {
    const sections::Section& w = find(sections::readIShapes(source(), "W"), "W310x97");
    EXPECT_EQ(w.imperial, "W12x65");
    EXPECT_EQ(w.area, 12300.0);
    EXPECT_EQ(w.Zx, 1.59e6);
    EXPECT_EQ(w.Ix, 222e6);
    EXPECT_EQ(w.Cw, 1550e9);
    EXPECT_EQ(w.J, 907e3);
    EXPECT_DOUBLE_EQ(w.bt, 305 / (2 * 15.4));
    EXPECT_DOUBLE_EQ(w.hw, (307 - 2 * 15.4) / 9.91);
    EXPECT_EQ(w.ry, 76.7);
}

TEST(Families, RatiosAndShearCentresPerFamily) {
    const sections::Section& c = find(sections::readChannels(source(), "C"), "C380X74");
    EXPECT_DOUBLE_EQ(c.bt, 94.5 / 16.5);
    EXPECT_DOUBLE_EQ(c.hw, (381 - 2 * 16.5) / 18.2);
    EXPECT_DOUBLE_EQ(c.xo, 20.3 + 14.8);
    EXPECT_EQ(c.yo, 0.0);

    const sections::Section& t = find(sections::readTees(source(), "WT"), "WT155x48.5");
    EXPECT_DOUBLE_EQ(t.hw, 154 / 9.91);
    EXPECT_DOUBLE_EQ(t.bt, 305 / (2 * 15.4));
    EXPECT_DOUBLE_EQ(t.yo, 25.0 - 15.4 / 2);

    const sections::Section& l = find(sections::readAngles(source()), "L203x152X25.4");
    EXPECT_EQ(l.d, 203.0);
    EXPECT_EQ(l.b, 152.0);
    EXPECT_DOUBLE_EQ(l.bt, 203 / 25.4);
    EXPECT_DOUBLE_EQ(l.hw, 152 / 25.4);
    // The leg-axis offset (x - t/2, y - t/2) turned through alpha, tan 0.542.
    const double alpha = std::atan(0.542);
    EXPECT_NEAR(l.xo, (41.9 - 12.7) * std::cos(alpha) + (67.3 - 12.7) * std::sin(alpha), 1e-12);
    EXPECT_NEAR(l.yo, -(41.9 - 12.7) * std::sin(alpha) + (67.3 - 12.7) * std::cos(alpha), 1e-12);
    EXPECT_DOUBLE_EQ(l.rxPrincipal, std::sqrt(41.0e6 / 8450));
    EXPECT_EQ(l.ryPrincipal, 32.5);
    // The principal radii keep the polar sum of the geometric ones.
    EXPECT_NEAR(l.rxPrincipal * l.rxPrincipal + l.ryPrincipal * l.ryPrincipal, l.rx * l.rx + l.ry * l.ry, 20);

    const sections::HollowSections hss = sections::readHollowSections(source());
    EXPECT_EQ(hss.square.size(), 126u);
    EXPECT_EQ(hss.rectangular.size(), 399u);
    EXPECT_EQ(hss.round.size(), 189u);
    const sections::Section& r = find(hss.rectangular, "HSS304.8x152.4X9.5");
    EXPECT_EQ(r.t, 8.86);
    EXPECT_DOUBLE_EQ(r.hw, (305 - 4 * 8.86) / 8.86);
    EXPECT_DOUBLE_EQ(r.bt, (152 - 4 * 8.86) / 8.86);
    const sections::Section& o = find(hss.round, "HSS219.1x8.2");
    EXPECT_DOUBLE_EQ(o.hw, 219 / 7.62);

    const sections::Section& p = find(sections::readPipes(source()), "PIPE50XXS");
    EXPECT_EQ(p.imperial, "PIPE2XXS");
    EXPECT_EQ(p.d, 60.3);
    EXPECT_EQ(p.t, 10.3);
    EXPECT_DOUBLE_EQ(p.bt, 60.3 / 10.3);
}

// ro^2 = xo^2 + yo^2 + rx^2 + ry^2 from the shear centre we compute must give
// the polar radius the source tabulates, for every family that has one.
TEST(Families, PolarRadiusFromShearCentreMatchesSource) {
    std::vector<sections::Section> all;
    for (const char* family : {"C", "MC"})
        for (const auto& s : sections::readChannels(source(), family)) all.push_back(s);
    for (const char* family : {"WT", "MT", "ST"})
        for (const auto& s : sections::readTees(source(), family)) all.push_back(s);
    for (const auto& s : sections::readAngles(source())) all.push_back(s);
    ASSERT_EQ(all.size(), 32u + 40 + 289 + 14 + 28 + 137);
    for (const sections::Section& s : all) {
        ASSERT_GT(s.sourceRo, 0) << s.designation.toStdString();
        const double ro = std::sqrt(s.xo * s.xo + s.yo * s.yo + s.rx * s.rx + s.ry * s.ry);
        EXPECT_NEAR(ro / s.sourceRo, 1.0, 0.01) << s.designation.toStdString();
    }
}

// Single angles: xo and yo lie in the principal axes (xo along the major
// one, that of rx'), so ro² = xo² + yo² + rx'² + ry'² gives the source's ro
// as well, and an equal-leg angle has its shear centre on its axis of
// symmetry: yo = 0.
TEST(Families, AngleShearCentreInPrincipalAxes) {
    int equalLegs = 0;
    for (const sections::Section& s : sections::readAngles(source())) {
        const double ro =
            std::sqrt(s.xo * s.xo + s.yo * s.yo + s.rxPrincipal * s.rxPrincipal + s.ryPrincipal * s.ryPrincipal);
        EXPECT_NEAR(ro / s.sourceRo, 1.0, 0.01) << s.designation.toStdString();
        EXPECT_GE(s.xo, 0) << s.designation.toStdString();
        EXPECT_GE(s.yo, 0) << s.designation.toStdString();
        if (s.d == s.b) {
            ++equalLegs;
            EXPECT_EQ(s.yo, 0.0) << s.designation.toStdString();
            EXPECT_DOUBLE_EQ(s.xo, (s.x - s.t / 2) * std::sqrt(2.0)) << s.designation.toStdString();
        }
    }
    EXPECT_GT(equalLegs, 40);
    const sections::Section& l = find(sections::readAngles(source()), "L102x102X9.5");
    EXPECT_NEAR(l.xo, 33.85, 0.005);
    EXPECT_EQ(l.yo, 0.0);
}

// The turn into the principal axes against the midline model of the angle,
// whose principal axes come from its own product of inertia: the shear
// centre (the heel of the midlines) projected on the major and minor axes.
TEST(Families, PrincipalShearCentreMatchesTheMidlineModel) {
    struct Legs {
        double longLeg, shortLeg, t;
    };
    const Legs angles[] = {{203, 152, 25.4}, {203, 102, 25.4}, {102, 102, 9.53}, {152, 89, 7.9}, {64, 51, 4.8}};
    for (const Legs& a : angles) {
        sections::MidlineSection m;
        m.points = {{0, 0}, {0, a.longLeg - a.t / 2}, {a.shortLeg - a.t / 2, 0}};
        m.walls = {{0, 1, a.t}, {0, 2, a.t}};
        const sections::SectorialProperties p = sections::sectorialProperties(m);
        // I(theta) about the axis at theta from the short leg is largest here.
        const double major = 0.5 * std::atan2(-2 * p.Ixy, p.Ix - p.Iy);
        const double alongMajor = std::fabs(p.shearX * std::cos(major) + p.shearY * std::sin(major));
        const double alongMinor = std::fabs(-p.shearX * std::sin(major) + p.shearY * std::cos(major));
        const sections::PrincipalOffset o = sections::principalShearCentre(p.cx, p.cy, std::tan(major));
        EXPECT_NEAR(o.xo, alongMajor, 1e-9) << a.longLeg << "x" << a.shortLeg;
        EXPECT_NEAR(o.yo, alongMinor, 1e-9) << a.longLeg << "x" << a.shortLeg;
        EXPECT_GT(major, 0) << a.longLeg << "x" << a.shortLeg;  // tilted toward the legs
    }
}
