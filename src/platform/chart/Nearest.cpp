/*
 * Finds the display-list item nearest to a world point by converting the point and every item to
 * pixels and comparing squared pixel distances. One pass keeps a pen position that every item
 * other than a mark moves, so a LineTo is measured to the segment from the previous vertex. A
 * later item replaces the best one only when it is clearly nearer, so the earliest of nearly equal
 * items wins.
 */
#include "platform/chart/Nearest.h"

#include <cmath>
#include <limits>

namespace chart {

namespace {

// Squared distances are compared. Rounding may make a segment ending on a
// point a hair farther than the point itself, so nearly equal counts as a tie.
bool clearlyNearer(double distance2, double best2) { return distance2 < best2 - 1e-9 * (1 + best2); }

double pointDistance2(QPointF p, QPointF q) {
    const double dx = p.x() - q.x();
    const double dy = p.y() - q.y();
    return dx * dx + dy * dy;
}

double segmentDistance2(QPointF p, QPointF a, QPointF b) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    // The negated test catches a zero length and also a NaN, so both are measured to the end point
    // instead of dividing by them.
    if (!(length2 > 0)) return pointDistance2(p, b);
    // t is where p projects onto the line through a and b, in units of the segment: for a=(0,0),
    // b=(10,0), p=(4,3), t=0.4, the foot is (4,0) and the result is 9.
    const double t = ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2;
    // Projections before a or past b are clamped to the nearer end.
    if (t <= 0) return pointDistance2(p, a);
    if (t >= 1) return pointDistance2(p, b);
    return pointDistance2(p, QPointF(a.x() + t * dx, a.y() + t * dy));
}

}  // namespace

double segmentDistance(QPointF p, QPointF a, QPointF b) { return std::sqrt(segmentDistance2(p, a, b)); }

std::optional<std::size_t> nearestItem(const DisplayList& list, const Viewport& viewport, QPointF world) {
    const QPointF target = viewport.toPixel(world);
    std::optional<std::size_t> best;
    double best2 = std::numeric_limits<double>::infinity();
    QPointF pen;
    bool penDown = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Item& item = list[i];
        const QPointF at = viewport.toPixel(QPointF(item.x, item.y));
        // A LineTo with no earlier point has no segment to draw, so it is measured as a point.
        const double distance2 =
            item.kind == ItemKind::LineTo && penDown ? segmentDistance2(target, pen, at) : pointDistance2(target, at);
        // Marks leave the pen alone, so a line continues from its last vertex across any marks set
        // between its items.
        if (item.kind != ItemKind::Mark) {
            pen = at;
            penDown = true;
        }
        // The first candidate needs only a plain comparison with infinity, so a NaN distance never
        // becomes the best; later ones must beat the best by the tie margin.
        if (best ? clearlyNearer(distance2, best2) : distance2 < best2) {
            best2 = distance2;
            best = i;
        }
    }
    return best;
}

}  // namespace chart
