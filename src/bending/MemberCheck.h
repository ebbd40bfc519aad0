#pragma once
// The whole bending check of one section for the design inputs: omega2 from
// kappa, the resistances at the unsupported length and the check. The
// selected section's reading and the quick checks of the input tabs use
// checkBendingMember with the class found at the current inputs; the report
// uses reportBendingMember, which also forms every ratio. All throw
// fpmath::ArithmeticError on a floating-point fault.
#include "bending/FlexuralClass.h"
#include "bending/MomentCheck.h"
#include "bending/MomentResistance.h"

namespace bending {

// The design state values the check reads.
struct BendingDesign {
    double DesignMfx = 0;    // kN m, never negative
    double DesignMfy = 0;    // kN m
    double DesignL = 0;      // mm; 0 = laterally supported
    double DesignKappa = 0;  // end-moment ratio, -1 to 1
    double DesignFy = 0;     // MPa
    double ModulusE = 200000.0;
    double ModulusG = 77000.0;
    double Phi = 0.9;
};

// The input of the resistance for the design state, at scale 1.
MomentResistanceInput resistanceInput(const BendingDesign& design, const steel::Section& section, int FlexuralClass,
                                      double omega2);

struct MemberCheck {
    double omega2 = 0;
    MomentResistance resistance;
    MomentCheck check;  // check.passes is SectionOK
};

MemberCheck checkBendingMember(const BendingDesign& design, const steel::Section& section, int FlexuralClass);

struct MemberReport {
    double omega2 = 0;
    MomentResistance resistance;
    MomentRatios ratios;
};

MemberReport reportBendingMember(const BendingDesign& design, const steel::Section& section, int FlexuralClass);

}  // namespace bending
