/*
 * Draws the entry controls' button glyphs pixel by pixel on transparent ARGB images, with
 * antialiasing off. Lines come from a Bresenham walk that leaves out its end point, and triangles
 * fill each row between their outermost outline pixels. The accept and cancel glyphs are drawn
 * twice side by side, once in colour and once offset by 10 in grey. enabledHalf and disabledHalf
 * then cut such a pair back into its two 10-pixel halves.
 */
#include "controls/Glyphs.h"

#include <QList>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <utility>

namespace controls::glyphs {
namespace {

const QColor black(0, 0, 0);
const QColor grey(128, 128, 128);
const QColor red(255, 0, 0);

QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Bresenham from `from` up to, not including, `to`.
QList<QPoint> linePoints(QPoint from, QPoint to) {
    QList<QPoint> points;
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    // dy is kept negative so that one error term serves both axes; error = dx + dy starts the walk
    // balanced between them.
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    // If from equals to, the loop never runs and the list is empty.
    while (x != to.x() || y != to.y()) {
        points.append(QPoint(x, y));
        const int twice = 2 * error;
        // Both tests can pass in one pass, which gives a diagonal step. From (1,4) to (3,6): dx =
        // 2, dy = -2, error = 0 and twice = 0, so x and y both advance. This yields (1,4) and
        // (2,5) and stops at (3,6).
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    return points;
}

void line(QPainter& painter, QPoint from, QPoint to) {
    for (const QPoint& p : linePoints(from, to)) painter.drawPoint(p);
}

void polyline(QPainter& painter, std::initializer_list<QPoint> points, QPoint offset) {
    const QPoint* previous = nullptr;
    for (const QPoint& p : points) {
        // Each segment draws its start but not its end, so a shared corner is drawn once and the
        // list's last point is never drawn.
        if (previous) line(painter, *previous + offset, p + offset);
        previous = &p;
    }
}

// Outline (every corner included, as the outline is closed) and inside, all in
// the pen colour: each row is filled between its outermost outline pixels.
void triangle(QPainter& painter, QPoint a, QPoint b, QPoint c) {
    std::map<int, std::pair<int, int>> rows;  // y -> leftmost and rightmost x
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
        for (const QPoint& p : linePoints(from, to)) {
            // try_emplace creates a row's span only at its first pixel; later pixels on that row
            // widen it to their min and max x.
            auto [row, added] = rows.try_emplace(p.y(), p.x(), p.x());
            if (!added) {
                row->second.first = std::min(row->second.first, p.x());
                row->second.second = std::max(row->second.second, p.x());
            }
        }
    }
    for (const auto& [y, span] : rows)
        for (int x = span.first; x <= span.second; ++x) painter.drawPoint(x, y);
}

QPainter& prepare(QPainter& painter) {
    // With antialiasing off, each drawPoint sets exactly one pixel in the pen colour, with no
    // blending into neighbours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    return painter;
}

QImage pair(QColor colour, void (*draw)(QPainter&, QPoint)) {
    QImage image = blank(20, 10);
    QPainter painter(&image);
    prepare(painter);
    painter.setPen(colour);
    draw(painter, QPoint(0, 0));
    painter.setPen(grey);
    draw(painter, QPoint(10, 0));
    return image;
}

void tick(QPainter& painter, QPoint at) {
    // Two strokes one row apart thicken the tick. Their ends (8,1) and (8,2) are left out, because
    // a polyline omits its last point.
    polyline(painter, {{1, 4}, {3, 6}, {8, 1}}, at);
    polyline(painter, {{1, 5}, {3, 7}, {8, 2}}, at);
}

void cross(QPainter& painter, QPoint at) {
    // Two diagonals and their copies shifted one pixel right give a cross two pixels wide.
    polyline(painter, {{1, 2}, {6, 7}}, at);
    polyline(painter, {{1, 6}, {6, 1}}, at);
    polyline(painter, {{2, 2}, {7, 7}}, at);
    polyline(painter, {{2, 6}, {7, 1}}, at);
}

template <typename Draw>
QImage small(Draw draw) {
    QImage image = blank(7, 7);
    QPainter painter(&image);
    prepare(painter);
    painter.setPen(black);
    draw(painter);
    return image;
}

}  // namespace

QImage acceptPair() { return pair(black, tick); }
QImage cancelPair() { return pair(red, cross); }
// The width is halved by integer division, so a 20-wide pair gives two 10-wide images.
QImage enabledHalf(const QImage& pairImage) { return pairImage.copy(0, 0, pairImage.width() / 2, pairImage.height()); }
QImage disabledHalf(const QImage& pairImage) {
    const int half = pairImage.width() / 2;
    return pairImage.copy(half, 0, half, pairImage.height());
}

QImage minimum() {
    return small([](QPainter& p) {
        // The line stops before (1,6), so the bar covers rows 1 to 5, the same rows as the
        // triangle beside it.
        line(p, {1, 1}, {1, 6});
        triangle(p, {5, 1}, {3, 3}, {5, 5});
    });
}

QImage decrement() {
    return small([](QPainter& p) { triangle(p, {4, 1}, {2, 3}, {4, 5}); });
}

QImage increment() {
    return small([](QPainter& p) { triangle(p, {2, 1}, {4, 3}, {2, 5}); });
}

QImage maximum() {
    return small([](QPainter& p) {
        triangle(p, {1, 1}, {3, 3}, {1, 5});
        // This mirrors minimum: the triangle points right and the bar stands at x 5, rows 1 to 5.
        line(p, {5, 1}, {5, 6});
    });
}

}  // namespace controls::glyphs
