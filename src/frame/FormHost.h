#pragma once
// What the forms of a design program reach of the main window that holds
// them: the window's hooks, the program and the design state they share, and
// the other tab forms. The main window implements it; a form needs nothing
// more of the window, so the forms build without the window's class.
#include "frame/DesignState.h"
#include "frame/ProgramDescription.h"
#include "frame/WindowHooks.h"

namespace frame {

class TChildForm;

class FormHost : public WindowHooks {
public:
    explicit FormHost(const ProgramDescription& program) : Program(program), State(Program) {}

    const ProgramDescription Program;
    DesignState State;

    // The tab form of a role; nullptr when the program has no such tab or
    // the forms are not created yet.
    virtual TChildForm* form(TabRole role) const = 0;
    // Whether the tab of the role is the one shown.
    virtual bool showing(TabRole role) const = 0;
};

}  // namespace frame
