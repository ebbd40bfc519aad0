#pragma once
// The moment-gradient factors of a beam-column: the end-moment ratio kappa
// about each axis, the equivalent uniform moment factor omega1 about x and y,
// and the factor omega2 about x for lateral-torsional buckling, with the case
// codes that tell the report how each factor was obtained.
//
// Moments in kN m. The minimum end moment is signed: negative when the member
// bends in single curvature about that axis.
#include "steel/MomentGradient.h"

namespace beam_column {

// omega2 about x from kappa: the formula every program shares.
using steel::omega2;

// Transverse loading of the span between supports about one axis, as stored
// in the design record (LoadCaseX, LoadCaseY).
enum class LoadCase : int { NoTransverseLoads = 1, DistributedLoads = 2, ConcentratedLoad = 3 };

// How omega1 (about x or y) was obtained.
namespace omega1_case {
inline constexpr int FromKappa = 1;
inline constexpr int DistributedLoads = 2;  // 1.0
inline constexpr int ConcentratedLoad = 3;  // 0.85
inline constexpr int NoMoment = 4;          // no transverse loads and no moment about the axis
inline constexpr int Entered = 5;
}  // namespace omega1_case

// How omega2 about x was obtained.
namespace omega2_case {
inline constexpr int FromKappa = 1;
inline constexpr int MomentBetweenSupports = 2;  // kappa taken as -1
inline constexpr int NoMoment = 3;               // kappa taken as -1
inline constexpr int Entered = 4;
}  // namespace omega2_case

// The minimum end moment with its sign: `size` negated for single curvature
// (as 0 - size, so that a zero moment stays +0).
double signedMinMoment(double size, bool singleCurvature);

struct KappaX {
    double Kappa = -1;
    double MinMoment = 0;  // signed minimum end moment
    int Omega2Case = omega2_case::FromKappa;
};

// Kappa about x. With no moment about x, or with the maximum moment between
// the lateral supports, kappa is -1 and `previousMinMoment` is kept;
// otherwise kappa is the signed minimum end moment over `maxMoment`. The
// omega2 case is Entered whenever omega2 is not computed automatically.
KappaX kappaX(double maxMoment, double previousMinMoment, double minMomentSize, bool singleCurvature,
              bool momentBetweenSupports, bool omega2Auto);

struct KappaY {
    double Kappa = -1;
    double MinMoment = 0;
};

// Kappa about y: -1 with no moment about y (the minimum end moment is then
// kept), else the signed minimum end moment over `maxMoment`.
KappaY kappaY(double maxMoment, double previousMinMoment, double minMomentSize, bool singleCurvature);

struct Omega1 {
    double Omega = 0.6;
    int Case = omega1_case::FromKappa;
};

// omega1 about one axis: 0.6 - 0.4 kappa, at least 0.4, without transverse
// loads; 1.0 for distributed or point loads; 0.85 for a concentrated load or
// moment. `maxMoment` only decides the case code without transverse loads.
Omega1 omega1(LoadCase loadCase, double kappa, double maxMoment);

// Everything the factors of both axes are derived from: the maximum moments,
// the minimum end moments as entered with their curvatures, the transverse
// loads, the moment-position switch and the Auto switches, and the current
// values, which a factor entered by the user (Auto off) keeps, as does a
// signed minimum moment where kappa is taken as -1.
struct MomentGradientInput {
    double MaxMomentX = 0, MaxMomentY = 0;
    double MinMomentEntryX = 0, MinMomentEntryY = 0;  // sizes as entered
    bool SingleCurvatureX = true, SingleCurvatureY = true;
    bool MomentBetweenSupports = false;
    LoadCase LoadX = LoadCase::NoTransverseLoads, LoadY = LoadCase::NoTransverseLoads;
    bool Omega1XAuto = true, Omega2XAuto = true, Omega1YAuto = true;
    double MinMomentX = 0, MinMomentY = 0;  // signed, as last derived
    double Omega1X = 0.6, Omega2X = 1.75, Omega1Y = 0.6;
};

struct MomentGradient {
    double KappaX = -1, KappaY = -1;
    double MinMomentX = 0, MinMomentY = 0;  // signed
    double Omega1X = 0.6, Omega2X = 1.75, Omega1Y = 0.6;
    int Omega1CaseX = omega1_case::FromKappa;
    int Omega2CaseX = omega2_case::FromKappa;
    int Omega1CaseY = omega1_case::FromKappa;
};

// Kappa about both axes, the three factors and their case codes. A minimum
// end moment counts at most as large as its maximum moment, so kappa stays
// within -1 to 1. With the maximum moment between the lateral supports
// omega2 is always computed (from kappa -1), whatever its Auto switch says.
MomentGradient momentGradient(const MomentGradientInput& input);

// The load case of a record's code: 1, 2, and any other code concentrated.
LoadCase loadCaseOfCode(int code);

// The factors as their controls show them: the display every program shares
// (the omegas are never negative, so cutting toward zero is cutting down).
using steel::truncateToHundredths;

}  // namespace beam_column
