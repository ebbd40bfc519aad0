#pragma once
// What the browser's forms share: its state and the messages between them.
#include "frame/DesignState.h"
#include "frame/Messages.h"

#include <QString>

namespace shape_browser {

inline constexpr int UM_UPDATEREPORT = frame::WM_USER + 100;
inline constexpr int UM_PRINTREPORT = frame::WM_USER + 102;
inline constexpr int UM_EXPORTREPORT = frame::WM_USER + 103;
inline constexpr int UM_COPYREPORT = frame::WM_USER + 104;
inline constexpr int UM_APPLYFILTER = frame::WM_USER + 105;

// The browser's state: the design state's section, paths, report header
// (ReportCompany holds the report's title) and margins, plus what only the
// browser keeps.
struct BrowserState : frame::DesignState {
    QString TableTitle;
    // The gap is d - 2b of each section ("c=d" tables).
    bool GapPerSection = false;
    double Sx2 = 0;
};

}  // namespace shape_browser
