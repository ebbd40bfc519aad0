/*
 * Defines the beam-column design record's defaults and limits, repairs records without Factors
 * data, and moves record values into the design state. Missing Factors data is recognised by the
 * Kx slot having no limits; repairMissingFactors then writes defaults, and completeOldValues
 * copies only the repaired values into an old record. completeWorkingVariables and
 * takeFactorSwitches load the state from a record, and deriveMomentFactors then recomputes kappa,
 * the minimum moments and the omegas through momentGradient.
 */
#include "beam_column/TarvoxRecord.h"

#include "beam_column/MomentFactors.h"
#include "frame/DesignState.h"

namespace beam_column {

using frame::TConfigRecord;
using frame::TScrollSlot;

namespace {

constexpr TScrollSlot kMinMomentSlot = frame::endMomentSlot(0);
constexpr TScrollSlot kFactorKSlot{0.5, 2.0, 1.0, 0.01};
constexpr TScrollSlot kOmega1Slot{0.4, 1.0, 0.6, 0.01};
constexpr TScrollSlot kOmega2Slot{1.0, 2.5, 1.75, 0.01};

}  // namespace

TConfigRecord beamColumnDefaults() {
    // Starts from the frame's common defaults for the combined program kind and then sets only the
    // beam-column fields.
    TConfigRecord r = frame::commonDefaults(frame::pkCombined);
    r.CfSlot = frame::loadSlot(6000);
    r.MfxSlot = frame::loadSlot(4000);
    r.MfxMinSlot = kMinMomentSlot;
    r.MfySlot = frame::loadSlot(0);
    r.MfyMinSlot = kMinMomentSlot;
    r.LxSlot = frame::lengthSlot(10000);
    r.LySlot = frame::lengthSlot(5000);
    r.KxSlot = kFactorKSlot;
    r.KySlot = kFactorKSlot;
    r.Omega1XSlot = kOmega1Slot;
    r.Omega2XSlot = kOmega2Slot;
    r.Omega1YSlot = kOmega1Slot;
    r.KappaX = 0;
    r.KappaY = 0;
    // The graph opens on mode 1, both load cases start at code 1, and both axes start in single
    // curvature with all three omegas automatic.
    r.GraphMode = 1;
    r.LoadCaseX = 1;
    r.LoadCaseY = 1;
    r.MomentBetweenSupports = 0;
    r.SingleCurvatureX = 1;
    r.SingleCurvatureY = 1;
    r.Omega1XAuto = 1;
    r.Omega2XAuto = 1;
    r.Omega1YAuto = 1;
    return r;
}

std::vector<frame::LimitedNumber> beamColumnLimitedNumbers() {
    using frame::kForceLimits;
    using frame::kLengthLimits;
    const frame::HardLimits factorK{0.5, 2.0};
    const frame::HardLimits omega1{0.4, 1.0};
    const frame::HardLimits omega2{1.0, 2.5};
    const frame::HardLimits kappa{-1, 1};
    // The kappa rows name no slot but a plain record field, limited to -1 to 1.
    return {
        {QStringLiteral("Cf"), QStringLiteral("kN"), kForceLimits, &TConfigRecord::CfSlot},
        {QStringLiteral("Mfx,max"), QStringLiteral("kN m"), kForceLimits, &TConfigRecord::MfxSlot},
        {QStringLiteral("Mfy,max"), QStringLiteral("kN m"), kForceLimits, &TConfigRecord::MfySlot},
        {QStringLiteral("Lx"), QStringLiteral("mm"), kLengthLimits, &TConfigRecord::LxSlot},
        {QStringLiteral("Ly"), QStringLiteral("mm"), kLengthLimits, &TConfigRecord::LySlot},
        {QStringLiteral("Fy"), QStringLiteral("MPa"), frame::kFyLimits, &TConfigRecord::FySlot},
        {QStringLiteral("Kx"), QString(), factorK, &TConfigRecord::KxSlot},
        {QStringLiteral("Ky"), QString(), factorK, &TConfigRecord::KySlot},
        {QStringLiteral("Mfx,min"), QStringLiteral("kN m"), kForceLimits, &TConfigRecord::MfxMinSlot},
        {QStringLiteral("Mfy,min"), QStringLiteral("kN m"), kForceLimits, &TConfigRecord::MfyMinSlot},
        {QStringLiteral("Omega1 about x"), QString(), omega1, &TConfigRecord::Omega1XSlot},
        {QStringLiteral("Omega2 about x"), QString(), omega2, &TConfigRecord::Omega2XSlot},
        {QStringLiteral("Omega1 about y"), QString(), omega1, &TConfigRecord::Omega1YSlot},
        {QStringLiteral("Kappa about x"), QString(), kappa, nullptr, &TConfigRecord::KappaX},
        {QStringLiteral("Kappa about y"), QString(), kappa, nullptr, &TConfigRecord::KappaY},
    };
}

std::vector<frame::ListPosition> beamColumnListPositions() {
    // Both axes offer the same three LoadCase codes in this order.
    const std::vector<std::int32_t> cases{static_cast<std::int32_t>(LoadCase::NoTransverseLoads),
                                          static_cast<std::int32_t>(LoadCase::DistributedLoads),
                                          static_cast<std::int32_t>(LoadCase::ConcentratedLoad)};
    return {{QStringLiteral("load case about x"), &TConfigRecord::LoadCaseX, cases},
            {QStringLiteral("load case about y"), &TConfigRecord::LoadCaseY, cases}};
}

namespace {

// A record that carries no factor data (written by another program) has no
// load case either: its 0 reads as a concentrated load, as when no case is
// checked, and the repair writes that case down.
void repairUnwrittenLoadCase(std::int32_t& loadCase) {
    if (loadCase == 0) loadCase = static_cast<std::int32_t>(LoadCase::ConcentratedLoad);
}

}  // namespace

void repairMissingFactors(TConfigRecord& r) {
    // A record whose Kx slot has limits returns unchanged; that is the only test for missing
    // Factors data.
    if (!frame::hasNoLimits(r.KxSlot)) return;
    repairUnwrittenLoadCase(r.LoadCaseX);
    repairUnwrittenLoadCase(r.LoadCaseY);
    r.MfxMinSlot = kMinMomentSlot;
    r.MfyMinSlot = kMinMomentSlot;
    r.KxSlot = kFactorKSlot;
    r.KySlot = kFactorKSlot;
    r.KappaX = 0;
    r.Omega1XSlot = kOmega1Slot;
    r.Omega2XSlot = kOmega2Slot;
    r.KappaY = 0;
    r.Omega1YSlot = kOmega1Slot;
    // When Cf is missing too, Cf starts at 0 and Lx takes Ly's slot.
    if (frame::hasNoLimits(r.CfSlot)) {
        r.CfSlot = frame::loadSlot(0);
        r.LxSlot = r.LySlot;
    }
    // A missing Mfx slot resets both moment slots to 0.
    if (frame::hasNoLimits(r.MfxSlot)) {
        r.MfxSlot = frame::loadSlot(0);
        r.MfySlot = frame::loadSlot(0);
    }
    // All three criteria go back to the default.
    r.Criteria = {frame::kCriterionDefault, frame::kCriterionDefault, frame::kCriterionDefault};
}

void completeOldValues(TConfigRecord& old) {
    // The values the repair gives these fields; the old record's limits stay.
    TConfigRecord repaired = old;
    // The copy is repaired so the repair's tests see the old record's own limits while old itself
    // keeps them.
    repairMissingFactors(repaired);
    // Only Value is copied back; when the old Kx slot had limits the copy equals old and each
    // assignment changes nothing.
    for (TScrollSlot TConfigRecord::*slot :
         {&TConfigRecord::KxSlot, &TConfigRecord::KySlot, &TConfigRecord::Omega1XSlot, &TConfigRecord::Omega2XSlot,
          &TConfigRecord::Omega1YSlot, &TConfigRecord::CfSlot, &TConfigRecord::LxSlot, &TConfigRecord::MfxSlot,
          &TConfigRecord::MfySlot})
        (old.*slot).Value = (repaired.*slot).Value;
    old.KappaX = repaired.KappaX;
    old.KappaY = repaired.KappaY;
    old.LoadCaseX = repaired.LoadCaseX;
    old.LoadCaseY = repaired.LoadCaseY;
}

void completeWorkingVariables(frame::DesignState& s, const TConfigRecord& r) {
    s.DesignKappaX = r.KappaX;
    s.DesignKappaY = r.KappaY;
    // The slots hold the size of the minimum end moment; single curvature
    // makes it negative (0 - v, so that a zero moment stays +0).
    s.DesignMfxMin = r.SingleCurvatureX != 0 ? 0.0 - r.MfxMinSlot.Value : r.MfxMinSlot.Value;
    s.DesignMfyMin = r.SingleCurvatureY != 0 ? 0.0 - r.MfyMinSlot.Value : r.MfyMinSlot.Value;
    s.Omega1CaseX = r.LoadCaseX;
    s.Omega1CaseY = r.LoadCaseY;
    // MomentBetweenSupports equal to 1 gives omega2 case 2, any other value case 1.
    s.Omega2CaseX = r.MomentBetweenSupports == 1 ? 2 : 1;
}

void takeFactorSwitches(frame::DesignState& s, const TConfigRecord& r) {
    s.SingleCurvatureX = r.SingleCurvatureX != 0;
    s.SingleCurvatureY = r.SingleCurvatureY != 0;
    s.LoadCaseX = r.LoadCaseX;
    s.LoadCaseY = r.LoadCaseY;
    s.MomentBetweenSupports = r.MomentBetweenSupports != 0;
    s.Omega1XAuto = r.Omega1XAuto != 0;
    // Omega2 about x counts as automatic whenever the moment-between-supports switch is on,
    // whatever the record's own flag says.
    s.Omega2XAuto = r.Omega2XAuto != 0 || s.MomentBetweenSupports;
    s.Omega1YAuto = r.Omega1YAuto != 0;
}

// Packs the maximum moments, the minimum-moment entries, the switches and the current derived
// values into one MomentGradientInput, runs momentGradient once and writes all ten results back
// into the state.
void deriveMomentFactors(frame::DesignState& s) {
    MomentGradientInput in;
    in.MaxMomentX = s.DesignMfx;
    in.MaxMomentY = s.DesignMfy;
    in.MinMomentEntryX = s.MfxMinEntry;
    in.MinMomentEntryY = s.MfyMinEntry;
    in.SingleCurvatureX = s.SingleCurvatureX;
    in.SingleCurvatureY = s.SingleCurvatureY;
    in.MomentBetweenSupports = s.MomentBetweenSupports;
    // loadCaseOfCode turns the stored integer code into a LoadCase.
    in.LoadX = loadCaseOfCode(s.LoadCaseX);
    in.LoadY = loadCaseOfCode(s.LoadCaseY);
    in.Omega1XAuto = s.Omega1XAuto;
    in.Omega2XAuto = s.Omega2XAuto;
    in.Omega1YAuto = s.Omega1YAuto;
    in.MinMomentX = s.DesignMfxMin;
    in.MinMomentY = s.DesignMfyMin;
    in.Omega1X = s.DesignOmega1X;
    in.Omega2X = s.DesignOmega2X;
    in.Omega1Y = s.DesignOmega1Y;
    const MomentGradient g = momentGradient(in);
    s.DesignKappaX = g.KappaX;
    s.DesignKappaY = g.KappaY;
    s.DesignMfxMin = g.MinMomentX;
    s.DesignMfyMin = g.MinMomentY;
    s.DesignOmega1X = g.Omega1X;
    s.DesignOmega2X = g.Omega2X;
    s.DesignOmega1Y = g.Omega1Y;
    s.Omega1CaseX = g.Omega1CaseX;
    s.Omega2CaseX = g.Omega2CaseX;
    s.Omega1CaseY = g.Omega1CaseY;
}

}  // namespace beam_column
