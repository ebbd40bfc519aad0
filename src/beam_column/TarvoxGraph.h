#pragma once
// The beam-column program's Graph tab: its three modes and the data of each
// view from the design state.
#include "frame/GraphData.h"

#include <vector>

namespace beam_column {

// Modes Cf, Mx and My, the mode read back on show.
frame::GraphDescription tarvoxGraph();
// The three views (Cf, Mx, My) from the state: the compression view takes the
// length window and design length of the governing axis of the selected section.
std::vector<frame::GraphView> tarvoxGraphViews(const frame::DesignState& state);

}  // namespace beam_column
