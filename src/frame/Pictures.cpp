/*
 * Paints the frame's three built-in pictures with QPainter onto fixed-size RGB32 images. The
 * splash and the logo share one I-section outline helper. Each function creates its image, sets up
 * the ground, and paints shapes in order, so later shapes cover earlier ones. It then ends the
 * painter before returning the image. All coordinates are fixed pixel positions within each
 * image's stated size.
 */
#include "frame/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace frame {
namespace {

// An I-section (wide flange) outline filling `box`.
QPolygonF iSection(const QRectF& box) {
    // Flange thickness is 16% of the box's height and web width is 16% of its width. In the 56 x
    // 56 splash box each is 8.96 pixels. The twelve points trace the outline from the top-left
    // corner around to the underside of the top-left flange.
    const double flange = box.height() * 0.16;
    const double web = box.width() * 0.16;
    const double cx = box.center().x();
    return QPolygonF({
        {box.left(), box.top()},
        {box.right(), box.top()},
        {box.right(), box.top() + flange},
        {cx + web / 2, box.top() + flange},
        {cx + web / 2, box.bottom() - flange},
        {box.right(), box.bottom() - flange},
        {box.right(), box.bottom()},
        {box.left(), box.bottom()},
        {box.left(), box.bottom() - flange},
        {cx - web / 2, box.bottom() - flange},
        {cx - web / 2, box.top() + flange},
        {box.left(), box.top() + flange},
    });
}

}  // namespace

QImage drawSplashPicture(const QString& title) {
    QImage image(400, 160, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A vertical gradient from y 0 to the image's bottom at 160, lighter at the top.
    QLinearGradient ground(0, 0, 0, 160);
    ground.setColorAt(0, QColor(32, 64, 112));
    ground.setColorAt(1, QColor(12, 28, 56));
    painter.fillRect(image.rect(), ground);

    // A column under axial load and end moments.
    painter.setPen(QPen(QColor(200, 210, 225), 2));
    painter.setBrush(QColor(120, 140, 170));
    // The column is 12 wide and 92 tall, centred on x 370. The line and triangle above it form the
    // axial load, whose tip at y 21 sits just above the column's top at 22.
    painter.drawRect(QRectF(364, 22, 12, 92));
    painter.drawLine(QPointF(370, 4), QPointF(370, 20));
    painter.drawPolygon(QPolygonF({{365, 14}, {375, 14}, {370, 21}}));
    painter.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree. Starting at 90 degrees and sweeping -180 draws the
    // right-hand half of each ellipse, once at the column's top and once at its bottom. NoBrush
    // keeps the arcs unfilled.
    painter.drawArc(QRectF(378, 10, 16, 26), 90 * 16, -180 * 16);
    painter.drawArc(QRectF(378, 100, 16, 26), 90 * 16, -180 * 16);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 210, 225));
    // With no pen, the section is filled without an outline.
    painter.drawPolygon(iSection(QRectF(24, 26, 56, 56)));

    painter.setPen(Qt::white);
    // Both fonts copy the painter's current font and change only pixel size and weight. This is
    // why the small font explicitly clears bold.
    QFont big(painter.font());
    big.setPixelSize(20);
    big.setBold(true);
    painter.setFont(big);
    painter.drawText(QRectF(96, 24, 262, 36), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    QFont small(painter.font());
    small.setPixelSize(12);
    small.setBold(false);
    painter.setFont(small);
    painter.drawText(QRectF(96, 62, 230, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Limit states design of steel members"));
    painter.drawText(QRectF(96, 82, 230, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 3.00"));
    // Painting is ended before the image is returned, because the painter is still active on it.
    painter.end();
    return image;
}

QImage drawLogo() {
    QImage image(75, 52, QImage::Format_RGB32);
    // Filled first because a newly constructed QImage's pixels are not initialised.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 64, 112));
    painter.drawPolygon(iSection(QRectF(4, 6, 30, 40)));
    // Column and beam in elevation.
    painter.setBrush(QColor(120, 140, 170));
    painter.drawRect(QRectF(44, 6, 6, 40));
    // The beam starts at x 50, the column's right edge, so the two shapes meet.
    painter.drawRect(QRectF(50, 10, 21, 5));
    painter.end();
    return image;
}

QImage drawPageSketch() {
    QImage image(111, 115, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    const QRectF sheet(20, 6, 71, 100);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    // The dashed rectangle marks the margins: 14 left, 8 top, 8 right and 12 bottom. On the 71 x
    // 100 sheet this leaves a 49 x 80 text area from (34, 14) to (83, 94).
    const QRectF text = sheet.adjusted(14, 8, -8, -12);
    painter.drawRect(text);
    painter.setPen(QPen(QColor(170, 170, 170), 1));
    // Grey rules every 6 pixels start at y 20 and must lie above 92, two pixels short of the
    // bottom at 94. The last rule is therefore at y 86. Each rule is inset 3 pixels from the
    // sides.
    for (double y = text.top() + 6; y < text.bottom() - 2; y += 6)
        painter.drawLine(QPointF(text.left() + 3, y), QPointF(text.right() - 3, y));
    painter.end();
    return image;
}

}  // namespace frame
