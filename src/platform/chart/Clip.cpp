#include "platform/chart/Clip.h"

#include <cmath>

namespace chart {

std::optional<QLineF> clipSegment(const QLineF& segment, const QRectF& rect) {
    // Liang-Barsky: the segment is p1 + t (p2 - p1), t in [0, 1], narrowed by
    // each of the four edges in turn.
    const double x1 = segment.x1(), y1 = segment.y1();
    const double x2 = segment.x2(), y2 = segment.y2();
    // Most segments out of view lie wholly beyond one edge.
    if ((x1 < rect.left() && x2 < rect.left()) || (x1 > rect.right() && x2 > rect.right()) ||
        (y1 < rect.top() && y2 < rect.top()) || (y1 > rect.bottom() && y2 > rect.bottom()))
        return std::nullopt;
    const double dx = x2 - x1, dy = y2 - y1;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - rect.left(), rect.right() - x1, y1 - rect.top(), rect.bottom() - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return std::nullopt;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return std::nullopt;
            if (t < t1) t1 = t;
        }
    }
    return QLineF(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

}  // namespace chart
