#pragma once
// The bending-member program's design record: its defaults, the repair of a
// record written before kappa existed, and the completion of an old record.
#include "frame/ConfigRecord.h"
#include "frame/InputLimits.h"

#include <vector>

namespace frame {
struct DesignState;
}

namespace bending {

frame::TConfigRecord bendingDefaults();

// The numbers the program reads from a record, with the hard limits of the
// Input and Options tabs' controls.
std::vector<frame::LimitedNumber> bendingLimitedNumbers();

// A record whose kappa slot has no limits predates kappa: the kappa slot, and
// when the minimum end moment's slot has no limits either the three moment
// slots, get usable limits with the value 0; the criteria are reset. A
// record with kappa limits is left alone.
void repairMissingKappa(frame::TConfigRecord& config);

// An old record: `config` (the current record with the old block laid over
// it) is repaired; where the old block lacks kappa or the minimum end moment,
// the values of those slots (and of the two moment slots) become 0 in both
// `config` and `old`, so the design inputs taken from `old` agree.
void completeOldRecord(frame::TConfigRecord& config, frame::TConfigRecord& old);

// The Options tab's switches from the record it shows.
void takeOptionSwitches(frame::DesignState& state, const frame::TConfigRecord& shown);

// Kappa derived from the moments, the entry and the switches in the state.
void deriveKappa(frame::DesignState& state);

}  // namespace bending
