/*
 * Holds the chart's state (display list, ranges, rims, captions and plot colour), and each setter
 * schedules a repaint through paintChart. The mouse handlers drive the zoom. While windowCorner_
 * is set a window is being chosen, and windowEnd_ follows the mouse; both are held to the plot by
 * heldToPlot. zoomTo turns the pixel rectangle into new ranges through the viewport current at
 * that moment. Each handler emits its signal last.
 */
#include "platform/chart/ChartWidget.h"

#include "platform/chart/ChartPainter.h"
#include "platform/chart/Nearest.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace chart {

namespace {

constexpr double minWindowPixels = 3;

}  // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    // Tracking delivers move events without a button held, which the two-release zoom needs so its
    // frame can follow the mouse.
    setMouseTracking(true);
    // The flag is correct because paintEvent fills the whole rectangle itself before painting the
    // chart.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::moveTo(double x, double y) {
    items_.moveTo(x, y);
    update();
}

void ChartWidget::drawTo(double x, double y) {
    items_.drawTo(x, y);
    update();
}

void ChartWidget::markAt(int markKind, double x, double y) {
    items_.mark(markKind, x, y);
    update();
}

void ChartWidget::clearItems() {
    items_.clear();
    update();
}

void ChartWidget::setItems(DisplayList list) {
    items_ = std::move(list);
    update();
}

void ChartWidget::removeLastItem() {
    items_.removeLast();
    update();
}

void ChartWidget::setClassColour(int itemClass, const QColor& colour) {
    items_.setClassColour(itemClass, colour);
    update();
}

void ChartWidget::setRange(double loX, double loY, double hiX, double hiY) {
    range_ = Range{loX, loY, hiX, hiY};
    update();
}

void ChartWidget::setRims(int left, int right, int top, int bottom) {
    rims_ = Rims{left, right, top, bottom};
    update();
}

QRectF ChartWidget::plotArea() const { return chart::plotArea(size(), rims_); }

void ChartWidget::SetIdAbscissa(const QString& caption) {
    abscissaCaption_ = caption;
    update();
}

void ChartWidget::SetIdOrdinate(const QString& caption) {
    ordinateCaption_ = caption;
    update();
}

void ChartWidget::setPlotColour(const QColor& colour) {
    plotColour_ = colour;
    update();
}

void ChartWidget::SetMouseAction(MouseActionKind action) {
    mouseAction_ = action;
    // Only a window in progress needs clearing and a repaint.
    if (windowCorner_) {
        windowCorner_.reset();
        update();
    }
}

// The viewport is rebuilt from the current size and rims on every call, so every conversion
// follows resizes.
Viewport ChartWidget::viewport() const { return Viewport(range_, plotArea()); }

QPointF ChartWidget::mouseToWorld(QPointF pixel) const { return viewport().toWorld(pixel); }

QPointF ChartWidget::worldToPixel(QPointF world) const { return viewport().toPixel(world); }

std::optional<std::size_t> ChartWidget::nearestItem(QPointF world) const {
    return chart::nearestItem(items_, viewport(), world);
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    ChartScene scene;
    scene.items = &items_;
    scene.range = range_;
    scene.rims = rims_;
    scene.size = size();
    scene.abscissaCaption = abscissaCaption_;
    scene.ordinateCaption = ordinateCaption_;
    scene.plotColour = plotColour_;
    paintChart(painter, scene);
    if (windowCorner_) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(QRectF(*windowCorner_, windowEnd_).normalized());
    }
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (event->button() == Qt::LeftButton && mouseAction_ == maZoomDrag) {
        // The corner is held to the plot, so a press outside it starts the window at the nearest
        // plot edge.
        windowCorner_ = heldToPlot(at);
        windowEnd_ = *windowCorner_;
        update();
    }
    // The pixel position is rounded to whole pixels for the signal.
    emit mousePressed(at.toPoint().x(), at.toPoint().y());
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (windowCorner_) {
        windowEnd_ = heldToPlot(at);
        update();
    }
    emit mouseMoved(at.toPoint().x(), at.toPoint().y());
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (event->button() == Qt::LeftButton) {
        if (mouseAction_ == maZoomDrag && windowCorner_) {
            const QPointF corner = *windowCorner_;
            // The corner is cleared before zooming, so later moves no longer track a frame.
            windowCorner_.reset();
            zoomTo(corner, heldToPlot(at));
        } else if (mouseAction_ == maZoomWindPos) {
            // In this mode the first release opens the window and the second closes it. A press in
            // between changes nothing.
            if (!windowCorner_) {
                windowCorner_ = heldToPlot(at);
                windowEnd_ = *windowCorner_;
            } else {
                const QPointF corner = *windowCorner_;
                windowCorner_.reset();
                zoomTo(corner, heldToPlot(at));
            }
            update();
        }
    }
    emit mouseReleased(at.toPoint().x(), at.toPoint().y());
}

QPointF ChartWidget::heldToPlot(QPointF pixel) const {
    const QRectF plot = plotArea();
    // The max keeps each upper bound no lower than its lower bound, as std::clamp requires, even
    // when the plot has negative size.
    return {std::clamp(pixel.x(), plot.left(), std::max(plot.left(), plot.right())),
            std::clamp(pixel.y(), plot.top(), std::max(plot.top(), plot.bottom()))};
}

void ChartWidget::zoomTo(QPointF corner1, QPointF corner2) {
    // The repaint is scheduled before the size test so that a dropped window's frame disappears
    // even when the ranges stay.
    update();
    // For example, corners 2 pixels apart horizontally leave the ranges unchanged.
    if (std::abs(corner1.x() - corner2.x()) < minWindowPixels || std::abs(corner1.y() - corner2.y()) < minWindowPixels)
        return;
    const Viewport view = viewport();
    const QPointF a = view.toWorld(corner1);
    const QPointF b = view.toWorld(corner2);
    // min and max order the converted corners on each axis, whichever way the window was drawn.
    setRange(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y()));
}

}  // namespace chart

#include "moc_ChartWidget.cpp"
