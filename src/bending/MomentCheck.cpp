/*
 * Forms the bending verdict and the report's ratios from the same four moments; they differ in
 * when the divisions run, so the verdict avoids a fault the report meets.
 */
#include "bending/MomentCheck.h"

#include "platform/math/FloatGuard.h"

namespace bending {

MomentCheck checkMoments(double Mfx, double Mfy, double Mrx, double Mry) {
    return fpmath::guarded([&] {
        MomentCheck check;
        check.xPasses = Mfx <= Mrx;
        check.yPasses = Mfy <= Mry;
        if (check.xPasses && check.yPasses) {
            check.sumFormed = true;
            check.interactionSum = Mfx / Mrx + Mfy / Mry;
            // Example: Mfx 50, Mrx 100, Mfy 25, Mry 50 gives 0.5 + 0.5 = 1.0, which passes.
            check.passes = check.interactionSum <= 1.0;
        }
        return check;
    });
}

MomentRatios momentRatios(double Mfx, double Mfy, double Mrx, double Mry) {
    return fpmath::guarded([&] {
        MomentRatios ratios;
        ratios.rMx = Mfx / Mrx;
        ratios.rMy = Mfy / Mry;
        ratios.intChk = Mfx / Mrx + Mfy / Mry;
        ratios.xPasses = Mfx <= Mrx;
        ratios.yPasses = Mfy <= Mry;
        ratios.sumPasses = ratios.intChk <= 1.0;
        return ratios;
    });
}

}  // namespace bending
