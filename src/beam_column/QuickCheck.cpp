/*
 * Reruns the beam-column rule on the section read last after an input changes, without reading the
 * shape table again. beamColumnInput copies the state's shape code, flexural class, section
 * numbers and current design inputs into the rule's input. recheckSelectedSection runs
 * checkBeamColumn and stores its SectionOK. quickCheck repaints the status bar only when a result
 * was stored.
 */
#include "beam_column/QuickCheck.h"

#include "beam_column/SectionValues.h"
#include "frame/DesignState.h"
#include "frame/Main.h"
#include "platform/math/FloatGuard.h"

namespace beam_column {

BeamColumnInput beamColumnInput(const frame::DesignState& state) {
    BeamColumnInput in;
    in.ShapeCode = state.ShapeCode.toStdString();
    in.FlexuralClass = state.FlexuralClass;
    // The state's 17 section numbers become a steel::Section here; the flexural class and exponent
    // are those stored by the last reading and are not recomputed.
    in.Section = sectionFromProperties(state.SectionProperties);
    in.DesignCf = state.DesignCf;
    in.DesignMfx = state.DesignMfx;
    in.DesignMfy = state.DesignMfy;
    in.DesignLx = state.DesignLx;
    in.DesignLy = state.DesignLy;
    in.DesignKx = state.DesignKx;
    in.DesignKy = state.DesignKy;
    in.DesignFy = state.DesignFy;
    in.DesignOmega1X = state.DesignOmega1X;
    in.DesignOmega1Y = state.DesignOmega1Y;
    in.DesignOmega2X = state.DesignOmega2X;
    in.ModulusE = state.ModulusE;
    in.ModulusG = state.ModulusG;
    in.Phi = state.Phi;
    in.ExponentN = state.ExponentN;
    return in;
}

bool recheckSelectedSection(frame::DesignState& state) {
    if (!state.ShapeSelected) return false;
    try {
        // SectionOK is written only after checkBeamColumn returns, so an arithmetic fault leaves
        // the previous value in place.
        state.SectionOK = checkBeamColumn(beamColumnInput(state)).SectionOK;
    } catch (const fpmath::ArithmeticError&) {
        return false;
    }
    return true;
}

void quickCheck(frame::TMainForm& mainForm) {
    if (recheckSelectedSection(mainForm.State)) mainForm.SetShapeName(mainForm.State.ShapeName);
}

}  // namespace beam_column
