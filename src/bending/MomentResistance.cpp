#include "bending/MomentResistance.h"

#include "platform/math/FloatGuard.h"
#include "steel/LateralTorsionalBuckling.h"
#include "steel/MomentGradient.h"

namespace bending {

namespace {

// The operations below keep the order of the written formulas, so the last
// digit matches a hand calculation done the same way.

// The cap at Phi Mp stays here, tested as "Phi Mp at least M1": a NaN M1 (a
// fault the guard reports anyway) gives Phi Mp, where the opposite test would
// keep the NaN.
LateralTorsional lateralTorsional(const MomentResistanceInput& in, double Mp) {
    LateralTorsional lt;
    const steel::Section& s = in.section;
    lt.Mu = steel::elasticCriticalMoment(in.omega2, in.L, in.ModulusE, in.ModulusG, s.Iy, s.Cw, s.J) * in.scale;
    if (steel::elasticBucklingGoverns(Mp, lt.Mu)) {
        lt.elastic = true;
        lt.Mrx = in.Phi * lt.Mu;
    } else {
        lt.M1 = steel::inelasticBucklingMoment(in.Phi, Mp, lt.Mu);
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
    r.Mucmp = steel::elasticBucklingLimit(r.Mp);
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
    return fpmath::guarded([&] { return steel::omega2(kappa); });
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
