#pragma once
// What makes one design program out of the shared frame: its titles, its help
// file, its record kind and defaults, and the forms of its five tabs.
#include "frame/ConfigRecord.h"
#include "frame/GraphData.h"

#include <QString>

#include <array>
#include <functional>

namespace frame {

class TChildForm;
class TMainForm;
class TSelectForm;
class TCheckForm;
struct DesignState;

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

    // The program's design rules for the sections the Sections form reads.
    // A section is given as the 17 values of DesignState::SectionProperties.
    // Class 1 to 4 of a section of the current table for one kind (1 axial
    // compression, 2 flexure) under the state's inputs.
    std::function<int(const DesignState& state, const std::array<double, 17>& section, int kind)> sectionClass;
    // The flexural class kept for the selected section, from the classifier's.
    std::function<int(const DesignState& state, int flexuralClass)> keptFlexuralClass;
    // The design check of the selected section (SectionProperties, classes and
    // inputs of the state): whether it passes. Arithmetic faults propagate.
    std::function<bool(const DesignState& state)> checkSection;
    // The candidate curves over the Sections form's filtered rows: screening,
    // curve store and the redraw of the graph. Unset, the form only asks the
    // graph to redraw.
    std::function<void(TSelectForm& form)> candidateCurves;
    // The report formatter: fills the template the Check form has read (its
    // ReportText) through the form's ReplaceText, ReplaceFloat and
    // SelectAlternative, after FillReportHeader. Unset, the Check form fills
    // only the header.
    std::function<void(TCheckForm& form)> reportFormatter;
    // The Graph tab: its view buttons and layout, and the data of each view
    // (indexed by GraphModeButton::view) from the state at each drawing.
    // Unset, the graph draws no curves.
    GraphDescription graph = beamColumnGraph();
    std::function<std::vector<GraphView>(const DesignState& state)> graphViews;
};

}  // namespace frame
