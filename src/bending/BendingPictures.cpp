/*
 * Draws the bending tab's member pictures into white RGB images instead of reading picture files.
 * The picture names are every family prefix joined with every view, plus the two moment overlays.
 * drawBendingPicture rejects any other name and splits the stem into prefix and view. It then
 * draws the member in one fixed oblique projection and adds moment arcs, lateral braces or a
 * material sketch. Section outlines are built in section coordinates, x right and y up, and
 * onSection maps them onto the near or far end.
 */
#include "bending/BendingPictures.h"

#include "frame/SectionOutline.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace bending {

namespace {

// Seven prefixes times three views give 21 names; with "bmx" and "bmy" there are 23.
const char* const kPrefixes[] = {"bw", "bre", "bro", "bsq", "bc", "bcb", "bct"};
const char* const kViews[] = {"def", "spt", "mat"};

// Oblique projection in picture pixels: the near end's centroid, the vector
// along the member, and the section's x and y axes on screen. The member
// lies above the length's dimension line, its near end between the letters
// "y" (above it) and "x" (to its right), clear of both.
const QPointF kNear(78, 146);
const QPointF kAlong(150, -87);
const QPointF kAxisX(0.94, 0.34);
const QPointF kAxisY(0, -1);

// Each section unit moves along the screen axes. For example, (10, 5) at kNear maps to (78 + 9.4,
// 146 + 3.4 - 5) = (87.4, 144.4).
QPointF onSection(QPointF centre, QPointF p) { return centre + p.x() * kAxisX + p.y() * kAxisY; }

// Corners run bottom-left, bottom-right, top-right, top-left, so the closed polygon has four edges
// and no crossing.
QPolygonF rectangle(double left, double bottom, double right, double top) {
    return QPolygonF({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

// A channel's outline, web at x = `web`, flanges towards `toes` (+1 or -1).
QPolygonF channel(double web, double toes) {
    // Flange width b, half-depth d, flange thickness t and web thickness w. With web -6 and toes
    // +1, the back is at -6, the inner web face at -3 and the toes at 7.
    const double b = 13, d = 26, t = 4, w = 3;
    const double back = web, inner = web + toes * w, tip = web + toes * b;
    return QPolygonF(
        {{back, d}, {tip, d}, {tip, d - t}, {inner, d - t}, {inner, -d + t}, {tip, -d + t}, {tip, -d}, {back, -d}});
}

// Hollow sections return the outer outline, then the inner one. The round one uses two 40-point
// rings of radius 23 and 19. Any prefix not matched here, "bw" included, falls through to the
// I-shape.
QList<QPolygonF> outlinesOf(const QString& prefix) {
    if (prefix == QLatin1String("bre")) return {rectangle(-15, -26, 15, 26), rectangle(-11, -22, 11, 22)};
    if (prefix == QLatin1String("bsq")) return {rectangle(-22, -22, 22, 22), rectangle(-18, -18, 18, 18)};
    if (prefix == QLatin1String("bro")) {
        QList<QPolygonF> rings;
        for (double r : {23.0, 19.0}) {
            QPolygonF ring;
            for (int i = 0; i < 40; ++i) {
                const double a = 2 * std::numbers::pi * i / 40;
                ring << QPointF(r * std::cos(a), r * std::sin(a));
            }
            rings << ring;
        }
        return rings;
    }
    // "bc" is one channel with its toes to the right; "bcb" places the backs at ±2 with the toes
    // outward; "bct" places the webs at ±20 with the toes inward.
    if (prefix == QLatin1String("bc")) return {channel(-6, 1)};
    if (prefix == QLatin1String("bcb")) return {channel(-2, -1), channel(2, 1)};
    if (prefix == QLatin1String("bct")) return {channel(-20, 1), channel(20, -1)};
    const double b = 18, d = 26, t = 4, w = 2;
    return {frame::iSectionOutline(b, b, d, t, w)};
}

QPolygonF at(const QPolygonF& outline, QPointF centre) {
    QPolygonF placed;
    for (QPointF p : outline) placed << onSection(centre, p);
    return placed;
}

// Draws the far end first, then the lines along the member, and finally the filled near face, so
// the face paints over whatever lies behind it.
void drawMember(QPainter& painter, const QString& prefix) {
    const QList<QPolygonF> outlines = outlinesOf(prefix);
    const bool round = prefix == QLatin1String("bro");
    const QPointF farEnd = kNear + kAlong;
    painter.setPen(QPen(Qt::black, 1.3));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& outline : outlines) painter.drawPolygon(at(outline, farEnd));
    // A ring's 40 corners would give 40 lines per ring. Instead, two lines offset by the outer
    // radius along (0.5, 0.866), a unit vector square to kAlong, mark the tube's sides.
    if (round) {
        const QPointF normal(0.5, 0.866);
        for (double side : {-23.0, 23.0}) painter.drawLine(kNear + side * normal, farEnd + side * normal);
    } else {
        for (const QPolygonF& outline : outlines)
            for (QPointF corner : outline) painter.drawLine(onSection(kNear, corner), onSection(farEnd, corner));
    }
    // The near end hides what lies behind it.
    QList<QPolygonF> nearOutlines;
    for (const QPolygonF& outline : outlines) nearOutlines << at(outline, kNear);
    const QPainterPath face = frame::outlinePath(nearOutlines);
    painter.setBrush(QColor(220, 224, 232));
    painter.drawPath(face);
    painter.setBrush(Qt::NoBrush);
    // The section axes, towards the letters "x" and "y".
    painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    // The axes run 30 back and 50 forward on x, and 38 down and 48 up on y, so they reach past the
    // section towards the labels.
    painter.drawLine(onSection(kNear, {-30, 0}), onSection(kNear, {50, 0}));
    painter.drawLine(onSection(kNear, {0, -38}), onSection(kNear, {0, 48}));
}

// Draws a filled triangle 8 pixels long and 7 wide, pointing from `from` to `tip`. Coincident
// points give no direction, so nothing is drawn.
void arrowTip(QPainter& painter, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    painter.drawPolygon(QPolygonF({tip, tip - 8 * u + 3.5 * n, tip - 8 * u - 3.5 * n}));
}

// A moment about an axis drawn as an arc round `centre`.
void momentArrow(QPainter& painter, QPointF centre, QSizeF radii, double fromDegrees, double spanDegrees) {
    // Uses 21 points over the span. The y term is negated because screen y grows downward, so
    // angles run anticlockwise on screen. From 70 with a span of 210, the arc ends at 280 degrees.
    QPolygonF arc;
    for (int i = 0; i <= 20; ++i) {
        const double a = (fromDegrees + spanDegrees * i / 20) * std::numbers::pi / 180;
        arc << centre + QPointF(radii.width() * std::cos(a), -radii.height() * std::sin(a));
    }
    painter.drawPolyline(arc);
    // The head is aimed from the third-last point, so its direction follows the arc over two steps
    // rather than one short chord.
    arrowTip(painter, arc.back(), arc[arc.size() - 3]);
}

void drawMomentX(QPainter& painter) {
    // The arcs sit 0.2 of the member length before the near end and after the far end. The second
    // starts 180 degrees on from the first, so the two arrows mirror each other.
    momentArrow(painter, kNear - 0.2 * kAlong, {10, 22}, 70, 210);
    momentArrow(painter, kNear + 1.2 * kAlong, {10, 22}, 250, 210);
}

void drawMomentY(QPainter& painter) {
    // Round the y axis below each end, clear of the "Mfy" labels.
    momentArrow(painter, onSection(kNear, {0, -30}), {20, 6}, 150, 230);
    momentArrow(painter, onSection(kNear + kAlong, {0, -30}), {20, 6}, 330, 230);
}

// Braces holding the compression flange at both ends of the unsupported length.
void drawSupports(QPainter& painter) {
    painter.setPen(QPen(QColor(0, 0, 160), 2));
    // Along values 0 and 1 place one brace at the near end and one at the far end. Each brace runs
    // 22 left and 6 up from 30 units above the centroid and ends in four hatch ticks.
    for (double along : {0.0, 1.0}) {
        const QPointF top = onSection(kNear + along * kAlong, {0, 30});
        const QPointF end = top + QPointF(-22, -6);
        painter.drawLine(top, end);
        for (int i = 0; i < 4; ++i) {
            const QPointF base = end + QPointF(0, -6 + 4 * i);
            painter.drawLine(base, base + QPointF(-5, 4));
        }
    }
}

void drawMaterial(QPainter& painter) {
    // Two arrowed axes, 56 up and 106 across, carry a line that rises over 16 pixels to a height
    // of 38, then runs flat to 96. The flat part is labelled "Fy".
    const QPointF origin(190, 250);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawLine(origin, origin + QPointF(0, -56));
    arrowTip(painter, origin + QPointF(0, -56), origin);
    painter.drawLine(origin, origin + QPointF(106, 0));
    arrowTip(painter, origin + QPointF(106, 0), origin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 160), 1.8));
    painter.drawPolyline(QPolygonF({origin, origin + QPointF(16, -38), origin + QPointF(96, -38)}));
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(origin + QPointF(-22, -34), QStringLiteral("Fy"));
}

}  // namespace

QStringList bendingPictureNames() {
    QStringList names;
    for (const char* prefix : kPrefixes)
        for (const char* view : kViews) names << QLatin1String(prefix) + QLatin1String(view) + QStringLiteral(".bmp");
    names << QStringLiteral("bmx.bmp") << QStringLiteral("bmy.bmp");
    return names;
}

QImage drawBendingPicture(const QString& fileName) {
    // The name is checked before the image is allocated, so an unknown name costs no drawing.
    if (!bendingPictureNames().contains(fileName)) return {};
    // Dropping ".bmp" leaves the stem. For "bcbmat", chopped(3) gives the prefix "bcb" and
    // right(3) gives the view "mat".
    const QString stem = fileName.chopped(4);
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (stem == QLatin1String("bmx") || stem == QLatin1String("bmy")) {
        // Crisp red over the plain member: no blended edge over the lines beneath.
        painter.setPen(QPen(QColor(255, 0, 0), 3));
        painter.setBrush(QColor(255, 0, 0));
        stem == QLatin1String("bmx") ? drawMomentX(painter) : drawMomentY(painter);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        drawMember(painter, stem.chopped(3));
        const QString view = stem.right(3);
        if (view == QLatin1String("def")) {
            painter.setPen(QPen(Qt::black, 1.2));
            painter.setBrush(Qt::black);
            drawMomentX(painter);
            drawMomentY(painter);
        } else if (view == QLatin1String("spt")) {
            drawSupports(painter);
        } else {
            drawMaterial(painter);
        }
    }
    painter.end();
    // The bottom-left pixel names the see-through colour: keep it white.
    image.setPixel(0, kPictureHeight - 1, qRgb(255, 255, 255));
    return image;
}

}  // namespace bending
