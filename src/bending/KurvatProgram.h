#pragma once
// The bending-member program as the shared frame sees it.
#include "bending/MemberCheck.h"
#include "frame/ProgramDescription.h"

#include <QStringList>

namespace frame {
struct DesignState;
}

namespace bending {

// The program's tabs, in tab order.
enum KurvatTab : int { InputTab = 0, OptionsTab = 1, SelectTab = 2, GraphTab = 3, CheckTab = 4 };

frame::ProgramDescription kurvatProgram();

// The design values the rule reads from the state.
BendingDesign bendingDesign(const frame::DesignState& state);

// The classifier's input for a section of the current table at the current
// yield strength.
ClassificationInput classificationInput(const frame::DesignState& state, const steel::Section& section);

}  // namespace bending
