#pragma once
// The outline of an I-section as the programs' pictures draw it: centred on
// the origin, y up, the top flange first, clockwise from its left tip.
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

}  // namespace frame
