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

// `from` moved by `count` steps of `step`. The sum is rounded to the decimal
// places of `from` or of `step`, whichever has more, so that 0 + 37 steps of
// 0.01 is 0.37 and not the binary neighbour repeated additions drift to.
double stepFrom(double from, double step, double count);

// The number under a thumb `pixels` from the start of its track, whose start
// stands for `origin`: on the grid of `step` from `origin` (no rounding when
// the step is not positive).
double snappedNumber(int pixels, double scale, double origin, double step);

// The unrounded offset in units of a thumb `pixels` from the start of its track.
double unsnappedOffset(int pixels, double scale);

// Whether `number` lies nearer to 0 than `smallest`, the least distance from
// 0 a number other than 0 may have.
bool nearZero(double number, double smallest);

// `number`, or when it lies nearer to 0 than `smallest`, the nearest number
// that does not: `smallest` (with its sign) when `away`, else 0.
double clearOfZero(double number, double smallest, bool away);

// The number in an edit: `emptyValue` for an empty text, else the nearest
// double to the text, read with the suite's conversion (which throws
// text::ConvertError). Throws std::overflow_error for a number past the
// range of a 6-byte real.
double readCandidate(const QString& typed, double emptyValue);

}  // namespace controls
