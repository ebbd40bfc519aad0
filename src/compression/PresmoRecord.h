#pragma once
// The compression-member program's design record: its defaults, the repairs
// of an accepted record and the completion of an old one.
#include "frame/ConfigRecord.h"
#include "frame/InputLimits.h"

#include <vector>

namespace frame {
struct DesignState;
}

namespace compression {

frame::TConfigRecord compressionDefaults();

// The numbers the program reads from a record, with the hard limits of the
// Input tab's controls.
std::vector<frame::LimitedNumber> compressionLimitedNumbers();

// A current record: a record without Cf limits gets the default Cf slot and
// KLx and KLz slots copied from its KLy slot; a record carrying moment data
// (a moment slot with limits) gets the default criteria. The two are
// independent.
void repairCompressionRecord(frame::TConfigRecord& record);

// An old record: `config` is the record with the old block laid over it,
// `old` the old block's own fields (whose values become the inputs). The Cf
// repair on `config`; an old block without Cf limits gets Cf 0 and KLx := KLy;
// moment data in either gives the default criteria. The KLz slot follows the
// KLx slot, as the old block holds no KLz.
void repairOldCompressionRecord(frame::TConfigRecord& config, frame::TConfigRecord& old);

// The working variables the input table does not cover: an old record's KLz
// is its KLx.
void completeCompressionVariables(frame::DesignState& state, const frame::TConfigRecord& record, bool fromOld);

}  // namespace compression
