#pragma once
// The compression-member program as the shared frame sees it.
#include "compression/CompressionReport.h"
#include "compression/MemberCheck.h"
#include "frame/ProgramDescription.h"

namespace frame {
struct DesignState;
}  // namespace frame

namespace compression {

// The program's tabs, in tab order.
enum PresmoTab : int { InputTab = 0, SelectTab = 1, GraphTab = 2, CheckTab = 3 };

frame::ProgramDescription presmoProgram();

// The Graph tab: the x, y and z buckling views.
frame::GraphDescription presmoGraph();
std::vector<frame::GraphView> presmoGraphViews(const frame::DesignState& state);

// The rules' inputs from the design state: the section read last, the
// current inputs and the n of the last reading.
CheckInput checkInput(const frame::DesignState& state);
ReportInput reportInput(const frame::DesignState& state);

}  // namespace compression
