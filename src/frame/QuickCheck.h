#pragma once
// The check an input tab runs after each change of one of its inputs: the
// section read last, classified again at the current inputs (a class found
// at other inputs could pass a section that fails now), through the
// program's design check, without reading the shape table again. Every input
// tab of every program runs exactly this.

namespace frame {

struct DesignState;
struct ProgramDescription;
class FormHost;

// Classifies and checks the section read last and stores SectionOK. Returns
// false, leaving SectionOK alone, when no section has been read yet or a rule
// met an arithmetic fault (bad section data): such a fault is dropped here.
bool recheckSelectedSection(DesignState& state, const ProgramDescription& program);

// recheckSelectedSection on the main window's state; when it stored a
// result, the status bar is repainted through SetShapeName.
void quickCheck(FormHost& mainForm);

}  // namespace frame
