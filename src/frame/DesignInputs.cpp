#include "frame/DesignInputs.h"

#include "controls/LScroll.h"
#include "frame/DesignState.h"

#include <QWidget>

namespace frame {

namespace {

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

void saveInputControls(const QWidget& form, const ProgramDescription& program, TConfigRecord& record) {
    for (const DesignInput& input : program.inputs)
        if (const TLimitScroll* scroll = controlOf(form, input)) record.*input.slot = slotOfScroll(*scroll);
}

bool takeInputChange(DesignState& state, const ProgramDescription& program, const TLimitScroll& control) {
    for (const DesignInput& input : program.inputs) {
        if (input.control != control.objectName()) continue;
        if (input.member) state.*input.member = control.Value();
        if (input.changes & MarksSectionsDirty) state.SectionsDirty = true;
        if (input.changes & MarksGraphDirty) state.GraphDirty = true;
        return true;
    }
    return false;
}

}  // namespace frame
