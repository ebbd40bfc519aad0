#pragma once
// The Graph tab of the bending program: two views, the strong-axis
// resistance Mrx and the weak-axis resistance Mry over the unsupported length.
#include "frame/GraphData.h"

namespace bending {

frame::GraphDescription kurvatGraph();

// The two views from the design state: each view's own moment window and
// design moment (times the curves' moment scale), the Ly window and DesignL.
std::vector<frame::GraphView> kurvatGraphViews(const frame::DesignState& state);

}  // namespace bending
