#pragma once
// The check an input tab runs after each change of one of its inputs: the
// beam-column rule on the section read last, without reading the shape table
// again. The Input and Factors tabs both run exactly this.
#include "beam_column/BeamColumnCheck.h"

namespace frame {
struct DesignState;
class TMainForm;
}  // namespace frame

namespace beam_column {

// The rule's input from the design state: the section read last with the
// classes and column-curve exponent of that reading, and the current inputs.
BeamColumnInput beamColumnInput(const frame::DesignState& state);

// Checks the section read last and stores SectionOK. Returns false, leaving
// SectionOK alone, when no section has been read yet or the rule met an
// arithmetic fault (bad section data): such a fault is dropped here.
bool recheckSelectedSection(frame::DesignState& state);

// recheckSelectedSection on the main window's state; when it stored a
// result, the status bar is repainted through SetShapeName.
void quickCheck(frame::TMainForm& mainForm);

}  // namespace beam_column
