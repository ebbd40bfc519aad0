#pragma once
// Hit testing: the item of a display list nearest to a world point, measured
// in the viewport's pixels so that both axes count alike on the screen. A
// line start or a mark is as far as its point, a continuation as far as the
// segment it draws. Among items equally near the earliest wins, so a mark
// set on a vertex of a line is never found before the line.
#include "platform/chart/DisplayList.h"
#include "platform/chart/Viewport.h"

#include <QPointF>

#include <cstddef>
#include <optional>

namespace chart {

// The index of the nearest item; nothing for an empty list (or one whose
// coordinates are all not finite).
std::optional<std::size_t> nearestItem(const DisplayList& list, const Viewport& viewport, QPointF world);

// Distance in pixels from p to the segment a-b.
double segmentDistance(QPointF p, QPointF a, QPointF b);

}  // namespace chart
