#pragma once
// The symbols that marks of the numbered kinds are drawn with, centred on
// their point and about 7 pixels across. Kinds outside 0 to 11 draw a dot.
//
//   0 dot         1 plus          2 cross         3 star
//   4 triangle    5 filled triangle               6 diamond
//   7 filled diamond              8 filled circle 9 circle
//  10 filled square               11 square
#include <QColor>
#include <QPointF>

class QPainter;

namespace chart {

enum class MarkShape {
    Dot,
    Plus,
    Cross,
    Star,
    Triangle,
    FilledTriangle,
    Diamond,
    FilledDiamond,
    FilledCircle,
    Circle,
    FilledSquare,
    Square
};

MarkShape markShape(int markKind);

// Draws one mark; the painter's pen and brush are changed.
void drawMark(QPainter& painter, QPointF centre, int markKind, const QColor& colour);

}  // namespace chart
