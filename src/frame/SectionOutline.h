#pragma once
// The outlines of sections as the programs' pictures draw them. An I-section
// centred on the origin, y up, the top flange first, clockwise from its left
// tip; and the path that strokes and fills outlines.
#include <QList>
#include <QPainterPath>
#include <QPolygonF>

namespace frame {

// Flanges of half-widths `top` and `bottom` and thickness `t`, half-depth `d`,
// web half-thickness `w`.
inline QPolygonF iSectionOutline(double top, double bottom, double d, double t, double w) {
    return QPolygonF({{-top, d},
                      {top, d},
                      {top, d - t},
                      {w, d - t},
                      {w, -d + t},
                      {bottom, -d + t},
                      {bottom, -d},
                      {-bottom, -d},
                      {-bottom, -d + t},
                      {-w, -d + t},
                      {-w, d - t},
                      {-top, d - t}});
}

// The outlines as one path, each closed: a polygon added to a path is open,
// so a pen would leave out the edge from its last corner back to its first.
// Where outlines nest, the inner one is a hole.
inline QPainterPath outlinePath(const QList<QPolygonF>& outlines) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF& outline : outlines) {
        path.addPolygon(outline);
        path.closeSubpath();
    }
    return path;
}

}  // namespace frame
