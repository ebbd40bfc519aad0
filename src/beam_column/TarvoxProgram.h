#pragma once
// The beam-column program as the shared frame sees it.
#include "frame/ProgramDescription.h"

namespace beam_column {

frame::ProgramDescription tarvoxProgram();

// Runs the program: the application title, the main window, the about box and
// the report set-up form, then the message loop. `arguments` are those after
// the program's name.
int runTarvox(const QStringList& arguments);

}  // namespace beam_column
