/*
 * Builds each Sketch kind as a QPainterPath on a 160 px square whose centre, 80, is the origin of
 * the axes. drawSketch fills that path, draws the axes through the centre and marks the generic
 * sketch with a question mark. The I, tee, channel and angle shapes are built from point lists and
 * joined through frame::outlinePath. The tubes and the round section are built as two nested
 * shapes whose inner one is a hole.
 */
#include "ReportSketches.h"

#include "frame/SectionOutline.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

namespace presmo {

namespace {

constexpr int kSize = 160;
// Every centred shape is placed about kMid, which is also where drawSketch draws the axes.
constexpr double kMid = kSize / 2.0;

// Top and bottom flanges take separate widths; the reduced-flange sketch uses 100 on top and 60
// below.
QPolygonF iShape(double flangeTop, double flangeBottom, double tf, double tw, double depth) {
    const double top = kMid - depth / 2;
    const double bottom = kMid + depth / 2;
    return QPolygonF({{kMid - flangeTop / 2, top},
                      {kMid + flangeTop / 2, top},
                      {kMid + flangeTop / 2, top + tf},
                      {kMid + tw / 2, top + tf},
                      {kMid + tw / 2, bottom - tf},
                      {kMid + flangeBottom / 2, bottom - tf},
                      {kMid + flangeBottom / 2, bottom},
                      {kMid - flangeBottom / 2, bottom},
                      {kMid - flangeBottom / 2, bottom - tf},
                      {kMid - tw / 2, bottom - tf},
                      {kMid - tw / 2, top + tf},
                      {kMid - flangeTop / 2, top + tf}});
}

// A channel with its web on the left at x, flanges pointing right (or left
// when `mirrored`).
QPolygonF channel(double x, double width, double depth, double tf, double tw, bool mirrored) {
    // s flips every x offset, so a mirrored channel has its web at x and its flanges reaching
    // toward smaller x.
    const double s = mirrored ? -1 : 1;
    const double top = kMid - depth / 2;
    const double bottom = kMid + depth / 2;
    return QPolygonF({{x, top},
                      {x + s * width, top},
                      {x + s * width, top + tf},
                      {x + s * tw, top + tf},
                      {x + s * tw, bottom - tf},
                      {x + s * width, bottom - tf},
                      {x + s * width, bottom},
                      {x, bottom}});
}

// An angle with its heel at (x, y), legs going right (or left) and up.
QPolygonF angle(double x, double y, double horizontal, double vertical, double t, bool mirrored) {
    const double s = mirrored ? -1 : 1;
    // The heel is the outer corner. Both legs are t thick, one running sideways from the heel and
    // the other upward, since smaller y is higher in the image.
    return QPolygonF({{x, y},
                      {x + s * horizontal, y},
                      {x + s * horizontal, y - t},
                      {x + s * t, y - t},
                      {x + s * t, y - vertical},
                      {x, y - vertical}});
}

QPolygonF tee(double flange, double tf, double tw, double depth) {
    const double top = kMid - depth / 2;
    const double bottom = kMid + depth / 2;
    return QPolygonF({{kMid - flange / 2, top},
                      {kMid + flange / 2, top},
                      {kMid + flange / 2, top + tf},
                      {kMid + tw / 2, top + tf},
                      {kMid + tw / 2, bottom},
                      {kMid - tw / 2, bottom},
                      {kMid - tw / 2, top + tf},
                      {kMid - flange / 2, top + tf}});
}

QPainterPath rectangularTube(double width, double height, double t) {
    QPainterPath path;
    // Odd-even filling makes the inner rounded rectangle a hole. The outer corners use radius 2t
    // and the inner ones t.
    path.setFillRule(Qt::OddEvenFill);
    path.addRoundedRect(QRectF(kMid - width / 2, kMid - height / 2, width, height), 2 * t, 2 * t);
    path.addRoundedRect(QRectF(kMid - width / 2 + t, kMid - height / 2 + t, width - 2 * t, height - 2 * t), t, t);
    return path;
}

}  // namespace

QPainterPath sketchPath(Sketch sketch) {
    QPainterPath path;
    switch (sketch) {
    case Sketch::IShape:
        path = frame::outlinePath({iShape(90, 90, 12, 9, 120)});
        break;
    // The S shape is a literal outline centred on 80: its flanges are 8 px thick at the tips and
    // 16 px at the web.
    case Sketch::SShape: {
        // Flanges thinning toward the tips.
        const QPolygonF outline({{35, 20},
                                 {125, 20},
                                 {125, 28},
                                 {85, 36},
                                 {85, 124},
                                 {125, 132},
                                 {125, 140},
                                 {35, 140},
                                 {35, 132},
                                 {75, 124},
                                 {75, 36},
                                 {35, 28}});
        path = frame::outlinePath({outline});
        break;
    }
    case Sketch::ReducedFlange:
        path = frame::outlinePath({iShape(100, 60, 12, 9, 120)});
        break;
    case Sketch::RectangularHollow:
        path = rectangularTube(80, 124, 9);
        break;
    case Sketch::SquareHollow:
        path = rectangularTube(110, 110, 9);
        break;
    case Sketch::Round:
        // Set explicitly so the inner circle is cut out as the tube's bore.
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(QPointF(kMid, kMid), 60, 60);
        path.addEllipse(QPointF(kMid, kMid), 51, 51);
        break;
    case Sketch::Channel:
        path = frame::outlinePath({channel(55, 55, 124, 11, 9, false)});
        break;
    case Sketch::ChannelsBackToBack:
        // The webs start 4 px either side of the centre, at x = 84 and 76, and the flanges run
        // outward to 136 and 24, leaving an 8 px gap between the backs.
        path = frame::outlinePath({channel(kMid + 4, 52, 124, 11, 9, false), channel(kMid - 4, 52, 124, 11, 9, true)});
        break;
    case Sketch::ChannelsToeToToe:
        // The webs sit at x = 22 and 138 and the 50 px flanges end at 72 and 88, so the toes face
        // each other across 16 px.
        path = frame::outlinePath({channel(22, 50, 116, 11, 9, false), channel(kSize - 22, 50, 116, 11, 9, true)});
        break;
    case Sketch::Angle:
        path = frame::outlinePath({angle(45, 130, 70, 105, 12, false)});
        break;
    case Sketch::LongLegsBackToBack:
        // The heels sit 4 px either side of the centre, with the long 100 px legs upright and the
        // 60 px legs running outward.
        path = frame::outlinePath({angle(kMid + 4, 130, 60, 100, 11, false), angle(kMid - 4, 130, 60, 100, 11, true)});
        break;
    case Sketch::ShortLegsBackToBack:
        // Same pairing with the legs swapped: the 60 px legs stand up and the 70 px legs run
        // outward.
        path = frame::outlinePath({angle(kMid + 4, 120, 70, 60, 11, false), angle(kMid - 4, 120, 70, 60, 11, true)});
        break;
    case Sketch::Tee:
        path = frame::outlinePath({tee(110, 13, 10, 100)});
        break;
    case Sketch::WeldedTee:
        path = frame::outlinePath({tee(120, 16, 12, 110)});
        break;
    case Sketch::Generic:
        // A plain rectangle; drawSketch writes a question mark inside this same rectangle.
        path.addRect(QRectF(40, 30, 80, 100));
        break;
    }
    // A Sketch value without a case here leaves the path empty, and only the axes are drawn.
    return path;
}

// The section in outline and fill, with its x and y axes.
QImage drawSketch(Sketch sketch) {
    QImage image(kSize, kSize, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 96), 2));
    painter.setBrush(QColor(176, 196, 222));
    painter.drawPath(sketchPath(sketch));
    painter.setPen(QPen(Qt::darkRed, 1, Qt::DashDotLine));
    painter.drawLine(QPointF(8, kMid), QPointF(kSize - 8, kMid));
    painter.drawLine(QPointF(kMid, 8), QPointF(kMid, kSize - 8));
    painter.setPen(Qt::darkRed);
    painter.setFont(QFont(QStringLiteral("Arial"), 8));
    painter.drawText(QPointF(kSize - 14, kMid - 4), QStringLiteral("x"));
    painter.drawText(QPointF(kMid + 4, 14), QStringLiteral("y"));
    // Only the generic sketch gets the question mark, centred in the 40, 30, 80 × 100 rectangle
    // that sketchPath draws for it.
    if (sketch == Sketch::Generic) {
        painter.setPen(QColor(0, 0, 96));
        painter.setFont(QFont(QStringLiteral("Arial"), 20));
        painter.drawText(QRectF(40, 30, 80, 100), Qt::AlignCenter, QStringLiteral("?"));
    }
    return image;
}

}  // namespace presmo
