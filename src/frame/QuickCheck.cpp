/*
 * Re-runs the program's classify and checkSection hooks on the stored section properties. When a
 * result was stored, it passes the current shape name back through SetShapeName.
 */
#include "frame/QuickCheck.h"

#include "frame/DesignState.h"
#include "frame/FormHost.h"
#include "platform/math/FloatGuard.h"

namespace frame {

bool recheckSelectedSection(DesignState& state, const ProgramDescription& program) {
    if (!state.ShapeSelected || !program.checkSection) return false;
    try {
        const SectionClasses classes =
            program.classify ? program.classify(state, state.SectionProperties) : SectionClasses{};
        state.SectionOK = program.checkSection(state, classes);
    } catch (const fpmath::ArithmeticError&) {
        return false;
    }
    return true;
}

void quickCheck(FormHost& mainForm) {
    if (recheckSelectedSection(mainForm.State, mainForm.Program)) mainForm.SetShapeName(mainForm.State.ShapeName);
}

}  // namespace frame
