#include "controls/ScrollMath.h"

#include "platform/text/NumberParse.h"
#include "platform/text/Real48.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace controls {
namespace {

// A double keeps at most 17 significant decimal digits.
constexpr int kDoubleDigits = 17;

// The shortest decimal that reads back as a finite, non-zero value, in
// scientific form: the digits after its point and the power of ten of its
// leading digit (2 and -1 for 0.375).
struct ShortestDecimal {
    int mantissaPlaces = 0;
    int exponent = 0;
};

ShortestDecimal shortestDecimal(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const std::string_view digits(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t exponentMark = digits.find('e');
    const std::size_t point = digits.find('.');
    ShortestDecimal shortest;
    if (point < exponentMark) shortest.mantissaPlaces = static_cast<int>(exponentMark - point - 1);
    std::string_view exponent = digits.substr(exponentMark + 1);
    if (exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), shortest.exponent);
    return shortest;
}

// The digits after the decimal point of the shortest decimal that reads back
// as `value`: 2 for 0.01, 3 for 0.375, 0 for 250.
int decimalPlaces(double value) {
    if (value == 0 || !std::isfinite(value)) return 0;
    const ShortestDecimal shortest = shortestDecimal(value);
    return std::max(0, shortest.mantissaPlaces - shortest.exponent);
}

// `value` rounded to `places` decimals, read back as the nearest double.
double roundedToPlaces(double value, int places) {
    if (value == 0 || !std::isfinite(value)) return value;
    // With all its significant digits kept, the value reads back unchanged.
    if (shortestDecimal(value).exponent + 1 + places >= kDoubleDigits) return value;
    // Fewer than 17 significant digits, after at most 324 zeros.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places);
    double rounded = value;
    if (written.ec != std::errc{} || std::from_chars(text, written.ptr, rounded).ec != std::errc{}) return value;
    // A sum that rounds away to nothing is 0, not -0.
    return rounded == 0 ? 0.0 : rounded;
}

}  // namespace

double trackScale(int track, double low, double high) {
    const double span = high - low;
    if (!(span > 0) || !std::isfinite(span)) return 0;
    return track / span;
}

int nearestPixel(double pixels) {
    constexpr double limit = 100000;
    if (std::isnan(pixels)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(pixels, -limit, limit)));
}

double unsnappedOffset(int pixels, double scale) { return scale > 0 ? pixels / scale : 0; }

double stepFrom(double from, double step, double count) {
    return roundedToPlaces(from + count * step, std::max(decimalPlaces(from), decimalPlaces(step)));
}

double snappedNumber(int pixels, double scale, double origin, double step) {
    const double units = unsnappedOffset(pixels, scale);
    if (!(step > 0)) return origin + units;
    return stepFrom(origin, step, std::nearbyint(units / step));
}

double readCandidate(const QString& typed, double emptyValue) {
    const double value = typed.isEmpty() ? emptyValue : text::toDouble(typed);
    // A number past the range of a 6-byte real is refused (the encoding
    // throws std::overflow_error); the number itself keeps every digit typed.
    text::encodeReal48(value);
    return value;
}

bool nearZero(double number, double smallest) { return number != 0 && std::fabs(number) < smallest; }

double clearOfZero(double number, double smallest, bool away) {
    if (!nearZero(number, smallest)) return number;
    return away ? std::copysign(smallest, number) : 0;
}

}  // namespace controls
