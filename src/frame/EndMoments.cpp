#include "frame/EndMoments.h"

#include "controls/LScroll.h"

#include <cmath>

namespace frame {

bool limitMinMoment(TLimitScroll& scroll, double maxMoment) {
    scroll.SetLimitMax(maxMoment);
    const bool lowered = scroll.Value() > maxMoment;
    if (lowered) scroll.SetValue(maxMoment);
    const double span = scroll.LimitMax() - scroll.LimitMin();
    // Computed in floating point: a zero step from a damaged record gives an
    // infinite or undefined quotient here, which leaves the step alone.
    if (std::trunc(span / scroll.Increment()) < 5) scroll.SetIncrement(span * 0.01);
    return lowered;
}

}  // namespace frame
