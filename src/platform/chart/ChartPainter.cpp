/*
 * Paints a ChartScene in fixed layers: the plot fill, then the display list, then the frame with
 * ticks and labels, then the captions, so axes and text sit above the data. paintChart builds one
 * Viewport from the scene's range and plot area and hands it to the item and axis painters, which
 * map world points to pixels through it. paintItems walks the items in list order with a pen
 * position, clipping segments and batching runs of one colour.
 */
#include "platform/chart/ChartPainter.h"

#include "platform/chart/Clip.h"
#include "platform/chart/Marks.h"
#include "platform/chart/Ticks.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace chart {

namespace {

constexpr int tickLength = 4;
// The minimum pixel spacings decide how many tick intervals fit on each axis.
constexpr int minPixelsPerXTick = 60;
constexpr int minPixelsPerYTick = 35;
// A mark whose centre lies up to 4 pixels outside the plot is still drawn, so the part that
// overlaps the plot shows. This reach covers the 3.5-pixel half size of a mark.
constexpr double markReach = 4;

// Collects the segments of one colour so that a run of them is one call.
class LineBatch {
public:
    explicit LineBatch(QPainter& painter) : painter_(painter) {}
    void add(const QLineF& line, const QColor& colour) {
        // Changing colour flushes the run already gathered, so lines keep their list order across
        // colours. The owner must flush at the end, or the last run is never drawn.
        if (colour != colour_) flush();
        colour_ = colour;
        lines_.push_back(line);
    }
    void flush() {
        if (lines_.empty()) return;
        painter_.setPen(QPen(colour_, 1));
        painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        lines_.clear();
    }

private:
    QPainter& painter_;
    QColor colour_;
    std::vector<QLineF> lines_;
};

void paintItems(QPainter& painter, const DisplayList& items, const Viewport& viewport) {
    const QRectF plot = viewport.plot();
    // Segments are clipped one pixel beyond the plot so that lines lying on the frame survive,
    // while the painter's clip still limits drawing to the plot and its right and bottom edges.
    const QRectF lineClip = plot.adjusted(-1, -1, 1, 1);
    const QRectF markClip = plot.adjusted(-markReach, -markReach, markReach, markReach);
    painter.save();
    painter.setClipRect(plot.adjusted(0, 0, 1, 1));
    painter.setRenderHint(QPainter::Antialiasing, true);
    LineBatch batch(painter);
    // There is no pen until the first line item, so a LineTo with no pen only places it.
    std::optional<QPointF> pen;
    for (const Item& item : items.items()) {
        const QPointF at = viewport.toPixel(QPointF(item.x, item.y));
        switch (item.kind) {
        case ItemKind::LineStart:
            pen = at;
            break;
        case ItemKind::LineTo:
            if (pen)
                if (auto visible = clipSegment(QLineF(*pen, at), lineClip)) batch.add(*visible, item.colour);
            // The pen moves to every continuation's point, even when its segment is clipped away
            // entirely, so the next segment starts from the right place.
            pen = at;
            break;
        case ItemKind::Mark:
            if (markClip.contains(at)) {
                // The batch is flushed before each mark so the mark paints over earlier lines, as
                // list order requires.
                batch.flush();
                drawMark(painter, at, item.markKind, item.colour);
            }
            break;
        }
    }
    batch.flush();
    painter.restore();
}

// The result is at least one interval. A plot 400 pixels wide gives 400 / 60 = 6 intervals on x,
// and one 20 pixels high still gives 1.
int intervalsFor(double pixels, int pixelsPerTick) { return std::max(1, static_cast<int>(pixels) / pixelsPerTick); }

void paintAxes(QPainter& painter, const Viewport& viewport) {
    const QRectF plot = viewport.plot();
    const Range& range = viewport.range();
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    for (double x : tickValues(range.loX, range.hiX, intervalsFor(plot.width(), minPixelsPerXTick))) {
        const double px = viewport.toPixel(QPointF(x, range.loY)).x();
        painter.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + tickLength));
        const QString label = tickLabel(x);
        const double width = metrics.horizontalAdvance(label);
        // Each x label is centred under its tick, just below the tick mark.
        painter.drawText(QPointF(px - width / 2, plot.bottom() + tickLength + 2 + metrics.ascent()), label);
    }
    const std::vector<double> yTicks = tickValues(range.loY, range.hiY, intervalsFor(plot.height(), minPixelsPerYTick));
    // Long ordinate labels (moments in N m) take a smaller font rather than
    // run off the left edge.
    double widest = 0;
    for (double y : yTicks) widest = std::max<double>(widest, metrics.horizontalAdvance(tickLabel(y)));
    const double room = plot.left() - tickLength - 3;
    painter.save();
    // The font shrinks in proportion to the room: labels 60 pixels wide with 40 pixels of room at
    // size 12 give 12 * 40 / 60 = 8, never below 6. The save and restore keep the smaller font
    // away from the captions.
    if (widest > room && room > 0) {
        QFont font = painter.font();
        // A font set in points reports a pixel size of -1, so the resolved size is taken from
        // QFontInfo.
        const double size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        font.setPixelSize(std::max(6, static_cast<int>(size * room / widest)));
        painter.setFont(font);
    }
    const QFontMetrics yMetrics = painter.fontMetrics();
    for (double y : yTicks) {
        const double py = viewport.toPixel(QPointF(range.loX, y)).y();
        painter.drawLine(QPointF(plot.left() - tickLength, py), QPointF(plot.left(), py));
        const QString label = tickLabel(y);
        const double width = yMetrics.horizontalAdvance(label);
        // Moving the baseline down by half the ascent centres the label roughly on its tick, and
        // the label ends 2 pixels left of the tick mark.
        painter.drawText(QPointF(plot.left() - tickLength - 2 - width, py + yMetrics.ascent() / 2.0 - 1), label);
    }
    painter.restore();
}

void paintCaptions(QPainter& painter, const ChartScene& scene, const QRectF& plot) {
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(Qt::black);
    // The ordinate caption starts at x = 4, with its descenders ending 8 pixels above the plot's
    // top edge.
    painter.drawText(QPointF(4, plot.top() - 8 - metrics.descent()), scene.ordinateCaption);
    // The advance counts trailing blanks, which a right-aligned text layout would drop.
    const double width = metrics.horizontalAdvance(scene.abscissaCaption);
    // The baseline sits two text lines below the tick marks, that is, under the x tick labels.
    const double baseline = plot.bottom() + tickLength + 2 + 2 * metrics.height();
    painter.drawText(QPointF(plot.right() - width, baseline), scene.abscissaCaption);
}

}  // namespace

void paintChart(QPainter& painter, const ChartScene& scene) {
    const QRectF plot = plotArea(scene.size, scene.rims);
    const Viewport viewport(scene.range, plot);
    // Only the plot area is filled; the rest of the surface is left to the caller.
    painter.fillRect(plot, scene.plotColour);
    if (scene.items) paintItems(painter, *scene.items, viewport);
    paintAxes(painter, viewport);
    paintCaptions(painter, scene, plot);
}

}  // namespace chart
