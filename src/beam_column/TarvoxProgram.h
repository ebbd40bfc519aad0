#pragma once
// The beam-column program as the shared frame sees it.
#include "beam_column/BeamColumnCheck.h"
#include "frame/ProgramDescription.h"

#include <QStringList>

namespace frame {
struct DesignState;
}

namespace beam_column {

// The program's tabs, in tab order.
enum TarvoxTab : int { InputTab = 0, FactorsTab = 1, SectionsTab = 2, GraphTab = 3, CheckTab = 4 };

frame::ProgramDescription tarvoxProgram();

// The rule's input from the design state: the section read last with the
// given classes, and the current inputs.
BeamColumnInput beamColumnInput(const frame::DesignState& state, const frame::SectionClasses& classes);
// The same with the classes of the last reading.
BeamColumnInput beamColumnInput(const frame::DesignState& state);

}  // namespace beam_column
