#pragma once
// The button glyphs of the value-entry controls, drawn pixel by pixel on a
// transparent image. A line covers its first point and stops before its last.
#include <QImage>

namespace controls::glyphs {

// 20 x 10: the enabled image in x 0-9, the disabled (grey) image in x 10-19.
QImage acceptPair();
QImage cancelPair();
// The left or right half of a pair.
QImage enabledHalf(const QImage& pair);
QImage disabledHalf(const QImage& pair);

// 7 x 7, black.
QImage minimum();
QImage decrement();
QImage increment();
QImage maximum();

}  // namespace controls::glyphs
