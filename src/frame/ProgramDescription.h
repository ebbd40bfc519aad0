#pragma once
// What makes one design program out of the shared frame. The frame names no
// program: titles, tabs, the design record's kind, defaults and repairs, the
// design inputs, the selection criteria, the shape tables listed and the
// columns read, and the program's design rules all come from here, as data or
// as hooks on plain data (the case and a section in; a class, a check,
// curves, report values out). No hook takes a form.
#include "frame/ConfigRecord.h"
#include "frame/GraphData.h"
#include "frame/InputLimits.h"
#include "steel/CurveStore.h"
#include "steel/ReportFill.h"
#include "steel/Section.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace frame {

class TChildForm;
class FormHost;
struct DesignState;
struct CriteriaWindow;

// Creates one tab form for the given main window (which owns the design state).
using ChildFormFactory = std::function<TChildForm*(FormHost& mainForm)>;

// What a tab is for: the main window sends each role its own messages.
enum class TabRole { Input, Factors, Sections, Graph, Check };

struct TabDescription {
    TabRole role = TabRole::Input;
    QString caption;    // "Input"
    QString sheetName;  // "DesignSheet"
    ChildFormFactory create;
};

// Flags a change of a design input raises in the state.
enum InputChange : unsigned {
    MarksSectionsDirty = 1u << 0,
    MarksGraphDirty = 1u << 1,
    // The curves read only whether the input is 0: marks the sections due
    // when a change takes it to 0 or away from it.
    MarksSectionsDirtyAcrossZero = 1u << 2,
};

// A value the program derives from its inputs (kappa, an automatic factor),
// with the flags a change of it raises: one that enters the curves marks them
// due, so an input that reaches the curves only through it needs no flag of
// its own.
struct DerivedValue {
    double DesignState::*member;
    unsigned changes = 0;
};

// One design input the user enters in a TLimitScroll: where the record keeps
// it, the working variable, and the control that shows it (found on the tab
// forms by its object name). Its default is the slot of the program's
// default record.
struct DesignInput {
    QString control;                   // "CfScroll"
    TScrollSlot TConfigRecord::*slot;  // &TConfigRecord::CfSlot
    double DesignState::*member;       // &DesignState::DesignCf
    unsigned changes = 0;              // InputChange flags raised by a user change
};

// A design quantity the Sections tab offers as a criterion ("Cf", "Mfx" ...).
struct CriterionKind {
    QString name;
    QString unit;  // title unit: "kN", "kN m", "mm"
    // Initial strip, step and hard limits.
    double rangeMin = 0, rangeMax = 0, inc = 0, absMin = 0, absMax = 0;
    // The kind's criteria window, and the flag raised when it moves (none: no flag).
    CriteriaWindow DesignState::*window = nullptr;
    bool DesignState::*changed = nullptr;
    // The window while no criterion shows the kind; resetting it raises the flag.
    double unusedHigh = 0;
    // The minimum-property term of the filter for the window's lower bound,
    // "(column >= value)"; the frame writes the value (general format, 6 digits).
    std::function<void(const DesignState& state, double low, QString& column, double& value)> minimum;
};

// A section property read from the shape table through the index row's map.
struct SectionColumn {
    QString mapField;                // the index table's map column: "Area", "rx" ...
    double steel::Section::*member;  // where the value goes
    // Set: a column the index row does not map, read under its own name
    // (mapField) from the shape table, and only for tables of this family code.
    QString onlyForCode{};
};

// A section's classes at the current inputs.
struct SectionClasses {
    int axial = 1;
    int flexural = 1;
};

// Texts of the candidate-curve computation.
struct CurveTexts {
    QString computing;   // status panel while computing
    QString noSections;  // "No sections have been selected."
    QString noneKept;    // no row survived the screening
    QString corrupted;   // "Shape table is corrupted."
};

// The splash's progress at the steps of the main window's start-up; 0 where
// the program shows no step.
struct SplashSchedule {
    // The steps of a splash the program's entry shows before the main window
    // exists; none: the main window makes its own splash.
    std::vector<int> atEntry;
    int afterFormCreate = 0;           // a splash the program entry made (see TMainForm)
    std::vector<int> afterTabCreated;  // by tab index
    int beforeDatabaseTest = 0;
    int afterDatabaseTest = 0;
    int afterPlacing = 0;
    int afterShowing = 0;
    int afterApplyFilter = 0;
};

struct ProgramDescription {
    // ---- names and captions
    QString applicationTitle;  // title of the application, caption of the default error message
    QString designedCaption;   // the main window's caption before creation replaces it
    QString captionTitle;      // "Beam-Column Design": captions "<title> - Default", "<title> - <file>"
    QString splashCaption;     // window title of the splash (not displayed)
    QString splashTitle;       // the title drawn on the built-in splash picture
    QString aboutTitle;        // first line of the about box
    QString versionText;       // "Version 3.00"
    QString helpFileName;      // help entry page beside the program
    SplashSchedule splash;

    // ---- tabs, in tab order
    std::vector<TabDescription> tabs;
    // The Graph form loads its record fields with every applied record, not
    // only while its tab shows.
    bool graphLoadsWithRecord = false;

    // ---- design record
    ProgramKind programKind = pkCombined;
    std::function<TConfigRecord()> defaults;
    // Repairs of an accepted current record, before its values are used.
    std::function<void(TConfigRecord& config)> repairRecord;
    // An accepted old record: `config` is the record with the old block laid
    // over it, `old` the old block's own fields; the hook repairs and
    // completes them (the frame then renumbers the table position).
    std::function<void(TConfigRecord& config, TConfigRecord& old)> repairOldRecord;
    // The design inputs of every tab.
    std::vector<DesignInput> inputs;
    // The record's numbers with the hard limits of their inputs: a file that
    // holds one outside them is refused.
    std::vector<LimitedNumber> limitedNumbers;
    // Positions in lists of the program's own that the record keeps (the
    // graph mode is checked against the graph's buttons).
    std::vector<ListPosition> listPositions;
    // Working variables the input table does not cover (case codes, signs ...),
    // after the inputs were copied from `record`. `fromOld` for an old record.
    std::function<void(DesignState& state, const TConfigRecord& record, bool fromOld)> completeWorkingVariables;
    // The rules that derive kappa, the automatic factors and their case codes
    // from the inputs and switches in the state; run after every input change
    // and when the tab that holds the switches loads a record
    // (frame::deriveDesignValues).
    std::function<void(DesignState& state)> deriveValues;
    std::vector<DerivedValue> derivedValues;

    // ---- shape database
    // Which index rows the table list shows (all when unset).
    std::function<bool(const QString& type, const QString& code)> listsShapeTable;
    std::vector<SectionColumn> sectionColumns;
    // Pipes have their two ratios computed as d / t rather than read.
    bool pipeRatiosFromGeometry = false;
    // The table just opened: its title, code and type are in the state.
    std::function<void(DesignState& state)> shapeTableOpened;
    // The first letters of the Input tab's picture files for a family.
    std::function<QString(const QString& shapeCode)> diagramPrefix;

    // ---- selection criteria
    std::vector<CriterionKind> criteria;
    // A column criterion's hard limits: its own strip (true) or 0 and 0.
    bool columnLimitsAreRange = true;

    // ---- design rules on the selected section
    std::function<SectionClasses(const DesignState& state, const steel::Section& section)> classify;
    // After a section was read and classified (UpdateProperties): whatever
    // else the program derives from it (kept classes, exponent, gap ...).
    std::function<void(DesignState& state)> sectionRead;
    // The design check of the selected section with the given classes.
    // Arithmetic faults propagate.
    std::function<bool(const DesignState& state, const SectionClasses& classes)> checkSection;

    // ---- candidate curves
    int curveViews = 0;
    CurveTexts curveTexts;
    std::function<steel::CurveRun(const DesignState& state, const std::vector<steel::CandidateRow>& rows,
                                  steel::CurveStore& store, const std::function<void()>& stepProgress)>
        candidateCurves;

    // ---- design report
    // The template's file name beside the program.
    std::function<QString(const DesignState& state)> templateName;
    // The design values the report depends on: a change of any rebuilds it.
    std::function<std::vector<double>(const DesignState& state)> reportValues;
    // The substitutions after the header tags.
    std::function<steel::ReportFill(const DesignState& state)> reportFill;
    // The Graph tab: its view buttons and layout, and the data of each view
    // (indexed by GraphModeButton::view) from the state at each drawing.
    // Unset, the graph draws no curves.
    GraphDescription graph;
    std::function<std::vector<GraphView>(const DesignState& state)> graphViews;
};

// The tab of a role, -1 when the program has none.
int tabIndexOf(const ProgramDescription& program, TabRole role);

}  // namespace frame
