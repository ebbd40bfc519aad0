#include "sections/ThinWalled.h"

#include "sections/ImportError.h"

#include <cmath>
#include <deque>

namespace sections {

namespace {

// Integral over a wall of the product of two quantities that vary linearly
// from (fa, ga) at one end to (fb, gb) at the other.
double productIntegral(double weight, double fa, double fb, double ga, double gb) {
    return weight * (fa * ga / 3 + (fa * gb + fb * ga) / 6 + fb * gb / 3);
}

}  // namespace

SectorialProperties sectorialProperties(const MidlineSection& section) {
    const std::vector<MidlinePoint>& p = section.points;
    const std::size_t n = p.size();
    if (n < 2 || section.walls.size() != n - 1)
        throw ImportError(QStringLiteral("A midline section needs one wall fewer than points"));
    for (const MidlineWall& wall : section.walls)
        if (wall.from < 0 || wall.to < 0 || static_cast<std::size_t>(wall.from) >= n ||
            static_cast<std::size_t>(wall.to) >= n || wall.from == wall.to || wall.t < 0)
            throw ImportError(QStringLiteral("A midline wall joins points that are not there"));

    SectorialProperties result;
    double sx = 0, sy = 0;
    for (const MidlineWall& wall : section.walls) {
        const MidlinePoint& a = p[wall.from];
        const MidlinePoint& b = p[wall.to];
        const double weight = wall.t * std::hypot(b.x - a.x, b.y - a.y);
        result.area += weight;
        sx += weight * (a.x + b.x) / 2;
        sy += weight * (a.y + b.y) / 2;
    }
    if (!(result.area > 0)) throw ImportError(QStringLiteral("A midline section has no area"));
    result.cx = sx / result.area;
    result.cy = sy / result.area;

    // Sectorial coordinate about the centroid, spread from point 0 over the tree.
    std::vector<std::vector<int>> walls(n);
    for (std::size_t i = 0; i < section.walls.size(); ++i) {
        walls[section.walls[i].from].push_back(static_cast<int>(i));
        walls[section.walls[i].to].push_back(static_cast<int>(i));
    }
    std::vector<double> omega(n, 0.0);
    std::vector<bool> reached(n, false);
    std::deque<int> open{0};
    reached[0] = true;
    std::size_t count = 1;
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        for (const int index : walls[at]) {
            const MidlineWall& wall = section.walls[index];
            const int next = wall.from == at ? wall.to : wall.from;
            if (reached[next]) continue;
            const double xa = p[at].x - result.cx, ya = p[at].y - result.cy;
            const double xb = p[next].x - result.cx, yb = p[next].y - result.cy;
            omega[next] = omega[at] + (xa * yb - xb * ya);
            reached[next] = true;
            ++count;
            open.push_back(next);
        }
    }
    if (count != n) throw ImportError(QStringLiteral("A midline section is not connected"));

    double iw = 0, iww = 0, iwx = 0, iwy = 0;
    for (const MidlineWall& wall : section.walls) {
        const double xa = p[wall.from].x - result.cx, ya = p[wall.from].y - result.cy;
        const double xb = p[wall.to].x - result.cx, yb = p[wall.to].y - result.cy;
        const double wa = omega[wall.from], wb = omega[wall.to];
        const double weight = wall.t * std::hypot(xb - xa, yb - ya);
        result.Ix += productIntegral(weight, ya, yb, ya, yb);
        result.Iy += productIntegral(weight, xa, xb, xa, xb);
        result.Ixy += productIntegral(weight, xa, xb, ya, yb);
        iw += weight * (wa + wb) / 2;
        iww += productIntegral(weight, wa, wb, wa, wb);
        iwx += productIntegral(weight, wa, wb, xa, xb);
        iwy += productIntegral(weight, wa, wb, ya, yb);
    }

    // Least-squares fit omega ~ a + bx x + by y: moving the pole to the shear
    // centre removes exactly the linear part, so the shear centre is at
    // (by, -bx) from the centroid and Cw is what the fit leaves.
    const double det = result.Iy * result.Ix - result.Ixy * result.Ixy;
    if (!(det > 0)) throw ImportError(QStringLiteral("A midline section has no bending stiffness"));
    const double bx = (iwx * result.Ix - iwy * result.Ixy) / det;
    const double by = (iwy * result.Iy - iwx * result.Ixy) / det;
    const double mean = iw / result.area;
    result.shearX = by;
    result.shearY = -bx;
    result.Cw = iww - result.area * mean * mean - (bx * iwx + by * iwy);
    return result;
}

}  // namespace sections
