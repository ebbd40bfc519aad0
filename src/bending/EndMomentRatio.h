#pragma once
// The end-moment ratio kappa of a bending member, from which omega2 of the
// lateral-torsional resistance follows. Moments in kN m.

namespace bending {

struct EndMomentRatioInput {
    double MaxMoment = 0;       // Mfx,max, never negative
    double MinMomentEntry = 0;  // Mfx,min as entered, never negative
    bool SingleCurvature = true;
    bool MomentBetweenSupports = false;
    bool FlangeUnsupported = false;  // compression flange free at one end of the length
    bool Automatic = true;           // kappa from the end moments, else as entered
    double Kappa = 0;                // the current kappa: entered, or as last derived
};

// Under either support condition kappa is -1, entered or not. Automatic:
// the minimum over the maximum end moment, negative for single curvature,
// with the minimum counted at most as large as the maximum (so kappa stays
// within -1 to 1) and -1 with no maximum moment. Entered: `Kappa` as it is.
double endMomentRatio(const EndMomentRatioInput& input);

}  // namespace bending
