#include "platform/html/FooterCanvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace html {

FooterCanvas::FooterCanvas(QPainter& painter, QPointF origin, double devicePerUnit, int width, int height,
                           int pageNumber)
    : painter_(painter),
      origin_(origin),
      devicePerUnit_(devicePerUnit),
      width_(width),
      height_(height),
      pageNumber_(pageNumber),
      font_(painter.font()) {}

void FooterCanvas::setFont(const QString& family, double pointSize) {
    font_ = QFont(family);
    font_.setPointSizeF(pointSize);
}

void FooterCanvas::drawText(int x, int y, const QString& text, Align align) {
    if (text.isEmpty()) return;
    // A point size resolves against the device's resolution, so the text
    // has its true size on paper while positions scale from footer units.
    painter_.save();
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    double left = origin_.x() + x * devicePerUnit_;
    if (align == Align::Right) left -= metrics.horizontalAdvance(text);
    const double baseline = origin_.y() + y * devicePerUnit_ + metrics.ascent();
    painter_.drawText(QPointF(left, baseline), text);
    painter_.restore();
}

}  // namespace html
