/*
 * Runs the bending check as a fixed chain: omega2 from kappa, then the moment resistances at that
 * omega2, then the design moments against them. checkBendingMember and reportBendingMember share
 * the first two steps and differ only in the last one, a pass-or-fail check versus the moment
 * ratios. Both build the resistance input through resistanceInput.
 */
#include "bending/MemberCheck.h"

namespace bending {

MomentResistanceInput resistanceInput(const BendingDesign& design, const steel::Section& section, int FlexuralClass,
                                      double omega2) {
    MomentResistanceInput input;
    input.FlexuralClass = FlexuralClass;
    input.section = section;
    input.L = design.DesignL;
    input.omega2 = omega2;
    input.Fy = design.DesignFy;
    input.scale = 1.0;
    input.ModulusE = design.ModulusE;
    input.ModulusG = design.ModulusG;
    input.Phi = design.Phi;
    return input;
}

// Each step is a guarded rule of its own, so a fault stops the chain at the
// step that raised it.
MemberCheck checkBendingMember(const BendingDesign& design, const steel::Section& section, int FlexuralClass) {
    MemberCheck result;
    // omega2 is computed once, then both stored in the result and fed to the resistance, so the
    // omega2 reported is the one actually used.
    result.omega2 = CalcOmega2(design.DesignKappa);
    result.resistance = CalcMomentResistance(resistanceInput(design, section, FlexuralClass, result.omega2));
    result.check = checkMoments(design.DesignMfx, design.DesignMfy, result.resistance.Mrx, result.resistance.Mry);
    return result;
}

MemberReport reportBendingMember(const BendingDesign& design, const steel::Section& section, int FlexuralClass) {
    MemberReport result;
    result.omega2 = CalcOmega2(design.DesignKappa);
    result.resistance = CalcMomentResistance(resistanceInput(design, section, FlexuralClass, result.omega2));
    result.ratios = momentRatios(design.DesignMfx, design.DesignMfy, result.resistance.Mrx, result.resistance.Mry);
    return result;
}

}  // namespace bending
