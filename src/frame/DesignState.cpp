/*
 * Builds and refreshes the working state from a program description and a config record.
 */
#include "frame/DesignState.h"

#include "frame/ProgramDescription.h"

namespace frame {

DesignState::DesignState() = default;

// Config is declared before Curves and set first, so the copies in the body read the program's
// defaults; a program without defaults starts from TConfigRecord{}.
DesignState::DesignState(const ProgramDescription& program)
    : Config(program.defaults ? program.defaults() : TConfigRecord{}), Curves(program.curveViews) {
    copyWorkingVariables(*this, program, Config);
    copyReportHeader(*this, Config);
}

void copyWorkingVariables(DesignState& state, const ProgramDescription& program, const TConfigRecord& record,
                          bool fromOld) {
    for (const DesignInput& input : program.inputs)
        if (input.member) state.*input.member = (record.*input.slot).Value;
    if (program.completeWorkingVariables) program.completeWorkingVariables(state, record, fromOld);
    // Raised on every copy, whether or not any value changed.
    state.SectionsDirty = state.GraphDirty = true;
}

void copyReportHeader(DesignState& s, const TConfigRecord& r) {
    s.ReportCompany = r.Company;
    s.ReportProjectName = r.ProjectName;
    s.ReportProjectArea = r.ProjectArea;
    s.ReportAuthor = r.Author;
    s.ReportChecker = r.Checker;
    // PrintMargins holds left, top, right, bottom in that order.
    s.MarginLeft = r.PrintMargins[0];
    s.MarginTop = r.PrintMargins[1];
    s.MarginRight = r.PrintMargins[2];
    s.MarginBottom = r.PrintMargins[3];
}

void setUseMetric(DesignState& s, bool useMetric) {
    s.UseMetric = useMetric;
    s.NameField = useMetric ? QStringLiteral("Designation") : QStringLiteral("Name Imperial");
}

// Index of the first tab with the role, or -1.
int tabIndexOf(const ProgramDescription& program, TabRole role) {
    for (std::size_t i = 0; i < program.tabs.size(); ++i)
        if (program.tabs[i].role == role) return static_cast<int>(i);
    return -1;
}

}  // namespace frame
