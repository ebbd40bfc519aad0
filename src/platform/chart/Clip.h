#pragma once
// Cuts a segment to a rectangle before it is painted, so that lines far
// outside the view cost nothing and no huge coordinate reaches the painter.
#include <QLineF>
#include <QRectF>

#include <optional>

namespace chart {

// The piece of the segment inside the rectangle (edges included), or nothing.
std::optional<QLineF> clipSegment(const QLineF& segment, const QRectF& rect);

}  // namespace chart
