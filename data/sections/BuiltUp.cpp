/*
 * Builds double-angle and channel-pair sections from one tabulated single shape. Totals and the
 * properties about the axis across the backs are doubled. The other axis is shifted by parallel
 * axes, using each member's centroid distance e from the axis of symmetry. Each builder also
 * assembles a thin-walled midline model of the pair and passes it to sectorialProperties. That Cw
 * becomes the pair's Cw, or for angles is added to the singles' own Cw. namePair and channelPair
 * fill the shared fields before the builders set the axis-dependent ones.
 */
#include "sections/BuiltUp.h"

#include "sections/Designation.h"

#include <cmath>

namespace sections {

namespace {

// The pair's name: "2" in front of the single's, in the pair family's case.
void namePair(Section& pair, const Section& single) {
    pair.sourceLabel = single.sourceLabel;
    // With keepCapitalX false only the first X is lowered, e.g. "2" + "L102X76X6.4" gives
    // "2L102x76X6.4".
    pair.designation = searchableName(QStringLiteral("2") + single.sourceLabel, false);
    pair.imperial = searchableName(QStringLiteral("2") + single.imperial, false);
    pair.sourceLine = single.sourceLine;
}

// What both channel pairs share: all but Iy, Sy, Zy, ry and Cw, which depend on
// how the two channels stand.
Section channelPair(const Section& c) {
    Section pair;
    namePair(pair, c);
    pair.mass = 2 * c.mass;
    pair.area = 2 * c.area;
    pair.d = c.d;
    pair.b = c.b;
    pair.t = c.t;
    pair.w = c.w;
    pair.bt = c.bt;
    pair.hw = c.hw;
    pair.Ix = 2 * c.Ix;
    pair.Sx = 2 * c.Sx;
    pair.Zx = 2 * c.Zx;
    // Twice Ix over twice A returns the single's rx, up to rounding.
    pair.rx = std::sqrt(pair.Ix / pair.area);
    pair.J = 2 * c.J;
    return pair;
}

}  // namespace

MidlineSection doubleAngleMidline(double backLeg, double outstandingLeg, double t, double gap) {
    // Right angle: heel, top of the back leg, tip of the outstanding leg;
    // then the left angle mirrored; the packs join the heels.
    const double e = gap / 2 + t / 2;
    MidlineSection m;
    // Points 0 and 3 are the heels at plus and minus e, the back legs' midlines; with gap 10 and t
    // 8, e = 9. Points 2 and 5 lie on the outstanding legs' midline at height t/2.
    m.points = {{e, t / 2},  {e, backLeg},  {gap / 2 + outstandingLeg, t / 2},
                {-e, t / 2}, {-e, backLeg}, {-(gap / 2 + outstandingLeg), t / 2}};
    // The last wall joins heel to heel with thickness 0: it makes the two angles one open section
    // for warping without adding area.
    m.walls = {{0, 1, t}, {0, 2, t}, {3, 4, t}, {3, 5, t}, {0, 3, 0.0}};
    return m;
}

MidlineSection channelMidline(double d, double bf, double tf, double tw) {
    const double h = d - tf;
    const double flange = bf - tw / 2;
    MidlineSection m;
    // h = d - tf is the distance between flange midlines, and each flange runs bf - tw/2 from the
    // web midline to the toe. Point 0 sits at mid-height of the web, so the web is split into an
    // upper and a lower wall.
    m.points = {{0, 0}, {0, h / 2}, {flange, h / 2}, {0, -h / 2}, {flange, -h / 2}};
    m.walls = {{0, 1, tw}, {1, 2, tf}, {0, 3, tw}, {3, 4, tf}};
    return m;
}

MidlineSection channelPairMidline(double d, double bf, double tf, double tw, double webCentre, bool flangesOutward) {
    const double h = d - tf;
    // Back to back the flanges point away from the axis of symmetry; toe to toe they point towards
    // it.
    const double flange = (bf - tw / 2) * (flangesOutward ? 1 : -1);
    MidlineSection m;
    for (const double side : {1.0, -1.0}) {
        // base is 0 for the first channel and 5 for the second, so wall {0, 5} below joins the two
        // web centres at mid-height.
        const int base = static_cast<int>(m.points.size());
        const double web = side * webCentre;
        m.points.push_back({web, 0});
        m.points.push_back({web, h / 2});
        m.points.push_back({web + side * flange, h / 2});
        m.points.push_back({web, -h / 2});
        m.points.push_back({web + side * flange, -h / 2});
        m.walls.push_back({base, base + 1, tw});
        m.walls.push_back({base + 1, base + 2, tf});
        m.walls.push_back({base, base + 3, tw});
        m.walls.push_back({base + 3, base + 4, tf});
    }
    m.walls.push_back({0, 5, 0.0});
    return m;
}

Section doubleAngle(const Section& single, AnglePair pair, double gap) {
    // The single is tabulated with its long leg upright (Ix across it, y along it).
    const bool longBack = pair != AnglePair::ShortLegsBackToBack;
    Section s;
    namePair(s, single);
    s.mass = 2 * single.mass;
    s.area = 2 * single.area;
    const double a = single.area;
    s.t = single.t;
    s.w = single.t;
    s.bt = single.bt;
    s.hw = single.hw;
    s.J = 2 * single.J;
    if (longBack) {
        s.d = single.d;
        s.b = single.b;
        s.Ix = 2 * single.Ix;
        s.Sx = 2 * single.Sx;
        s.Zx = 2 * single.Zx;
        s.y = single.y;
        // e is the single's centroid distance from its back plus half the gap: x = 20 and gap = 10
        // give e = 25, Iy = 2(Iy1 + 625 A).
        const double e = single.x + gap / 2;
        s.Iy = 2 * (single.Iy + a * e * e);
        // The outermost fibre is the outstanding leg's toe, b + gap/2 from the axis.
        s.Sy = s.Iy / (single.b + gap / 2);
        s.Zy = 2 * a * e;
    } else {
        // With the short legs back to back the single stands on its side, so its y-axis properties
        // become the pair's x-axis ones and the legs swap.
        s.d = single.b;
        s.b = single.d;
        s.Ix = 2 * single.Iy;
        s.Sx = 2 * single.Sy;
        s.Zx = 2 * single.Zy;
        s.y = single.x;
        const double e = single.y + gap / 2;
        s.Iy = 2 * (single.Ix + a * e * e);
        s.Sy = s.Iy / (single.d + gap / 2);
        s.Zy = 2 * a * e;
    }
    s.rx = std::sqrt(s.Ix / s.area);
    s.ry = std::sqrt(s.Iy / s.area);
    s.xo = 0;
    s.yo = s.y - s.t / 2;
    // The midline takes the pair's back leg s.d and outstanding leg s.b, already swapped in the
    // short-legs case.
    s.Cw = sectorialProperties(doubleAngleMidline(s.d, s.b, s.t, gap)).Cw + 2 * single.Cw;
    return s;
}

Section channelsBackToBack(const Section& channel, double gap) {
    Section s = channelPair(channel);
    const double e = channel.x + gap / 2;  // each centroid from the axis of symmetry
    s.Iy = 2 * (channel.Iy + channel.area * e * e);
    // The outermost fibre is the flange toe, b + gap/2 from the axis.
    s.Sy = s.Iy / (channel.b + gap / 2);
    s.Zy = 2 * channel.area * e;
    s.ry = std::sqrt(s.Iy / s.area);
    s.Cw = sectorialProperties(
               channelPairMidline(channel.d, channel.b, channel.t, channel.w, gap / 2 + channel.w / 2, true))
               .Cw;
    return s;
}

std::optional<Section> channelsToeToToe(const Section& channel) {
    // d = 250 and b = 80 give gap 90; d = 150 and b = 80 give -10 and no pair. Written as !(gap >
    // 0), it also rejects NaN.
    const double gap = channel.d - 2 * channel.b;
    if (!(gap > 0)) return std::nullopt;
    Section s = channelPair(channel);
    // The backs of the webs lie at d/2 from the axis and x is measured from the web back, so each
    // centroid sits at d/2 - x.
    const double e = channel.d / 2 - channel.x;
    s.Iy = 2 * (channel.Iy + channel.area * e * e);
    // The outermost fibre is the web back at d/2.
    s.Sy = s.Iy / (channel.d / 2);
    s.Zy = 2 * channel.area * e;
    s.ry = std::sqrt(s.Iy / s.area);
    s.Cw = sectorialProperties(
               channelPairMidline(channel.d, channel.b, channel.t, channel.w, channel.d / 2 - channel.w / 2, false))
               .Cw;
    return s;
}

}  // namespace sections
