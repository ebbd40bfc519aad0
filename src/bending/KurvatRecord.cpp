/*
 * Supplies the bending record's defaults and input limits, upgrades records that lack kappa, and
 * moves the Options switches and kappa into DesignState. repairMissingKappa does the upgrade, and
 * completeOldRecord calls it first before zeroing the values the old block never held. deriveKappa
 * reads the switches that takeOptionSwitches copies into the state, so their order decides which
 * switch values kappa sees.
 */
#include "bending/KurvatRecord.h"

#include "bending/EndMomentRatio.h"
#include "frame/DesignState.h"

namespace bending {

using frame::TConfigRecord;
using frame::TScrollSlot;

namespace {

// Its first two fields match the hard limits of -1 and 1 that bendingLimitedNumbers gives Kappa.
constexpr TScrollSlot kKappaSlot{-1, 1, 0, 0.01};

}  // namespace

TConfigRecord bendingDefaults() {
    TConfigRecord r = frame::commonDefaults(frame::pkBending);
    r.MfxSlot = frame::loadSlot(6000);
    r.MfxMinSlot = frame::endMomentSlot(3000);
    r.MfySlot = frame::loadSlot(0);
    r.LySlot = frame::lengthSlot(10000);
    r.KappaSlot = kKappaSlot;
    r.GraphMode = 1;
    r.MomentBetweenSupports = 0;
    r.SingleCurvatureX = 1;
    r.KappaAuto = 1;
    r.FlangeUnsupported = 0;
    return r;
}

std::vector<frame::LimitedNumber> bendingLimitedNumbers() {
    using frame::kForceLimits;
    return {
        {QStringLiteral("Mfx,max"), QStringLiteral("kN m"), kForceLimits, &TConfigRecord::MfxSlot},
        {QStringLiteral("Mfy"), QStringLiteral("kN m"), kForceLimits, &TConfigRecord::MfySlot},
        {QStringLiteral("L"), QStringLiteral("mm"), frame::kLengthLimits, &TConfigRecord::LySlot},
        {QStringLiteral("Fy"), QStringLiteral("MPa"), frame::kFyLimits, &TConfigRecord::FySlot},
        {QStringLiteral("Mfx,min"), QStringLiteral("kN m"), kForceLimits, &TConfigRecord::MfxMinSlot},
        {QStringLiteral("Kappa"), QString(), {-1, 1}, &TConfigRecord::KappaSlot},
    };
}

void repairMissingKappa(TConfigRecord& r) {
    if (!frame::hasNoLimits(r.KappaSlot)) return;
    r.KappaSlot = kKappaSlot;
    // When neither slot has limits, all three moment slots are rebuilt with the value 0 rather
    // than the defaults of 6000 and 3000.
    if (frame::hasNoLimits(r.MfxMinSlot)) {
        r.MfxSlot = frame::loadSlot(0);
        r.MfxMinSlot = frame::endMomentSlot(0);
        r.MfySlot = frame::loadSlot(0);
    }
    r.Criteria = {frame::kCriterionDefault, frame::kCriterionDefault, frame::kCriterionDefault};
}

void completeOldRecord(TConfigRecord& config, TConfigRecord& old) {
    repairMissingKappa(config);
    // This tests old rather than config, because repairMissingKappa has just given config's kappa
    // slot limits, so config's own test would no longer fire.
    if (frame::hasNoLimits(old.KappaSlot)) config.KappaSlot.Value = old.KappaSlot.Value = 0;
    if (frame::hasNoLimits(old.MfxMinSlot))
        for (TScrollSlot TConfigRecord::*slot :
             {&TConfigRecord::MfxSlot, &TConfigRecord::MfxMinSlot, &TConfigRecord::MfySlot})
            (config.*slot).Value = (old.*slot).Value = 0;
}

void takeOptionSwitches(frame::DesignState& s, const TConfigRecord& r) {
    // Switches are stored as integers, and any nonzero value counts as on.
    s.SingleCurvatureX = r.SingleCurvatureX != 0;
    s.MomentBetweenSupports = r.MomentBetweenSupports != 0;
    s.FlangeUnsupported = r.FlangeUnsupported != 0;
    s.KappaAuto = r.KappaAuto != 0;
}

void deriveKappa(frame::DesignState& s) {
    EndMomentRatioInput in;
    in.MaxMoment = s.DesignMfx;
    in.MinMomentEntry = s.MfxMinEntry;
    in.SingleCurvature = s.SingleCurvatureX;
    in.MomentBetweenSupports = s.MomentBetweenSupports;
    in.FlangeUnsupported = s.FlangeUnsupported;
    in.Automatic = s.KappaAuto;
    // Seeding Kappa from the current value lets an entered kappa pass through unchanged when
    // KappaAuto is off and neither support switch is set.
    in.Kappa = s.DesignKappa;
    s.DesignKappa = endMomentRatio(in);
}

}  // namespace bending
