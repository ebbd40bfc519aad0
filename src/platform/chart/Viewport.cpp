/*
 * Builds the pixel mapping of a chart: the plot area is the widget less its rims, and the scale of
 * each axis is pixels over world span, with degenerate spans and scales replaced by 1.
 */
#include "platform/chart/Viewport.h"

#include <cmath>

namespace chart {

namespace {

// A zero or not finite span or pixel extent counts as 1.
double usableSpan(double span) { return std::isfinite(span) && span != 0 ? span : 1.0; }

double pixelsPerUnit(double pixels, double span) {
    const double scale = usableSpan(pixels) / usableSpan(span);
    // The ratio of two usable values can still overflow or underflow, so a scale of 0 or infinity
    // also falls back to 1.
    return std::isfinite(scale) && scale != 0 ? scale : 1.0;
}

}  // namespace

QRectF plotArea(QSize size, const Rims& rims) {
    return QRectF(rims.left, rims.top, size.width() - rims.left - rims.right, size.height() - rims.top - rims.bottom);
}

Viewport::Viewport(const Range& range, const QRectF& plot)
    : range_(range),
      plot_(plot),
      left_(plot.left()),
      bottom_(plot.bottom()),
      pixelsPerX_(pixelsPerUnit(plot.width(), range.hiX - range.loX)),
      pixelsPerY_(pixelsPerUnit(plot.height(), range.hiY - range.loY)) {}

}  // namespace chart
