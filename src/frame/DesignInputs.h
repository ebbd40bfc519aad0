#pragma once
// The design inputs of a program as its description declares them, each
// once: record slot, working variable, control and the flags its change
// raises. Loading, saving and the working-variable copy are made from that
// table, so no form copies a slot by hand.
#include "frame/ProgramDescription.h"

class QWidget;
class TLimitScroll;

namespace frame {

// The controls of `form` that show inputs of `program` take their slots of
// `record`. Setting a control's parameters fires no change event.
void loadInputControls(QWidget& form, const ProgramDescription& program, const TConfigRecord& record);
// The controls of `form` that show inputs of `program` take the hard limits
// the program declares for those inputs (ProgramDescription::limitedNumbers),
// the same limits a record read from a file is checked against.
void applyHardLimits(QWidget& form, const ProgramDescription& program);
// The slots of the inputs whose controls `form` shows take the controls' state.
void saveInputControls(const QWidget& form, const ProgramDescription& program, TConfigRecord& record);
// A user change of the input shown by `control`: its working variable takes
// the control's value, the input's change flags are raised and the derived
// values follow. False when `control` shows no input of the program.
bool takeInputChange(DesignState& state, const ProgramDescription& program, const TLimitScroll& control);

// The program's derived values computed again from the state; each one that
// changed raises its flags.
void deriveDesignValues(DesignState& state, const ProgramDescription& program);

// One slot to and from its control.
void loadScroll(TLimitScroll& scroll, const TScrollSlot& slot);
TScrollSlot slotOfScroll(const TLimitScroll& scroll);

}  // namespace frame
