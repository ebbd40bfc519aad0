#include "controls/ScrollMath.h"

#include "platform/text/NumberParse.h"
#include "platform/text/Real48.h"

#include <algorithm>
#include <cmath>

namespace controls {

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

double snappedOffset(int pixels, double scale, double step) {
    const double units = unsnappedOffset(pixels, scale);
    if (!(step > 0)) return units;
    return std::nearbyint(units / step) * step;
}

double readCandidate(const QString& typed, double emptyValue) {
    const double value = typed.isEmpty() ? emptyValue : text::toDouble(typed);
    return text::roundToReal48(value);
}

}  // namespace controls
