#pragma once
// What the forms of a design program reach of the main window that holds
// them: the program and the design state they share, the status bar with its
// progress bar, the other tab forms, and the two menu and dialog hooks the
// Check tab drives. The main window implements it; a form needs nothing more
// of the window, so the forms build without the window's class.
#include "frame/DesignState.h"
#include "frame/ProgramDescription.h"

class QProgressBar;
class QString;

namespace frame {

class TChildForm;
class TStatusBar;

class FormHost {
public:
    explicit FormHost(const ProgramDescription& program) : Program(program), State(Program) {}
    virtual ~FormHost() = default;
    FormHost(const FormHost&) = delete;
    FormHost& operator=(const FormHost&) = delete;

    const ProgramDescription Program;
    DesignState State;

    // The tab form of a role; nullptr when the program has no such tab or
    // the forms are not created yet.
    virtual TChildForm* form(TabRole role) const = 0;
    // Whether the tab of the role is the one shown.
    virtual bool showing(TabRole role) const = 0;
    // Names the selected section in the status bar (empty: none).
    virtual void SetShapeName(const QString& name) = 0;
    // The status bar whose first panel shows what a long task is doing, and
    // the progress bar beside it; either may be null.
    virtual TStatusBar* windowStatusBar() const = 0;
    virtual QProgressBar* windowProgressBar() const = 0;
    // The file name the save dialog holds: the export's target once the
    // export dialog has run.
    virtual QString saveDialogFileName() const = 0;
    // Offers or withdraws Edit, Copy.
    virtual void enableCopy(bool enabled) = 0;
};

}  // namespace frame
