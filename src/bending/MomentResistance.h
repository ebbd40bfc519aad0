#pragma once
// Factored moment resistances of a bending member: the equivalent-moment
// factor, the strong-axis resistance with lateral-torsional buckling over the
// unsupported length, and the weak-axis resistance.
//
// Every public function runs under a floating-point guard and throws
// fpmath::ArithmeticError instead of returning an infinity or a NaN; the
// callers decide whether to drop it, report a corrupted shape table or let
// it reach the default error box.
#include "steel/Section.h"

namespace bending {

// Equivalent-moment factor for the end-moment ratio kappa, capped at 2.5:
// steel::omega2 under a guard.
double CalcOmega2(double kappa);

// omega2 comes from CalcOmega2(DesignKappa); scale is 1 except in the
// candidate curves, which pass their moment scale (1000 for tables kept in
// N m).
struct MomentResistanceInput {
    int FlexuralClass = 0;   // 1 and 2 use the plastic moduli, any other value the elastic ones
    steel::Section section;  // reads Zx, Sx, Zy, Sy, Iy, Cw, J
    double L = 0;            // laterally unsupported length, mm; 0 = supported
    double omega2 = 1.0;
    double Fy = 0;  // MPa
    double scale = 1.0;
    double ModulusE = 200000.0;
    double ModulusG = 77000.0;
    double Phi = 0.9;
};

// The lateral-torsional part at the input's length.
struct LateralTorsional {
    double Mu = 0;         // elastic critical moment
    double M1 = 0;         // inelastic resistance before the Phi Mp cap; 0 on the elastic branch
    double Mrx = 0;        // strong-axis resistance at this length
    bool elastic = false;  // 0.67 Mp >= Mu: Mrx = Phi Mu
};

struct MomentResistance {
    double Mp = 0;     // plastic (class 1, 2) or yield (class 3, 4) moment
    double PhiMp = 0;  // strong-axis resistance of a laterally supported member
    double Mucmp = 0;  // 0.67 Mp, the limit of elastic buckling
    double Mu = 0;     // 0 when L <= 0 (not computed)
    double M1 = 0;     // 0 when not computed (L <= 0 or elastic buckling)
    double Mrx = 0;
    double Mry = 0;
    // Mucmp >= Mu: the elastic formula governs, or the member is laterally
    // supported (Mu is then 0). The report's choice of formula block.
    bool elastic = false;
};

// Mu at input.L and the resulting Mrx for the given Mp (at the input's
// scale). Always evaluates Mu, so a zero length is a division by zero: the
// candidate curves, which ask for Mrx at lengths proportional to ry, treat a
// row with ry = 0 as corrupted through it.
LateralTorsional CalcMu(const MomentResistanceInput& input, double Mp);

// Mp, Mrx and Mry; Mu only when L > 0.
MomentResistance CalcMomentResistance(const MomentResistanceInput& input);

// The same two rules without a guard of their own, for a caller that runs
// thousands of them under one fpmath::guarded (the candidate curves), where
// setting up a guard per call costs more than the rule. A fault shows only
// when the caller's guard checks.
namespace unguarded {
LateralTorsional CalcMu(const MomentResistanceInput& input, double Mp);
MomentResistance CalcMomentResistance(const MomentResistanceInput& input);
}  // namespace unguarded

}  // namespace bending
