/*
 * Draws the beam-column diagram pictures in code instead of loading bitmaps. Valid names are a
 * family prefix plus a view plus ".bmp", or one of three shared load overlays, giving 19 names in
 * all. drawDiagramPicture rejects any other name and starts from a white image. For an overlay it
 * draws only that load, in red and without antialiasing. Otherwise it draws the member in oblique
 * projection and then adds the element its view asks for. The constants kNearEnd, kAlong,
 * kSectionX and kSectionY map section coordinates to picture pixels, and every drawing helper
 * places its shapes through them.
 */
#include "beam_column/DiagramPictures.h"

#include "frame/SectionOutline.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace beam_column {

namespace {

// Prefixes of the four families; familyOf maps any prefix outside these to the I-shape.
const char* const kFamilies[] = {"bcw", "bcre", "bcro", "bcsq"};
// Every view is three letters long, which drawDiagramPicture relies on when it splits a name with
// right(3) and chopped(3).
const char* const kFamilyViews[] = {"def", "klx", "kly", "mat"};
// These must equal the overlay names that Design.h asks for, such as "bccf.bmp".
const char* const kOverlays[] = {"bccf", "bcmfx", "bcmfy"};

enum class Family { IShape, Rectangular, Round, Square };

// The member in oblique projection, in picture pixels: the near end's
// centroid, the vector to the far end, and the section axes on screen.
const QPointF kNearEnd(85, 142);
// Vector from the near end to the far end, which therefore sits at (230, 58).
const QPointF kAlong(145, -84);
// Section x runs slanted on screen; section y points straight up, since screen y grows downward.
const QPointF kSectionX(0.94, 0.34);
const QPointF kSectionY(0, -1);
// Nearly unit length and nearly perpendicular to kAlong (dot product about −0.6).
const QPointF kAcross(0.5, 0.87);  // screen normal of the member axis

const QColor kLoadColour(255, 0, 0);

// Section x = 10, y = 0 lands at centre + (9.4, 3.4).
QPointF sectionPoint(QPointF centre, double x, double y) { return centre + x * kSectionX + y * kSectionY; }

// The outline of the cross-section, in section coordinates (pixels).
QList<QPolygonF> sectionOutlines(Family family) {
    QList<QPolygonF> outlines;
    switch (family) {
    case Family::IShape: {
        const double b = 24, d = 38, t = 6, w = 3;
        outlines << frame::iSectionOutline(b, b, d, t, w);
        break;
    }
    case Family::Rectangular:
    case Family::Square: {
        // b and d are half-width and half-depth: the outer box is 44 × 76 pixels for a rectangle
        // and 60 × 60 for a square, and the inner box is inset by t = 5.
        const double b = family == Family::Square ? 30 : 22, d = family == Family::Square ? 30 : 38, t = 5;
        outlines << QPolygonF({{-b, d}, {b, d}, {b, -d}, {-b, -d}});
        outlines << QPolygonF({{-b + t, d - t}, {b - t, d - t}, {b - t, -d + t}, {-b + t, -d + t}});
        break;
    }
    case Family::Round:
        // Outer circle first: drawMember takes the front outline as the outer one, and its
        // silhouette offset of 32 equals this radius.
        for (double r : {32.0, 27.0}) {
            QPolygonF circle;
            for (int i = 0; i < 48; ++i) {
                const double a = 2 * M_PI * i / 48;
                circle << QPointF(r * std::cos(a), r * std::sin(a));
            }
            outlines << circle;
        }
        break;
    }
    return outlines;
}

QPolygonF placed(const QPolygonF& outline, QPointF centre) {
    QPolygonF result;
    for (QPointF p : outline) result << sectionPoint(centre, p.x(), p.y());
    return result;
}

void drawMember(QPainter& painter, Family family) {
    painter.setPen(QPen(Qt::black, 1.4));
    painter.setBrush(Qt::NoBrush);
    const QList<QPolygonF> outlines = sectionOutlines(family);
    const QPointF farEnd = kNearEnd + kAlong;
    // Far end first, then the edges along the member, then the near end, which
    // is filled so that it hides what lies behind it.
    for (const QPolygonF& outline : outlines) painter.drawPolygon(placed(outline, farEnd));
    const QPolygonF& outer = outlines.front();
    for (QPointF corner : outer) {
        // A round outline has 48 corners, so it gets the two silhouette lines below instead of an
        // edge per corner.
        if (family == Family::Round) continue;
        painter.drawLine(sectionPoint(kNearEnd, corner.x(), corner.y()), sectionPoint(farEnd, corner.x(), corner.y()));
    }
    if (family == Family::Round) {
        // The silhouette of a tube: the two lines touching the end circles.
        for (double side : {-1.0, 1.0}) {
            const QPointF offset = 32 * side * kAcross;
            painter.drawLine(kNearEnd + offset, farEnd + offset);
        }
    }
    painter.setBrush(QColor(225, 225, 230));
    QPainterPath section;
    // Odd-even fill lets the inner outline of a hollow section cut a hole in the filled near end.
    section.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF& outline : outlines) section.addPolygon(placed(outline, kNearEnd));
    painter.drawPath(section);
    painter.setBrush(Qt::NoBrush);

    // Principal axes at the near end, towards the labels "x" and "y".
    painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    // The axes run further toward positive x and y, where the labels stand.
    painter.drawLine(sectionPoint(kNearEnd, -30, 0), sectionPoint(kNearEnd, 38, 0));
    painter.drawLine(sectionPoint(kNearEnd, 0, -50), sectionPoint(kNearEnd, 0, 58));
}

// Filled triangle of length size and half-width 0.45 × size; a zero-length shaft draws nothing and
// avoids dividing by zero.
void arrowhead(QPainter& painter, QPointF tip, QPointF from, double size = 8) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return;
    const QPointF u = d / length, n(-u.y(), u.x());
    painter.drawPolygon(QPolygonF({tip, tip - size * u + 0.45 * size * n, tip - size * u - 0.45 * size * n}));
}

void arrow(QPainter& painter, QPointF from, QPointF to) {
    painter.drawLine(from, to);
    arrowhead(painter, to, from);
}

// An elliptic arc about `centre` from angle `start` over `span` degrees
// (counter-clockwise on screen), with an arrowhead at its end.
void momentArc(QPainter& painter, QPointF centre, double rx, double ry, double start, double span) {
    QPolygonF arc;
    for (int i = 0; i <= 24; ++i) {
        // Degrees are turned to radians, and y is negated so that a positive span turns
        // counter-clockwise on screen.
        const double a = (start + span * i / 24) * M_PI / 180;
        arc << centre + QPointF(rx * std::cos(a), -ry * std::sin(a));
    }
    painter.drawPolyline(arc);
    // 25 points are drawn, and the head is aimed from arc[22], two points back, for a steadier
    // direction than the last segment gives.
    arrowhead(painter, arc.back(), arc[arc.size() - 3]);
}

void drawAxialForce(QPainter& painter) {
    // Both arrows point toward the member ends from outside, showing compression.
    arrow(painter, kNearEnd - 0.45 * kAlong, kNearEnd - 0.08 * kAlong);
    arrow(painter, kNearEnd + 1.45 * kAlong, kNearEnd + 1.08 * kAlong);
}

void drawMomentX(QPainter& painter) {
    // The start angles differ by 180°, so the two end moments turn opposite ways on screen.
    momentArc(painter, kNearEnd - 0.16 * kAlong, 9, 20, 60, 200);
    momentArc(painter, kNearEnd + 1.16 * kAlong, 9, 20, 240, 200);
}

void drawMomentY(QPainter& painter) {
    momentArc(painter, kNearEnd - 0.06 * kAlong + QPointF(0, 30), 20, 7, 160, 220);
    momentArc(painter, kNearEnd + 1.1 * kAlong + QPointF(18, 4), 20, 7, 340, 220);
}

void drawLoads(QPainter& painter, const QColor& colour, double width) {
    painter.setPen(QPen(colour, width));
    painter.setBrush(colour);
    drawAxialForce(painter);
    drawMomentX(painter);
    drawMomentY(painter);
    painter.setBrush(Qt::NoBrush);
}

// The member's axis bent into its buckled shape, bowing along `bow`.
void drawBuckledShape(QPainter& painter, QPointF bow) {
    painter.setPen(QPen(QColor(0, 0, 160), 1.6, Qt::DashLine));
    QPainterPath path(kNearEnd);
    // A quadratic curve's midpoint lies halfway between the chord midpoint and the control point,
    // so a control point at 2 × bow gives a peak deflection of exactly bow (22 pixels in both
    // calls).
    path.quadTo(kNearEnd + 0.5 * kAlong + 2 * bow, kNearEnd + kAlong);
    painter.drawPath(path);
    // End supports: small triangles under both ends of the axis.
    painter.setPen(QPen(Qt::black, 1));
    // Each triangle has its apex at an end of the axis and its 10-pixel base 8 pixels along bow;
    // bow must be non-zero, as it is divided by its own length.
    for (QPointF end : {kNearEnd, kNearEnd + kAlong})
        painter.drawPolygon(QPolygonF({end, end + bow / std::hypot(bow.x(), bow.y()) * 8 + QPointF(-5, 0),
                                       end + bow / std::hypot(bow.x(), bow.y()) * 8 + QPointF(5, 0)}));
}

void drawStressStrain(QPainter& painter) {
    const QPointF origin(196, 210);
    painter.setPen(QPen(Qt::black, 1));
    arrow(painter, origin, origin + QPointF(0, -62));
    arrow(painter, origin, origin + QPointF(110, 0));
    painter.setPen(QPen(QColor(0, 0, 160), 1.8));
    // Straight rise to Fy at 40 pixels, then a flat plateau.
    painter.drawPolyline(QPolygonF({origin, origin + QPointF(18, -40), origin + QPointF(100, -40)}));
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawLine(origin + QPointF(0, -40), origin + QPointF(18, -40));
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(origin + QPointF(-22, -36), QStringLiteral("Fy"));
    painter.drawText(origin + QPointF(-12, -54), QStringLiteral("σ"));
    painter.drawText(origin + QPointF(104, 12), QStringLiteral("ε"));
}

QImage whitePicture() {
    QImage image(kDiagramPictureWidth, kDiagramPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Any prefix not listed, "bcw" included, draws the I-shape.
Family familyOf(const QString& prefix) {
    if (prefix == QLatin1String("bcre")) return Family::Rectangular;
    if (prefix == QLatin1String("bcro")) return Family::Round;
    if (prefix == QLatin1String("bcsq")) return Family::Square;
    return Family::IShape;
}

}  // namespace

QStringList diagramPictureNames() {
    QStringList names;
    for (const char* family : kFamilies)
        for (const char* view : kFamilyViews)
            names << QLatin1String(family) + QLatin1String(view) + QStringLiteral(".bmp");
    for (const char* overlay : kOverlays) names << QLatin1String(overlay) + QStringLiteral(".bmp");
    return names;
}

QImage drawDiagramPicture(const QString& fileName) {
    // An unknown name gives a null image.
    if (!diagramPictureNames().contains(fileName)) return {};
    // Drops ".bmp" to leave the prefix and view, or the overlay name.
    const QString stem = fileName.chopped(4);
    QImage image = whitePicture();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    for (const char* overlay : kOverlays) {
        if (stem != QLatin1String(overlay)) continue;
        // Overlays lie over the plain member: only the one load, crisp and
        // red, so that no blended edge shows over the lines beneath.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(kLoadColour, 3));
        painter.setBrush(kLoadColour);
        if (stem == QLatin1String("bccf")) drawAxialForce(painter);
        if (stem == QLatin1String("bcmfx")) drawMomentX(painter);
        if (stem == QLatin1String("bcmfy")) drawMomentY(painter);
        return image;
    }

    // For "bcrokly.bmp", the view is "kly" and the family prefix is "bcro".
    const QString view = stem.right(3);
    const Family family = familyOf(stem.chopped(3));
    drawMember(painter, family);
    if (view == QLatin1String("def")) drawLoads(painter, Qt::black, 1.2);
    // klx bows along section y (screen up), while kly bows across the member along kAcross.
    if (view == QLatin1String("klx")) drawBuckledShape(painter, 22 * kSectionY);
    if (view == QLatin1String("kly")) drawBuckledShape(painter, 22 * kAcross);
    if (view == QLatin1String("mat")) drawStressStrain(painter);
    // The bottom-left pixel names the see-through colour: keep it white.
    painter.end();
    // Written after painter.end(), so the painter no longer holds the image while the pixel is
    // set.
    image.setPixel(0, kDiagramPictureHeight - 1, qRgb(255, 255, 255));
    return image;
}

}  // namespace beam_column
