#pragma once
// The compression-member program as the shared frame sees it.
#include "compression/CompressionReport.h"
#include "compression/MemberCheck.h"
#include "frame/ProgramDescription.h"

#include <QSize>
#include <QStringList>

#include <memory>

namespace frame {
struct DesignState;
class TMainForm;
class TSplashForm;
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


// The entry's start-up up to the message loop, with its splash already
// shown: the splash's 20 and 40, then the main window (whose creation takes
// the splash over), the about box and the report set-up form.
std::unique_ptr<frame::TMainForm> startPresmo(const frame::ProgramDescription& program, frame::TSplashForm* splash,
                                              const QStringList& arguments, QSize screenSize,
                                              const QString& exePath);

// Runs the program: splash, start-up, then the message loop. `arguments` are
// those after the program's name.
int runPresmo(const QStringList& arguments);

}  // namespace compression
