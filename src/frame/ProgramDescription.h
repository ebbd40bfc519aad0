#pragma once
// What makes one design program out of the shared frame: its titles, its help
// file, its record kind and defaults, and the forms of its five tabs.
#include "frame/ConfigRecord.h"

#include <QString>

#include <array>
#include <functional>

namespace frame {

class TChildForm;
class TMainForm;

// Creates one tab form for the given main window (which owns the design state).
using ChildFormFactory = std::function<TChildForm*(TMainForm& mainForm)>;

struct ProgramDescription {
    QString applicationTitle;  // title of the application, caption of the default error message
    QString splashCaption;     // window title of the splash (not displayed)
    QString splashTitle;       // the title drawn on the built-in splash picture
    QString aboutTitle;        // first line of the about box
    QString versionText;       // "Version 3.00"
    QString helpFileName;      // help entry page beside the program
    ProgramKind programKind = pkCombined;
    std::function<TConfigRecord()> defaults;
    // Input, Factors, Sections, Graph, Check, created in this order.
    std::array<ChildFormFactory, 5> tabForms;
};

}  // namespace frame
