/*
 * Computes kappa through early returns, so a support switch overrides an entered kappa and a zero
 * maximum moment never reaches the division.
 */
#include "bending/EndMomentRatio.h"

#include "steel/MomentGradient.h"

namespace bending {

double endMomentRatio(const EndMomentRatioInput& in) {
    if (in.MomentBetweenSupports || in.FlangeUnsupported) return -1;
    if (!in.Automatic) return in.Kappa;
    if (in.MaxMoment == 0) return -1;
    const double minMoment = steel::effectiveMinMoment(in.MinMomentEntry, in.MaxMoment);
    return (in.SingleCurvature ? -1.0 : 1.0) * minMoment / in.MaxMoment;
}

}  // namespace bending
