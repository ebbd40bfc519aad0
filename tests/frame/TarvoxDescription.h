#pragma once
// The beam-column program's description, made once for the frame tests that
// read a real program's tables.
#include "beam_column/TarvoxProgram.h"
#include "frame/ProgramDescription.h"

namespace frametest {

inline const frame::ProgramDescription& tarvox() {
    static const frame::ProgramDescription program = beam_column::tarvoxProgram();
    return program;
}

}  // namespace frametest
