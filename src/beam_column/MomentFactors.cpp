#include "beam_column/MomentFactors.h"

#include <algorithm>
#include <cmath>

namespace beam_column {

double signedMinMoment(double size, bool singleCurvature) { return singleCurvature ? 0.0 - size : size; }

KappaX kappaX(double maxMoment, double previousMinMoment, double minMomentSize, bool singleCurvature,
              bool momentBetweenSupports, bool omega2Auto) {
    KappaX result;
    if (maxMoment == 0 || momentBetweenSupports) {
        result.Kappa = -1;
        result.MinMoment = previousMinMoment;
        result.Omega2Case = maxMoment == 0 ? omega2_case::NoMoment : omega2_case::MomentBetweenSupports;
    } else {
        result.MinMoment = signedMinMoment(minMomentSize, singleCurvature);
        result.Kappa = result.MinMoment / maxMoment;
        result.Omega2Case = omega2_case::FromKappa;
    }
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
        return {std::max(0.6 - 0.4 * kappa, 0.4), maxMoment == 0 ? omega1_case::NoMoment : omega1_case::FromKappa};
    case LoadCase::DistributedLoads:
        return {1.0, omega1_case::DistributedLoads};
    case LoadCase::ConcentratedLoad:
        break;
    }
    return {0.85, omega1_case::ConcentratedLoad};
}

}  // namespace beam_column
