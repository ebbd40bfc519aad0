#pragma once
// The mapping between world coordinates and the pixels of a chart: the axis
// ranges are drawn on the plot area, the widget less its four rims, with the
// lower ordinate at the bottom. The ranges are kept exactly as set; a range
// of no width (or not finite) is mapped as if it were one unit wide, so the
// mapping never divides by zero.
#include <QPointF>
#include <QRectF>
#include <QSize>

namespace chart {

struct Range {
    double loX = 0;
    double loY = 0;
    double hiX = 10;
    double hiY = 10;
    bool operator==(const Range&) const = default;
};

struct Rims {
    int left = 46;
    int right = 32;
    int top = 30;
    int bottom = 40;
    bool operator==(const Rims&) const = default;
};

// The plot area of a widget of the given size; its edges are the pixel
// positions of the range limits.
QRectF plotArea(QSize size, const Rims& rims);

class Viewport {
public:
    Viewport(const Range& range, const QRectF& plot);

    // Inline: painting and hit testing convert every item on every call.
    QPointF toPixel(QPointF world) const {
        return {left_ + (world.x() - range_.loX) * pixelsPerX_, bottom_ - (world.y() - range_.loY) * pixelsPerY_};
    }
    QPointF toWorld(QPointF pixel) const {
        return {range_.loX + (pixel.x() - left_) / pixelsPerX_, range_.loY + (bottom_ - pixel.y()) / pixelsPerY_};
    }

    const Range& range() const { return range_; }
    const QRectF& plot() const { return plot_; }

private:
    Range range_;
    QRectF plot_;
    double left_;
    double bottom_;
    double pixelsPerX_;
    double pixelsPerY_;
};

}  // namespace chart
