/*
 * Supplies the compression program's record defaults, its limited numbers, and the repairs applied
 * when a record is accepted or converted from an old block. Both paths apply the Cf repair and the
 * criteria reset. An old block also seeds KLz from KLx, in the record here and in the working
 * state through completeCompressionVariables.
 */
#include "compression/PresmoRecord.h"

#include "frame/DesignState.h"

namespace compression {

using frame::TConfigRecord;

namespace {

void resetCriteria(TConfigRecord& r) {
    r.Criteria = {frame::kCriterionDefault, frame::kCriterionDefault, frame::kCriterionDefault};
}

void repairMissingCf(TConfigRecord& r) {
    // A Cf slot that has limits is left alone. Otherwise Cf gets a zero load slot, and KLx and KLz
    // both copy the whole KLy slot, limits and value.
    if (!frame::hasNoLimits(r.CfSlot)) return;
    r.CfSlot = frame::loadSlot(0);
    r.LxSlot = r.LySlot;
    r.KLzSlot = r.LySlot;
}

}  // namespace

TConfigRecord compressionDefaults() {
    TConfigRecord r = frame::commonDefaults(frame::pkCompression);
    r.CfSlot = frame::loadSlot(6000);
    r.LxSlot = frame::lengthSlot(10000);
    r.LySlot = frame::lengthSlot(10000);
    r.GraphMode = 0;
    r.KLzSlot = frame::lengthSlot(10000);
    return r;
}

std::vector<frame::LimitedNumber> compressionLimitedNumbers() {
    using frame::kLengthLimits;
    return {
        {QStringLiteral("Cf"), QStringLiteral("kN"), frame::kForceLimits, &TConfigRecord::CfSlot},
        {QStringLiteral("KLx"), QStringLiteral("mm"), kLengthLimits, &TConfigRecord::LxSlot},
        {QStringLiteral("KLy"), QStringLiteral("mm"), kLengthLimits, &TConfigRecord::LySlot},
        {QStringLiteral("KLz"), QStringLiteral("mm"), kLengthLimits, &TConfigRecord::KLzSlot},
        {QStringLiteral("Fy"), QStringLiteral("MPa"), frame::kFyLimits, &TConfigRecord::FySlot},
    };
}

void repairCompressionRecord(TConfigRecord& r) {
    repairMissingCf(r);
    // A nonzero MfxSlot.LimitMax marks moment data, which sends all three criteria back to their
    // defaults.
    if (r.MfxSlot.LimitMax != 0) resetCriteria(r);
}

void repairOldCompressionRecord(TConfigRecord& config, TConfigRecord& old) {
    repairMissingCf(config);
    if (frame::hasNoLimits(old.CfSlot)) {
        old.CfSlot.Value = 0;
        old.LxSlot.Value = old.LySlot.Value;
    }
    if (config.MfxSlot.LimitMax != 0 || old.MfxSlot.LimitMax != 0) resetCriteria(config);
    // The control shows what DesignKLz holds from the start.
    config.KLzSlot = config.LxSlot;
    config.KLzSlot.Value = old.LxSlot.Value;
}

void completeCompressionVariables(frame::DesignState& state, const TConfigRecord&, bool fromOld) {
    if (fromOld) state.DesignKLz = state.DesignKLx;
}

}  // namespace compression
