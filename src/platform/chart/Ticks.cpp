/*
 * Picks a round tick step for a linear axis, lists the step's multiples inside the range and
 * formats their labels. tickValues relies on tickStep returning 0 for every range it cannot
 * divide.
 */
#include "platform/chart/Ticks.h"

#include "platform/text/NumberFormat.h"

#include <cmath>

namespace chart {

double tickStep(double lo, double hi, int maxIntervals) {
    const double span = hi - lo;
    if (maxIntervals < 1 || !std::isfinite(span) || !(span > 0)) return 0;
    const double rough = span / maxIntervals;
    // power is the power of ten at or below the rough step: for 0 to 7.3 in 5 intervals, rough is
    // 1.46, power 1, and factor 1 falls short, so the step is 2 and the ticks are 0, 2, 4, 6.
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (;;) {
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power;
            // The rounding of log10 may leave the first candidate a little short.
            if (step >= rough * (1 - 1e-12)) return step;
        }
        // When even 5 times the power is short, factor 1 of the next decade is taken.
        power *= 10;
    }
}

std::vector<double> tickValues(double lo, double hi, int maxIntervals) {
    std::vector<double> values;
    const double step = tickStep(lo, hi, maxIntervals);
    if (step == 0) return values;
    // The tolerance lets a limit that is a multiple of the step only up to rounding still get its
    // tick.
    const double tolerance = step * 1e-9;
    const double first = std::ceil((lo - tolerance) / step);
    const double last = std::floor((hi + tolerance) / step);
    // The size check bounds the list however far apart first and last come out.
    for (double k = first; k <= last && values.size() <= static_cast<std::size_t>(maxIntervals) + 1; ++k)
        values.push_back(k == 0 ? 0.0 : k * step);
    return values;
}

QString tickLabel(double value) { return text::formatGeneral(value, 7); }

}  // namespace chart
