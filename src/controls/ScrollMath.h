#pragma once
// The arithmetic the two value-entry controls share: mapping numbers to thumb
// pixels and back, and reading a typed number.
#include <QString>

namespace controls {

// Pixels per unit for a track of `track` pixels over [low, high]; 0 when the
// span is empty, reversed or not finite, so that every thumb stands at the start.
double trackScale(int track, double low, double high);

// The nearest whole pixel (ties to the even one), kept within a range a
// widget can be placed at, so absurd numbers cannot overflow a coordinate.
int nearestPixel(double pixels);

// The offset in units of a thumb `pixels` from the start of its track, rounded
// to the nearest multiple of `step` (no rounding when the step is not positive).
double snappedOffset(int pixels, double scale, double step);

// The unrounded offset in units of a thumb `pixels` from the start of its track.
double unsnappedOffset(int pixels, double scale);

// The number in an edit: `emptyValue` for an empty text, else the text read
// with the suite's conversion (which throws text::ConvertError), held at the
// precision of a 6-byte real.
double readCandidate(const QString& typed, double emptyValue);

}  // namespace controls
