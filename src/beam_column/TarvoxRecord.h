#pragma once
// The beam-column program's design record: its defaults, the repair of a
// record that carries no Factors data, the completion of an old record's
// values, and the working variables the input table does not cover.
#include "frame/ConfigRecord.h"
#include "frame/InputLimits.h"

#include <vector>

namespace frame {
struct DesignState;
}

namespace beam_column {

frame::TConfigRecord beamColumnDefaults();

// The numbers the program reads from a record, with the hard limits of the
// Input and Factors tabs' controls; the two kappas are ratios of end moments.
std::vector<frame::LimitedNumber> beamColumnLimitedNumbers();
// The record's load cases about x and y, each one of the three cases.
std::vector<frame::ListPosition> beamColumnListPositions();

// The repair of a record that carries no Factors data (Kx slot limits both
// 0): default factor slots, kappas and criteria, plus the Cf and Mfx groups
// when those are missing too. Does nothing otherwise.
void repairMissingFactors(frame::TConfigRecord& record);
// The matching completion of an old record's values (Kx, Ky, kappas, omegas,
// and Cf, Lx, Mfx, Mfy when their slots are missing). Does nothing when the
// Kx slot has limits.
void completeOldValues(frame::TConfigRecord& oldRecord);

// The minimum end moments negated for single curvature, the kappas and the
// omega case codes from the load cases and the moment-position switch.
void completeWorkingVariables(frame::DesignState& state, const frame::TConfigRecord& record);

// The Factors tab's switches from the record it shows.
void takeFactorSwitches(frame::DesignState& state, const frame::TConfigRecord& shown);

// Kappa, the minimum end moments, the omegas and their case codes derived
// from the moments, the entries and the switches in the state.
void deriveMomentFactors(frame::DesignState& state);

}  // namespace beam_column
