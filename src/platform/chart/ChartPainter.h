#pragma once
// Paints a chart: the plot area in its colour, the display list clipped to
// it, the frame with ticks and tick labels on the lower and left edges, and
// the two captions (ordinate above the left edge, abscissa right-aligned
// below the tick labels, so trailing blanks move it left).
#include "platform/chart/DisplayList.h"
#include "platform/chart/Viewport.h"

#include <QColor>
#include <QSize>
#include <QString>

class QPainter;

namespace chart {

struct ChartScene {
    const DisplayList* items = nullptr;
    Range range;
    Rims rims;
    QSize size;
    QString abscissaCaption;
    QString ordinateCaption;
    QColor plotColour = Qt::white;
};

void paintChart(QPainter& painter, const ChartScene& scene);

}  // namespace chart
