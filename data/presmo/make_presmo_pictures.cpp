// Draws the pictures installed beside the compression program: the splash
// picture and the member sketches of the Input tab's diagram, one set per
// picture prefix ("cw" + "def.bmp" ...), the KLz pictures of the singly
// symmetric and asymmetric families, and the Cf overlay. The sketches lie on
// white, the colour the diagram treats as transparent, so the labels drawn
// under them show through.
// Usage: make_presmo_pictures <program folder>
#include "compression/SplashTitle.h"
#include "frame/Pictures.h"
#include "frame/SectionOutline.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdio>

namespace {

// The picture lies at (5, 75) in the 330 x 336 view.
const QSize kPictureSize(320, 256);
// The member in oblique projection, in picture pixels.
const QPointF kNearEnd(100, 140);
// From the near end to the far end, so the far end lands at (250, 54), up and to the right of the
// near end.
const QPointF kAlong(150, -86);
// Pixel directions of the section's x and y axes. Y is (0, -1) because image rows grow downwards,
// so positive section y points up on screen.
const QPointF kSectionX(0.94, 0.34);
const QPointF kSectionY(0, -1);
// The sections are drawn at this scale, so the member lies between the
// dimension lines of the labels.
constexpr double kSectionScale = 0.55;

using Outline = QList<QPolygonF>;

QPolygonF rect(double x0, double y0, double x1, double y1) {
    return QPolygonF({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

QPolygonF iShape(double top, double bottom, double d) { return frame::iSectionOutline(top, bottom, d, 5, 3); }

// d is the half depth, so the channel spans y from -32 to 32. A side of -1 mirrors the flanges and
// the web thickness to the left of offset.
QPolygonF channel(double side, double offset) {
    // Web at x = offset, flanges towards `side`.
    const double d = 32, b = 18 * side, t = 5, w = 3 * side;
    return QPolygonF({{offset, d},
                      {offset + b, d},
                      {offset + b, d - t},
                      {offset + w, d - t},
                      {offset + w, -d + t},
                      {offset + b, -d + t},
                      {offset + b, -d},
                      {offset, -d}});
}

// A side of -1 mirrors the horizontal leg and the thickness to the left of offset. The vertical
// leg spans y from -30 to 30.
QPolygonF angle(double side, double offset) {
    const double h = 30, b = 24 * side, t = 5 * side;
    return QPolygonF(
        {{offset, h}, {offset + t, h}, {offset + t, 5 - h + 5}, {offset + b, 10 - h}, {offset + b, -h}, {offset, -h}});
}

// 40 points, 9 degrees apart, centred on the origin.
QPolygonF circle(double r) {
    QPolygonF c;
    for (int i = 0; i < 40; ++i) c << QPointF(r * std::cos(2 * M_PI * i / 40), r * std::sin(2 * M_PI * i / 40));
    return c;
}

// Section outline for a picture prefix, in section units centred on the origin, with one polygon
// per part. Hollow sections give an outer and an inner polygon. Any prefix not listed, including
// "cw", gets the doubly symmetric I-shape.
Outline outlineOf(const QString& prefix) {
    if (prefix == QLatin1String("cre")) return {rect(-20, -34, 20, 34), rect(-15, -29, 15, 29)};
    if (prefix == QLatin1String("csq")) return {rect(-28, -28, 28, 28), rect(-23, -23, 23, 23)};
    if (prefix == QLatin1String("cro")) return {circle(30), circle(25)};
    if (prefix == QLatin1String("cc")) return {channel(1, -8)};
    // ccb keeps the webs 6 units apart with the flanges pointing away from each other. cct puts
    // the webs 72 apart with the flanges facing inwards.
    if (prefix == QLatin1String("ccb")) return {channel(-1, -3), channel(1, 3)};
    if (prefix == QLatin1String("cct")) return {channel(1, -36), channel(-1, 36)};
    if (prefix == QLatin1String("cl")) return {angle(1, -10)};
    if (prefix == QLatin1String("cll")) return {angle(-1, -3), angle(1, 3)};
    if (prefix == QLatin1String("cwr")) return {iShape(24, 14, 36)};
    if (prefix == QLatin1String("cwt"))
        return {QPolygonF({{-24, 20}, {24, 20}, {24, 15}, {3, 15}, {3, -26}, {-3, -26}, {-3, 15}, {-24, 15}})};
    return {iShape(24, 24, 36)};
}

// Maps a section point to pixels. For example, (10, 20) at the near end gives 100 + 0.55 * 9.4 =
// 105.17 and 140 + 0.55 * (3.4 - 20) = 130.87.
QPointF at(QPointF centre, QPointF p) { return centre + kSectionScale * (p.x() * kSectionX + p.y() * kSectionY); }

// Draws in back-to-front order: far-end outlines unfilled, then the edges along the member, then
// the filled near face, which covers the edge lines behind it.
void drawMember(QPainter& painter, const Outline& outline, const QColor& fill) {
    const QPointF farEnd = kNearEnd + kAlong;
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& part : outline) {
        QPolygonF far;
        for (QPointF p : part) far << at(farEnd, p);
        painter.drawPolygon(far);
    }
    // Outlines with more than 12 points take every tenth vertex, so a 40-point circle gives 4 edge
    // lines; smaller outlines draw one line per vertex.
    for (const QPolygonF& part : outline)
        for (int i = 0; i<part.size(); i += part.size()> 12 ? 10 : 1)
            painter.drawLine(at(kNearEnd, part[i]), at(farEnd, part[i]));
    painter.setBrush(fill);
    for (const QPolygonF& part : outline) {
        QPolygonF near;
        for (QPointF p : part) near << at(kNearEnd, p);
        painter.drawPolygon(near);
    }
}

// The buckled shape of the member's axis, bowed along `direction`.
void drawBuckledAxis(QPainter& painter, QPointF direction) {
    painter.setPen(QPen(QColor(0, 0, 255), 2, Qt::DashLine));
    QPolygonF axis;
    // 21 points from the near end to the far end. The bow 22 sin(pi s) is 0 at both ends and 22 px
    // at mid-length.
    for (int i = 0; i <= 20; ++i) {
        const double s = i / 20.0;
        axis << kNearEnd + s * kAlong + 22 * std::sin(M_PI * s) * direction;
    }
    painter.drawPolyline(axis);
}

void drawTwist(QPainter& painter) {
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    const QPointF mid = kNearEnd + 0.5 * kAlong;
    // Qt angles are in sixteenths of a degree: the arc starts at 30 degrees and sweeps 240 degrees
    // counter-clockwise around mid-length.
    painter.drawArc(QRectF(mid - QPointF(40, 40), QSizeF(80, 80)), 30 * 16, 240 * 16);
    // The arc's starting point at 30 degrees, with y negated because image rows grow downwards;
    // the arrowhead is drawn there.
    const QPointF tip = mid + QPointF(40 * std::cos(M_PI / 6), -40 * std::sin(M_PI / 6));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawPolygon(QPolygonF({tip, tip + QPointF(-9, -4), tip + QPointF(-2, 9)}));
}

// Every picture starts from the same white RGB32 canvas.
QImage blank() {
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage memberPicture(const QString& prefix, const QString& view) {
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The "mat" view uses a darker fill; klx, kly and klz add an overlay, and any other view, such
    // as "def", shows the member alone.
    const bool material = view == QLatin1String("mat");
    drawMember(painter, outlineOf(prefix), material ? QColor(160, 160, 160) : QColor(220, 220, 220));
    if (view == QLatin1String("klx")) drawBuckledAxis(painter, QPointF(0, -1));
    if (view == QLatin1String("kly")) drawBuckledAxis(painter, kSectionX);
    if (view == QLatin1String("klz")) drawTwist(painter);
    return image;
}

// The compressive force at both ends, in red.
QImage cfOverlay() {
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 3));
    painter.setBrush(QColor(255, 0, 0));
    // Unit vector along the member, since kAlong is about 172.9 px long.
    const QPointF unit = kAlong / std::hypot(kAlong.x(), kAlong.y());
    // Each arrow starts 60 px outside a member end and stops 4 px short of it, so the two arrows
    // point at each other.
    const QPointF ends[2][2] = {{kNearEnd - 60 * unit, kNearEnd - 4 * unit},
                                {kNearEnd + kAlong + 60 * unit, kNearEnd + kAlong + 4 * unit}};
    for (const auto& end : ends) {
        painter.drawLine(end[0], end[1]);
        const QPointF d = end[1] - end[0];
        const QPointF u = d / std::hypot(d.x(), d.y());
        const QPointF n(-u.y(), u.x());
        // Arrowhead 10 px long and 10 px wide, with its point at the arrow's end.
        painter.drawPolygon(QPolygonF({end[1], end[1] - 10 * u + 5 * n, end[1] - 10 * u - 5 * n}));
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // Created before any drawing, so the Qt GUI classes used to paint the pictures are set up.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_presmo_pictures <program folder>\n");
        // Exit code 2 means wrong usage; 1 means a folder or file error.
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder and any missing parents; this succeeds when the folder already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // ok is chained with &&, so after the first failed save no further picture is drawn or
    // written.
    bool ok = frame::drawSplashPicture(QString::fromLatin1(compression::kSplashTitle))
                  .save(folder.filePath(QStringLiteral("splash1.bmp")), "BMP");
    ok = ok && cfOverlay().save(folder.filePath(QStringLiteral("ccf.bmp")), "BMP");
    // Every prefix gets the def, klx, kly and mat views.
    const char* const prefixes[] = {"cw", "cre", "cro", "csq", "cc", "ccb", "cct", "cll", "cl", "cwr", "cwt"};
    for (const char* prefix : prefixes) {
        QStringList views{QStringLiteral("def"), QStringLiteral("klx"), QStringLiteral("kly"), QStringLiteral("mat")};
        const QString p = QString::fromLatin1(prefix);
        // Only these five prefixes get a klz picture as well.
        if (p == QLatin1String("cc") || p == QLatin1String("cl") || p == QLatin1String("cwr") ||
            p == QLatin1String("cll") || p == QLatin1String("cwt"))
            views << QStringLiteral("klz");
        for (const QString& view : views)
            ok = ok && memberPicture(p, view).save(folder.filePath(p + view + QStringLiteral(".bmp")), "BMP");
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
