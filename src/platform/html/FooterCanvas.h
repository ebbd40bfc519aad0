#pragma once
// What a page footer is drawn on. Coordinates are in footer units of
// 1/96 inch (a screen pixel at normal size), whatever the printer's
// resolution: x from the paper's left edge, y from the top of the footer
// band, which lies in the bottom margin. Font sizes are in points.
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace html {

class FooterCanvas {
public:
    enum class Align { Left, Right };

    // `origin` is the band's top-left corner in device pixels of `painter`,
    // `devicePerUnit` the device pixels of one footer unit.
    FooterCanvas(QPainter& painter, QPointF origin, double devicePerUnit, int width, int height, int pageNumber);

    int width() const { return width_; }    // the paper's width
    int height() const { return height_; }  // the band's height (the bottom margin)
    // The page of the document being printed, counted from 1.
    int pageNumber() const { return pageNumber_; }

    void setFont(const QString& family, double pointSize);
    const QFont& font() const { return font_; }
    // Draws one line of text whose top is at `y`; `x` is its left end, or
    // its right end for Align::Right.
    void drawText(int x, int y, const QString& text, Align align = Align::Left);

private:
    QPainter& painter_;
    QPointF origin_;
    double devicePerUnit_;
    int width_;
    int height_;
    int pageNumber_;
    QFont font_;
};

}  // namespace html
