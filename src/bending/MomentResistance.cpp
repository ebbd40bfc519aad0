#include "bending/MomentResistance.h"

#include "frame/LateralTorsionalBuckling.h"
#include "platform/math/FloatGuard.h"

namespace bending {

namespace {

// The operations below keep the order of the written formulas, so the last
// digit matches a hand calculation done the same way.

double omega2Of(double kappa) {
    double omega2 = 1.75 + 1.05 * kappa + 0.3 * (kappa * kappa);
    if (omega2 > 2.5) omega2 = 2.5;
    return omega2;
}

// The cap at Phi Mp stays here, tested as "Phi Mp at least M1": a NaN M1 (a
// fault the guard reports anyway) gives Phi Mp, where the opposite test would
// keep the NaN.
LateralTorsional lateralTorsional(const MomentResistanceInput& in, double Mp) {
    LateralTorsional lt;
    const BendingSection& s = in.section;
    lt.Mu = frame::elasticCriticalMoment(in.omega2, in.L, in.ModulusE, in.ModulusG, s.Iy, s.Cw, s.J) * in.scale;
    if (frame::elasticBucklingGoverns(Mp, lt.Mu)) {
        lt.elastic = true;
        lt.Mrx = in.Phi * lt.Mu;
    } else {
        lt.M1 = frame::inelasticBucklingMoment(in.Phi, Mp, lt.Mu);
        lt.Mrx = in.Phi * Mp >= lt.M1 ? lt.M1 : in.Phi * Mp;
    }
    return lt;
}

MomentResistance momentResistance(const MomentResistanceInput& in) {
    const bool plastic = in.FlexuralClass == 1 || in.FlexuralClass == 2;
    const double modulusX = plastic ? in.section.Zx : in.section.Sx;
    const double modulusY = plastic ? in.section.Zy : in.section.Sy;
    MomentResistance r;
    r.Mp = modulusX * in.Fy * 1e-6 * in.scale;
    r.Mry = in.Phi * modulusY * in.Fy * 1e-6 * in.scale;
    r.PhiMp = in.Phi * r.Mp;
    r.Mucmp = 0.67 * r.Mp;
    r.Mrx = r.PhiMp;
    if (in.L > 0) {
        const LateralTorsional lt = lateralTorsional(in, r.Mp);
        r.Mu = lt.Mu;
        r.M1 = lt.M1;
        r.Mrx = lt.Mrx;
    }
    r.elastic = r.Mucmp >= r.Mu;
    return r;
}

}  // namespace

double CalcOmega2(double kappa) {
    return fpmath::guarded([&] { return omega2Of(kappa); });
}

LateralTorsional CalcMu(const MomentResistanceInput& input, double Mp) {
    return fpmath::guarded([&] { return lateralTorsional(input, Mp); });
}

MomentResistance CalcMomentResistance(const MomentResistanceInput& input) {
    return fpmath::guarded([&] { return momentResistance(input); });
}

namespace unguarded {

LateralTorsional CalcMu(const MomentResistanceInput& input, double Mp) { return lateralTorsional(input, Mp); }

MomentResistance CalcMomentResistance(const MomentResistanceInput& input) { return momentResistance(input); }

}  // namespace unguarded

}  // namespace bending
