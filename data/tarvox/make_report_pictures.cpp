// Draws the pictures the beam-column report templates show and writes them
// as JPEG files, the format the report viewer decodes with libjpeg.
// Usage: make_report_pictures <program folder>
#include "JpegWriter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The sketches are 160 x 160: the section in blue-grey with its x and y axes.
QImage canvas() {
    // All the pictures share this 160 x 160 white RGB888 canvas, centred on (80, 80).
    QImage image(160, 160, QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}

// Sets the antialiased dark-blue 2-pixel outline and the blue-grey fill that the drawing functions
// use for the section.
void sectionStyle(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 96), 2));
    painter.setBrush(QColor(176, 196, 222));
}

// Called after the section is drawn, so the dash-dot axes cross over it at the canvas centre (80,
// 80). NoBrush keeps the labels and lines from taking the section fill.
void axes(QPainter& painter) {
    painter.setPen(QPen(Qt::darkRed, 1, Qt::DashDotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(15, 80, 145, 80);
    painter.drawLine(80, 8, 80, 152);
    painter.setPen(Qt::darkRed);
    painter.drawText(QPointF(146, 77), QStringLiteral("x"));
    painter.drawText(QPointF(83, 12), QStringLiteral("y"));
}

// A doubly symmetric I-section (W, M, HP, WWF, SLB).
QImage drawISection() {
    QImage image = canvas();
    QPainter painter(&image);
    sectionStyle(painter);
    // The outline is traced around a 12-deep flange 80 wide, with the web spanning x 74 to 86.
    painter.drawPolygon(QPolygonF({{40, 20},
                                   {120, 20},
                                   {120, 32},
                                   {86, 32},
                                   {86, 128},
                                   {120, 128},
                                   {120, 140},
                                   {40, 140},
                                   {40, 128},
                                   {74, 128},
                                   {74, 32},
                                   {40, 32}}));
    axes(painter);
    return image;
}

// An S shape: narrow flanges whose inner faces slope toward the web.
QImage drawSSection() {
    QImage image = canvas();
    QPainter painter(&image);
    sectionStyle(painter);
    // Each flange is 8 deep at its tips (y 20 to 28) and 16 deep where it meets the web (y 20 to
    // 36), which gives the sloped inner faces.
    painter.drawPolygon(QPolygonF({{50, 20},
                                   {110, 20},
                                   {110, 28},
                                   {85, 36},
                                   {85, 124},
                                   {110, 132},
                                   {110, 140},
                                   {50, 140},
                                   {50, 132},
                                   {75, 124},
                                   {75, 36},
                                   {50, 28}}));
    axes(painter);
    return image;
}

// A hollow section with rounded corners, width x depth.
QImage drawBox(double width, double depth) {
    QImage image = canvas();
    QPainter painter(&image);
    sectionStyle(painter);
    // The box is centred on (80, 80): drawBox(84, 124) spans x 38–122 and y 18–142.
    const QRectF outer(80 - width / 2, 80 - depth / 2, width, depth);
    const QRectF inner = outer.adjusted(9, 9, -9, -9);
    QPainterPath path;
    // Both rectangles go into one path, and its default odd-even fill leaves the inner rectangle
    // unfilled, so the hole stays white.
    path.addRoundedRect(outer, 12, 12);
    path.addRoundedRect(inner, 5, 5);
    painter.drawPath(path);
    axes(painter);
    return image;
}

QImage drawCircularSection() {
    QImage image = canvas();
    QPainter painter(&image);
    sectionStyle(painter);
    QPainterPath path;
    // The same odd-even fill leaves a ring with a 9-pixel wall.
    path.addEllipse(QPointF(80, 80), 58, 58);
    path.addEllipse(QPointF(80, 80), 49, 49);
    painter.drawPath(path);
    axes(painter);
    return image;
}

// Any other family: the principal axes over a plain outline.
QImage drawOtherSection() {
    QImage image = canvas();
    QPainter painter(&image);
    sectionStyle(painter);
    // The outline is dashed and unfilled, so it marks no particular shape.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 96), 2, Qt::DashLine));
    painter.drawRect(QRectF(40, 20, 80, 120));
    axes(painter);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_report_pictures <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Every picture is drawn before the folder is made. The names carry the "pics/" subfolder and
    // are resolved against the program folder: 84 x 124 for the rectangular box and 116 x 116 for
    // the square one.
    const std::vector<std::pair<const char*, QImage>> pictures{
        {"pics/bi_sect.jpg", drawISection()},         {"pics/bs_sect.jpg", drawSSection()},
        {"pics/bre_sect.jpg", drawBox(84, 124)},      {"pics/bsq_sect.jpg", drawBox(116, 116)},
        {"pics/bro_sect.jpg", drawCircularSection()}, {"pics/bx_sect.jpg", drawOtherSection()}};
    if (!folder.mkpath(QStringLiteral("pics"))) {
        std::fprintf(stderr, "cannot write the report pictures into %s\n", argv[1]);
        return 1;
    }
    // Stops at the first picture that cannot be written.
    for (const auto& [name, picture] : pictures)
        if (!datagen::writeJpeg(picture, folder.filePath(QString::fromLatin1(name)))) {
            std::fprintf(stderr, "cannot write %s into %s\n", name, argv[1]);
            return 1;
        }
    return 0;
}
