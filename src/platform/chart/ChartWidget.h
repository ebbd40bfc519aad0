#pragma once
// A chart widget: a display list of lines and marks in numbered classes at
// world coordinates, drawn over the axis ranges in the plot area (the widget
// less its rims), with two zoom actions of its own driven by the mouse.
//
// Every change schedules a repaint. The mouse signals carry the pixel
// position and come after the widget's own zoom action has handled the
// event, so a handler of mouseReleased already sees the zoomed ranges.
//
// Zoom actions (left button), which stay chosen until the owner changes them:
// - maZoomWindPos: the first release fixes one corner of a window, a frame
//   follows the mouse, the second release fixes the other corner and the
//   window becomes the ranges;
// - maZoomDrag: a press fixes one corner, the frame follows the drag and the
//   release sets the ranges.
// Corners are held to the plot area; a window less than 3 pixels wide or
// high leaves the ranges as they are.
#include "platform/chart/DisplayList.h"
#include "platform/chart/Viewport.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <optional>

namespace chart {

enum MouseActionKind { maNone, maZoomWindPos, maZoomDrag };

class ChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit ChartWidget(QWidget* parent = nullptr);

    // Display list; items take ClassDefault and the current colour.
    void moveTo(double x, double y);
    void drawTo(double x, double y);
    void markAt(int markKind, double x, double y);
    void clearItems();
    // Takes a whole picture built elsewhere, with its class and colour for
    // the items added next.
    void setItems(DisplayList list);
    void removeLastItem();
    void setClassColour(int itemClass, const QColor& colour);
    const DisplayList& items() const { return items_; }

    int ClassDefault() const { return items_.currentClass(); }
    void SetClassDefault(int itemClass) { items_.setCurrentClass(itemClass); }
    QColor currentColour() const { return items_.currentColour(); }
    void setCurrentColour(const QColor& colour) { items_.setCurrentColour(colour); }

    // Axis ranges, set together and kept exactly as given.
    void setRange(double loX, double loY, double hiX, double hiY);
    const Range& range() const { return range_; }
    double RangeLoX() const { return range_.loX; }
    double RangeLoY() const { return range_.loY; }
    double RangeHiX() const { return range_.hiX; }
    double RangeHiY() const { return range_.hiY; }

    void setRims(int left, int right, int top, int bottom);
    int LRim() const { return rims_.left; }
    int RRim() const { return rims_.right; }
    int TRim() const { return rims_.top; }
    int BRim() const { return rims_.bottom; }
    QRectF plotArea() const;

    QString IdAbscissa() const { return abscissaCaption_; }
    void SetIdAbscissa(const QString& caption);
    QString IdOrdinate() const { return ordinateCaption_; }
    void SetIdOrdinate(const QString& caption);
    QColor plotColour() const { return plotColour_; }
    void setPlotColour(const QColor& colour);

    MouseActionKind MouseAction() const { return mouseAction_; }
    // Also drops a zoom window begun under the previous action.
    void SetMouseAction(MouseActionKind action);

    Viewport viewport() const;
    QPointF mouseToWorld(QPointF pixel) const;
    QPointF worldToPixel(QPointF world) const;
    // The item nearest to a world point in screen pixels (see Nearest.h).
    std::optional<std::size_t> nearestItem(QPointF world) const;

    QSize sizeHint() const override { return {520, 343}; }

signals:
    void mouseMoved(int x, int y);
    void mousePressed(int x, int y);
    void mouseReleased(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF heldToPlot(QPointF pixel) const;
    void zoomTo(QPointF corner1, QPointF corner2);

    DisplayList items_;
    Range range_;
    Rims rims_;
    QString abscissaCaption_;
    QString ordinateCaption_;
    QColor plotColour_ = Qt::white;
    MouseActionKind mouseAction_ = maNone;
    std::optional<QPointF> windowCorner_;  // pixel corner of a window being chosen
    QPointF windowEnd_;
};

}  // namespace chart
