#pragma once
// The bending check of factored moments against factored resistances.
// A value equal to its limit passes. Both functions run under a
// floating-point guard (fpmath::ArithmeticError on a fault).

namespace bending {

// The pass/fail check of the section: Mfx <= Mrx, Mfy <= Mry and the
// interaction sum <= 1. The sum is formed only when both single tests pass,
// so a zero resistance under a non-zero moment fails without a fault.
struct MomentCheck {
    bool xPasses = false;
    bool yPasses = false;
    bool sumFormed = false;
    double interactionSum = 0;  // Mfx / Mrx + Mfy / Mry; 0 unless formed
    bool passes = false;        // SectionOK
};

MomentCheck checkMoments(double Mfx, double Mfy, double Mrx, double Mry);

// The ratios a full report shows, always formed; a zero resistance is a
// division fault here.
struct MomentRatios {
    double rMx = 0;          // Mfx / Mrx
    double rMy = 0;          // Mfy / Mry
    double intChk = 0;       // Mfx / Mrx + Mfy / Mry
    bool xPasses = false;    // Mfx <= Mrx
    bool yPasses = false;    // Mfy <= Mry
    bool sumPasses = false;  // intChk <= 1
};

MomentRatios momentRatios(double Mfx, double Mfy, double Mrx, double Mry);

}  // namespace bending
