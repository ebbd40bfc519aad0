/*
 * Moves design inputs between the program's DesignInput table, form controls found by object name,
 * the config record and the working state. Loading and saving pair record slots with controls.
 * takeInputChange writes a control's value into the state, raises the input's flags and recomputes
 * the derived values. Those derived values raise their own flags only when they really change.
 */
#include "frame/DesignInputs.h"

#include "controls/LScroll.h"
#include "frame/DesignState.h"

#include <QWidget>

#include <cstring>
#include <vector>

namespace frame {

namespace {

// A TLimitScroll child whose object name is the input's control; null when the form does not show
// that input, so callers skip it.
template <typename Form>
TLimitScroll* controlOf(Form& form, const DesignInput& input) {
    return form.template findChild<TLimitScroll*>(input.control);
}

}  // namespace

void loadScroll(TLimitScroll& scroll, const TScrollSlot& slot) {
    scroll.SetParams(slot.LimitMin, slot.LimitMax, slot.Value, slot.Increment);
}

TScrollSlot slotOfScroll(const TLimitScroll& scroll) {
    return {scroll.LimitMin(), scroll.LimitMax(), scroll.Value(), scroll.Increment()};
}

void loadInputControls(QWidget& form, const ProgramDescription& program, const TConfigRecord& record) {
    for (const DesignInput& input : program.inputs)
        if (TLimitScroll* scroll = controlOf(form, input)) loadScroll(*scroll, record.*input.slot);
}

void applyHardLimits(QWidget& form, const ProgramDescription& program) {
    for (const LimitedNumber& number : program.limitedNumbers) {
        if (!number.slot) continue;
        // Every input bound to the limited slot takes the limits, so two controls sharing a slot
        // both get them.
        for (const DesignInput& input : program.inputs) {
            if (input.slot != number.slot) continue;
            TLimitScroll* scroll = controlOf(form, input);
            if (!scroll) continue;
            scroll->SetAbsMin(number.limits.min);
            scroll->SetAbsMax(number.limits.max);
            scroll->SetEqualAbsMin(number.limits.equalMin);
            scroll->SetEqualAbsMax(number.limits.equalMax);
            scroll->SetSmallestNonZero(number.limits.smallestNonZero);
        }
    }
}

void saveInputControls(const QWidget& form, const ProgramDescription& program, TConfigRecord& record) {
    for (const DesignInput& input : program.inputs)
        if (const TLimitScroll* scroll = controlOf(form, input)) record.*input.slot = slotOfScroll(*scroll);
}

namespace {

void raiseFlags(DesignState& state, unsigned changes) {
    if (changes & MarksSectionsDirty) state.SectionsDirty = true;
    if (changes & MarksGraphDirty) state.GraphDirty = true;
}

}  // namespace

bool takeInputChange(DesignState& state, const ProgramDescription& program, const TLimitScroll& control) {
    for (const DesignInput& input : program.inputs) {
        // The first input shown by this control wins; an input with no working member only raises
        // its flags.
        if (input.control != control.objectName()) continue;
        if (input.member) {
            const double previous = state.*input.member;
            state.*input.member = control.Value();
            // A crossing of zero marks the sections dirty: 0 to 5 does, 5 to 3 does not.
            if ((input.changes & MarksSectionsDirtyAcrossZero) && (previous == 0) != (control.Value() == 0))
                state.SectionsDirty = true;
        }
        raiseFlags(state, input.changes);
        // Derived values are computed after the member is written so they see the new input.
        deriveDesignValues(state, program);
        return true;
    }
    return false;
}

void deriveDesignValues(DesignState& state, const ProgramDescription& program) {
    if (!program.deriveValues) return;
    // Snapshot of every derived member, compared with the values deriveValues leaves.
    std::vector<double> before;
    before.reserve(program.derivedValues.size());
    for (const DerivedValue& value : program.derivedValues) before.push_back(state.*value.member);
    program.deriveValues(state);
    for (std::size_t i = 0; i < program.derivedValues.size(); ++i) {
        const DerivedValue& value = program.derivedValues[i];
        // Compared bit for bit: -0 and +0 print differently.
        const double now = state.*value.member;
        if (std::memcmp(&now, &before[i], sizeof now) != 0) raiseFlags(state, value.changes);
    }
}

}  // namespace frame
