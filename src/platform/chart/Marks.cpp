/*
 * Draws chart marks centred on a pixel point. markShape maps a mark number through a fixed table
 * of twelve shapes, and any number outside the table gives a dot. drawMark sets the pen, and the
 * brush for filled shapes, from the mark's colour, then draws the shape inside a 7-pixel box
 * around the centre.
 */
#include "platform/chart/Marks.h"

#include <QPainter>
#include <QPolygonF>

#include <array>

namespace chart {

namespace {

// Half of the box side, so every shape but the dot spans 7 pixels.
constexpr double half = 3.5;

constexpr std::array<MarkShape, 12> shapes = {MarkShape::Dot,     MarkShape::Plus,          MarkShape::Cross,
                                              MarkShape::Star,    MarkShape::Triangle,      MarkShape::FilledTriangle,
                                              MarkShape::Diamond, MarkShape::FilledDiamond, MarkShape::FilledCircle,
                                              MarkShape::Circle,  MarkShape::FilledSquare,  MarkShape::Square};

void drawPlus(QPainter& painter, QPointF c) {
    painter.drawLine(QPointF(c.x() - half, c.y()), QPointF(c.x() + half, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - half), QPointF(c.x(), c.y() + half));
}

void drawCross(QPainter& painter, QPointF c) {
    painter.drawLine(QPointF(c.x() - half, c.y() - half), QPointF(c.x() + half, c.y() + half));
    painter.drawLine(QPointF(c.x() - half, c.y() + half), QPointF(c.x() + half, c.y() - half));
}

}  // namespace

MarkShape markShape(int markKind) {
    // Negative numbers and numbers from 12 up both give a dot.
    if (markKind < 0 || markKind >= static_cast<int>(shapes.size())) return MarkShape::Dot;
    return shapes[static_cast<std::size_t>(markKind)];
}

void drawMark(QPainter& painter, QPointF c, int markKind, const QColor& colour) {
    const MarkShape shape = markShape(markKind);
    // The dot counts as filled, so its 1.5-pixel-radius circle is solid.
    const bool filled = shape == MarkShape::FilledTriangle || shape == MarkShape::FilledDiamond ||
                        shape == MarkShape::FilledCircle || shape == MarkShape::FilledSquare || shape == MarkShape::Dot;
    painter.setPen(QPen(colour, 1));
    painter.setBrush(filled ? QBrush(colour) : Qt::NoBrush);
    const QRectF box(c.x() - half, c.y() - half, 2 * half, 2 * half);
    switch (shape) {
    case MarkShape::Dot:
        painter.drawEllipse(c, 1.5, 1.5);
        break;
    case MarkShape::Plus:
        drawPlus(painter, c);
        break;
    case MarkShape::Cross:
        drawCross(painter, c);
        break;
    case MarkShape::Star:
        drawPlus(painter, c);
        drawCross(painter, c);
        break;
    case MarkShape::Triangle:
    case MarkShape::FilledTriangle:
        // The apex sits at the top centre of the box and the base lies along its bottom edge.
        painter.drawPolygon(QPolygonF({QPointF(c.x(), box.top()), box.bottomRight(), box.bottomLeft()}));
        break;
    case MarkShape::Diamond:
    case MarkShape::FilledDiamond:
        painter.drawPolygon(QPolygonF({QPointF(c.x(), box.top()), QPointF(box.right(), c.y()),
                                       QPointF(c.x(), box.bottom()), QPointF(box.left(), c.y())}));
        break;
    case MarkShape::FilledCircle:
    case MarkShape::Circle:
        painter.drawEllipse(box);
        break;
    case MarkShape::FilledSquare:
    case MarkShape::Square:
        // The half-pixel inset keeps the 1-pixel outline inside the 7-pixel box instead of
        // straddling its edge.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    }
}

}  // namespace chart
