#include "bending/KurvatRecord.h"

namespace bending {

frame::TConfigRecord bendingDefaults() {
    frame::TConfigRecord r = frame::commonDefaults(frame::pkBending);
    r.MfxSlot = frame::loadSlot(6000);
    r.MfxMinSlot = frame::endMomentSlot(3000);
    r.MfySlot = frame::loadSlot(0);
    r.LySlot = frame::lengthSlot(10000);
    r.KappaSlot = {-1, 1, 0, 0.01};
    r.GraphMode = 1;
    r.MomentBetweenSupports = 0;
    r.SingleCurvatureX = 1;
    r.KappaAuto = 1;
    r.FlangeUnsupported = 0;
    return r;
}

}  // namespace bending
