/*
 * Derives the moment-gradient factors about both axes. kappaX and kappaY turn each axis's maximum
 * and entered minimum end moment into kappa and the signed minimum moment, and omega1 maps a load
 * case and kappa to its factor. momentGradient runs these in order: kappa about x, then omega2,
 * then kappa about y, then omega1 for each axis from the kappa just found.
 */
#include "beam_column/MomentFactors.h"

#include <algorithm>
#include <cmath>

namespace beam_column {

double signedMinMoment(double size, bool singleCurvature) { return singleCurvature ? 0.0 - size : size; }

KappaX kappaX(double maxMoment, double previousMinMoment, double minMomentSize, bool singleCurvature,
              bool momentBetweenSupports, bool omega2Auto) {
    KappaX result;
    // No moment wins over the position switch: with maxMoment 0 and the switch set, the case is
    // still NoMoment.
    if (maxMoment == 0 || momentBetweenSupports) {
        result.Kappa = -1;
        result.MinMoment = previousMinMoment;
        result.Omega2Case = maxMoment == 0 ? omega2_case::NoMoment : omega2_case::MomentBetweenSupports;
    } else {
        result.MinMoment = signedMinMoment(minMomentSize, singleCurvature);
        result.Kappa = result.MinMoment / maxMoment;
        result.Omega2Case = omega2_case::FromKappa;
    }
    // Kappa and MinMoment are still derived; only the case code is overridden.
    if (!omega2Auto) result.Omega2Case = omega2_case::Entered;
    return result;
}

KappaY kappaY(double maxMoment, double previousMinMoment, double minMomentSize, bool singleCurvature) {
    if (maxMoment == 0) return {-1, previousMinMoment};
    const double minMoment = signedMinMoment(minMomentSize, singleCurvature);
    return {minMoment / maxMoment, minMoment};
}

Omega1 omega1(LoadCase loadCase, double kappa, double maxMoment) {
    switch (loadCase) {
    case LoadCase::NoTransverseLoads:
        // For example, kappa -1 gives 1.0, kappa 0.5 gives 0.4 and kappa 1 gives 0.2, raised to
        // 0.4.
        return {std::max(0.6 - 0.4 * kappa, 0.4), maxMoment == 0 ? omega1_case::NoMoment : omega1_case::FromKappa};
    case LoadCase::DistributedLoads:
        return {1.0, omega1_case::DistributedLoads};
    case LoadCase::ConcentratedLoad:
        // Breaking here shares the fallback return, so any value outside the three cases also gets
        // 0.85.
        break;
    }
    return {0.85, omega1_case::ConcentratedLoad};
}

MomentGradient momentGradient(const MomentGradientInput& in) {
    MomentGradient out;
    // The position switch forces the automatic path, so the case is never Entered and omega2 comes
    // from kappa -1.
    const bool omega2Auto = in.Omega2XAuto || in.MomentBetweenSupports;
    const KappaX x = kappaX(in.MaxMomentX, in.MinMomentX, steel::effectiveMinMoment(in.MinMomentEntryX, in.MaxMomentX),
                            in.SingleCurvatureX, in.MomentBetweenSupports, omega2Auto);
    out.KappaX = x.Kappa;
    out.MinMomentX = x.MinMoment;
    out.Omega2CaseX = x.Omega2Case;
    out.Omega2X = omega2Auto ? omega2(x.Kappa) : in.Omega2X;

    const KappaY y = kappaY(in.MaxMomentY, in.MinMomentY, steel::effectiveMinMoment(in.MinMomentEntryY, in.MaxMomentY),
                            in.SingleCurvatureY);
    out.KappaY = y.Kappa;
    out.MinMomentY = y.MinMoment;

    // An entered omega1 passes through unchanged; an automatic one uses the kappa derived above.
    const Omega1 o1x =
        in.Omega1XAuto ? omega1(in.LoadX, x.Kappa, in.MaxMomentX) : Omega1{in.Omega1X, omega1_case::Entered};
    out.Omega1X = o1x.Omega;
    out.Omega1CaseX = o1x.Case;
    const Omega1 o1y =
        in.Omega1YAuto ? omega1(in.LoadY, y.Kappa, in.MaxMomentY) : Omega1{in.Omega1Y, omega1_case::Entered};
    out.Omega1Y = o1y.Omega;
    out.Omega1CaseY = o1y.Case;
    return out;
}

// Codes other than 1 and 2, including 0 and negatives, count as concentrated.
LoadCase loadCaseOfCode(int code) {
    if (code == 1) return LoadCase::NoTransverseLoads;
    if (code == 2) return LoadCase::DistributedLoads;
    return LoadCase::ConcentratedLoad;
}

}  // namespace beam_column
