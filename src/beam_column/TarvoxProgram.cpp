/*
 * Assembles the frame::ProgramDescription that makes the shared frame into the beam-column
 * program: titles, tabs, input bindings, derived values, section criteria and columns, record
 * defaults and repairs. The frame calls the callbacks set here to classify, check, compute
 * candidate curves, fill the report and build the graph's views. The local helpers each build one
 * table or copy the design state into the input one rule takes. beamColumnInput feeds both the
 * check and the report, so the two see the same case.
 */
#include "beam_column/TarvoxProgram.h"

#include "beam_column/BeamColumnCheck.h"
#include "beam_column/BeamColumnReport.h"
#include "beam_column/BeamColumnTemplate.h"
#include "beam_column/CandidateCurves.h"
#include "beam_column/Classification.h"
#include "beam_column/Design.h"
#include "beam_column/Option.h"
#include "beam_column/SplashTitle.h"
#include "beam_column/TarvoxGraph.h"
#include "beam_column/TarvoxRecord.h"
#include "frame/Check.h"
#include "frame/ColumnMap.h"
#include "frame/Criteria.h"
#include "frame/DesignState.h"
#include "frame/Graph.h"
#include "frame/Select.h"
#include "steel/ColumnCurve.h"

namespace beam_column {

using frame::DesignState;
using frame::TConfigRecord;

namespace {

// Listed in the order of the TarvoxTab values in the header, Input 0 to Check 4.
std::vector<frame::TabDescription> tarvoxTabs() {
    return {
        {frame::TabRole::Input, QStringLiteral("Input"), QStringLiteral("DesignSheet"), createDesignForm},
        {frame::TabRole::Factors, QStringLiteral("Factors"), QStringLiteral("OptionSheet"), createOptionForm},
        {frame::TabRole::Sections, QStringLiteral("Sections"), QStringLiteral("SelectSheet"), frame::createSelectForm},
        {frame::TabRole::Graph, QStringLiteral("Graph"), QStringLiteral("GraphSheet"), frame::createGraphForm},
        {frame::TabRole::Check, QStringLiteral("Check"), QStringLiteral("CheckSheet"), frame::createCheckForm},
    };
}

std::vector<frame::DesignInput> tarvoxInputs() {
    using frame::MarksGraphDirty;
    using frame::MarksSectionsDirty;
    // Each entry ties a named scroll control to a record slot and a state field; the flags name
    // what a change makes stale, sections where the value enters the curves and the graph where it
    // moves the graph's data.
    return {
        // Input tab
        {QStringLiteral("CfScroll"), &TConfigRecord::CfSlot, &DesignState::DesignCf,
         MarksSectionsDirty | MarksGraphDirty},
        {QStringLiteral("Mfx1Scroll"), &TConfigRecord::MfxSlot, &DesignState::DesignMfx, MarksGraphDirty},
        {QStringLiteral("Mfy1Scroll"), &TConfigRecord::MfySlot, &DesignState::DesignMfy, MarksGraphDirty},
        {QStringLiteral("LxScroll"), &TConfigRecord::LxSlot, &DesignState::DesignLx, MarksSectionsDirty},
        {QStringLiteral("LyScroll"), &TConfigRecord::LySlot, &DesignState::DesignLy, MarksSectionsDirty},
        {QStringLiteral("FyScroll"), &TConfigRecord::FySlot, &DesignState::DesignFy, MarksSectionsDirty},
        // Factors tab. The effective length factors and omega2 enter the
        // curves; omega1 enters only the check and the report. The minimum
        // end moments are entries: the signed moments, kappa and the
        // automatic factors derived from them carry their own flags below.
        {QStringLiteral("KxScroll"), &TConfigRecord::KxSlot, &DesignState::DesignKx,
         MarksSectionsDirty | MarksGraphDirty},
        {QStringLiteral("KyScroll"), &TConfigRecord::KySlot, &DesignState::DesignKy,
         MarksSectionsDirty | MarksGraphDirty},
        {QStringLiteral("Mfx2Scroll"), &TConfigRecord::MfxMinSlot, &DesignState::MfxMinEntry, 0},
        {QStringLiteral("Mfy2Scroll"), &TConfigRecord::MfyMinSlot, &DesignState::MfyMinEntry, 0},
        {QStringLiteral("Omega1ScrollX"), &TConfigRecord::Omega1XSlot, &DesignState::DesignOmega1X, MarksGraphDirty},
        {QStringLiteral("Omega2ScrollX"), &TConfigRecord::Omega2XSlot, &DesignState::DesignOmega2X,
         MarksSectionsDirty | MarksGraphDirty},
        {QStringLiteral("Omega1ScrollY"), &TConfigRecord::Omega1YSlot, &DesignState::DesignOmega1Y, MarksGraphDirty},
    };
}

// What the moment-gradient rules derive, and what a change of each marks:
// omega2 enters the curves (lateral-torsional buckling), the rest the check,
// the graph's design point and the report.
std::vector<frame::DerivedValue> tarvoxDerivedValues() {
    using frame::MarksGraphDirty;
    using frame::MarksSectionsDirty;
    // DesignOmega2X is both an input above and a derived value here, with the same flags, so a
    // change by entry or by derivation marks the same things.
    return {
        {&DesignState::DesignOmega2X, MarksSectionsDirty | MarksGraphDirty},
        {&DesignState::DesignKappaX, MarksGraphDirty},
        {&DesignState::DesignKappaY, MarksGraphDirty},
        {&DesignState::DesignMfxMin, MarksGraphDirty},
        {&DesignState::DesignMfyMin, MarksGraphDirty},
        {&DesignState::DesignOmega1X, MarksGraphDirty},
        {&DesignState::DesignOmega1Y, MarksGraphDirty},
    };
}

// The minimum section property that reaches the window's lower bound.
std::vector<frame::CriterionKind> tarvoxCriteria() {
    const frame::CriterionKind cf = frame::axialLoadCriterion(nullptr);
    // A radius of gyration that keeps KL/r within 200.
    frame::CriterionKind lx{QStringLiteral("Lx"),
                            QStringLiteral("mm"),
                            0,
                            25000,
                            500,
                            0,
                            50000,
                            &DesignState::LxWindow,
                            nullptr,
                            25000,
                            [](const DesignState& s, double low, QString& column, double& value) {
                                // With Kx = 1 and a window low bound of 5000 mm, the effective
                                // length passed on is 5000 mm; the value is compared against the
                                // table column the column map gives for rx.
                                column = s.ColumnMap.value(QStringLiteral("rx"));
                                value = steel::leastRadiusOfGyration(s.DesignKx * low);
                            }};
    // Ly differs from Lx in its column (ry), its factor Ky and its change-flag field
    // LyWindowChanged, which Lx does not set.
    frame::CriterionKind ly{QStringLiteral("Ly"),
                            QStringLiteral("mm"),
                            0,
                            25000,
                            500,
                            0,
                            50000,
                            &DesignState::LyWindow,
                            &DesignState::LyWindowChanged,
                            25000,
                            [](const DesignState& s, double low, QString& column, double& value) {
                                column = s.ColumnMap.value(QStringLiteral("ry"));
                                value = steel::leastRadiusOfGyration(s.DesignKy * low);
                            }};
    const std::vector<frame::CriterionKind> moments = frame::momentCriteria();
    // Order: Cf, the first two moment criteria the frame supplies, then Lx and Ly.
    return {cf, moments[0], moments[1], lx, ly};
}

// Same order as the 17 numbers sectionFromProperties reads, so a row read by these columns unpacks
// to the right members.
std::vector<frame::SectionColumn> tarvoxColumns() {
    using S = steel::Section;
    return {{QStringLiteral("Area"), &S::A},  {QStringLiteral("rx"), &S::rx},   {QStringLiteral("ry"), &S::ry},
            {QStringLiteral("Depth"), &S::d}, {QStringLiteral("Width"), &S::b}, {QStringLiteral("t"), &S::t},
            {QStringLiteral("w"), &S::w},     {QStringLiteral("b/t"), &S::bt},  {QStringLiteral("h/w"), &S::hw},
            {QStringLiteral("Ix"), &S::Ix},   {QStringLiteral("Sx"), &S::Sx},   {QStringLiteral("Zx"), &S::Zx},
            {QStringLiteral("Iy"), &S::Iy},   {QStringLiteral("Sy"), &S::Sy},   {QStringLiteral("Zy"), &S::Zy},
            {QStringLiteral("J"), &S::J},     {QStringLiteral("Cw"), &S::Cw}};
}

// Curves take only the windows' lower bounds and the class table; omega1 and the moments do not
// enter, which matches the Input and Factors flags.
CurveInput curveInput(const DesignState& s) {
    CurveInput in;
    in.ShapeCode = s.ShapeCode;
    in.DesignCf = s.DesignCf;
    in.DesignKx = s.DesignKx;
    in.DesignKy = s.DesignKy;
    in.DesignLx = s.DesignLx;
    in.DesignLy = s.DesignLy;
    in.DesignFy = s.DesignFy;
    in.DesignOmega2X = s.DesignOmega2X;
    in.ModulusE = s.ModulusE;
    in.ModulusG = s.ModulusG;
    in.Phi = s.Phi;
    in.ClassHTable = s.ClassHTable;
    in.CfWindowLow = s.CfWindow.Low;
    in.MfxWindowLow = s.MfxWindow.Low;
    in.MfyWindowLow = s.MfyWindow.Low;
    in.LxWindowLow = s.LxWindow.Low;
    in.LyWindowLow = s.LyWindow.Low;
    return in;
}

// The check's case and what the report shows beside it.
ReportInput reportInput(const DesignState& s) {
    ReportInput in;
    // Assigning through the BeamColumnInput base fills the check's fields exactly as the check
    // gets them; the fields after it are what only the report shows.
    static_cast<BeamColumnInput&>(in) = beamColumnInput(s);
    in.ShapeName = s.ShapeName;
    in.ShapeTableName = s.ShapeTableName;
    in.AxialClass = s.AxialClass;
    in.DesignMfxMin = s.DesignMfxMin;
    in.DesignMfyMin = s.DesignMfyMin;
    in.DesignKappaX = s.DesignKappaX;
    in.DesignKappaY = s.DesignKappaY;
    in.Omega1CaseX = s.Omega1CaseX;
    in.Omega1CaseY = s.Omega1CaseY;
    in.Omega2CaseX = s.Omega2CaseX;
    return in;
}

}  // namespace

// Only the flexural class of the given pair reaches the rule's input.
BeamColumnInput beamColumnInput(const DesignState& state, const frame::SectionClasses& classes) {
    BeamColumnInput in;
    in.ShapeCode = state.ShapeCode.toStdString();
    in.FlexuralClass = classes.flexural;
    in.Section = state.SectionProperties;
    in.DesignCf = state.DesignCf;
    in.DesignMfx = state.DesignMfx;
    in.DesignMfy = state.DesignMfy;
    in.DesignLx = state.DesignLx;
    in.DesignLy = state.DesignLy;
    in.DesignKx = state.DesignKx;
    in.DesignKy = state.DesignKy;
    in.DesignFy = state.DesignFy;
    in.DesignOmega1X = state.DesignOmega1X;
    in.DesignOmega1Y = state.DesignOmega1Y;
    in.DesignOmega2X = state.DesignOmega2X;
    in.ModulusE = state.ModulusE;
    in.ModulusG = state.ModulusG;
    in.Phi = state.Phi;
    in.ExponentN = state.ExponentN;
    return in;
}

// Uses the classes stored by the last reading, whereas checkSection passes classes just computed
// for the section in hand.
BeamColumnInput beamColumnInput(const DesignState& state) {
    return beamColumnInput(state, {state.AxialClass, state.FlexuralClass});
}

frame::ProgramDescription tarvoxProgram() {
    frame::ProgramDescription program;
    program.applicationTitle = QStringLiteral("Tarvoxen");
    program.designedCaption = QStringLiteral("Beam-Columns");
    program.captionTitle = QStringLiteral("Beam-Column Design");
    program.splashCaption = QStringLiteral("Beam-Column Design");
    program.splashTitle = QString::fromLatin1(kSplashTitle);
    program.aboutTitle = QStringLiteral("Beam-Column Design Template");
    program.versionText = QStringLiteral("Version 3.00");
    program.helpFileName = QStringLiteral("bcdhelpv0.html");
    // One progress percentage per tab, in tarvoxTabs order, then the later startup stages rising
    // to 100.
    program.splash.afterTabCreated = {0, 25, 0, 50, 0};
    program.splash.afterDatabaseTest = 75;
    program.splash.afterPlacing = 80;
    program.splash.afterShowing = 90;
    program.splash.afterApplyFilter = 100;
    program.tabs = tarvoxTabs();

    program.programKind = frame::pkCombined;
    program.defaults = beamColumnDefaults;
    program.repairRecord = repairMissingFactors;
    // For an old file the current record is repaired fully, while the old one only gets the
    // repaired values and keeps its own limits.
    program.repairOldRecord = [](TConfigRecord& config, TConfigRecord& old) {
        repairMissingFactors(config);
        completeOldValues(old);
    };
    program.inputs = tarvoxInputs();
    program.limitedNumbers = beamColumnLimitedNumbers();
    program.listPositions = beamColumnListPositions();
    // The switches come from the record the Factors tab shows, which for an
    // old file is the old block laid over the current record.
    program.completeWorkingVariables = [](DesignState& state, const TConfigRecord& record, bool) {
        completeWorkingVariables(state, record);
        takeFactorSwitches(state, state.Config);
    };
    program.deriveValues = deriveMomentFactors;
    program.derivedValues = tarvoxDerivedValues();

    // Doubly symmetric families other than channels back to back and toe to toe.
    program.listsShapeTable = [](const QString& type, const QString& code) {
        // For example type DS with code W is listed, while DS with CBB or CTT, or any type other
        // than DS, is not.
        return type == QStringLiteral("DS") && code != QStringLiteral("CBB") && code != QStringLiteral("CTT");
    };
    program.sectionColumns = tarvoxColumns();
    program.pipeRatiosFromGeometry = true;
    // Picks the diagram file prefix: HRE gives bcre, HRO and PIPE bcro, HSQ bcsq, and every other
    // code, unknown ones included, bcw.
    program.diagramPrefix = [](const QString& shapeCode) {
        if (shapeCode == QStringLiteral("HRE")) return QStringLiteral("bcre");
        if (shapeCode == QStringLiteral("HRO") || shapeCode == QStringLiteral("PIPE")) return QStringLiteral("bcro");
        if (shapeCode == QStringLiteral("HSQ")) return QStringLiteral("bcsq");
        return QStringLiteral("bcw");
    };

    program.criteria = tarvoxCriteria();
    program.columnLimitsAreRange = true;

    program.classify = [](const DesignState& state, const steel::Section& section) {
        // Classes are computed for the section passed in, from the current Cf and Fy, not taken
        // from the state's stored classes.
        const SectionClasses classes =
            classifySelectedSection({state.ShapeCode.toStdString(), section, state.DesignCf, state.DesignFy});
        return frame::SectionClasses{classes.AxialClass, classes.FlexuralClass};
    };
    // Each reading sets the column-curve exponent from the class table, so a later beamColumnInput
    // carries the exponent that matches that section.
    program.sectionRead = [](DesignState& state) { state.ExponentN = steel::columnCurveExponent(state.ClassHTable); };
    // An arithmetic fault on bad section data reaches the default error message.
    program.checkSection = [](const DesignState& state, const frame::SectionClasses& classes) {
        return checkBeamColumn(beamColumnInput(state, classes)).SectionOK;
    };

    // Three curve views, one for each of the graph views with curveView 0, 1 and 2.
    program.curveViews = 3;
    program.curveTexts = {QStringLiteral("Computing bending curves:"),
                          QStringLiteral("No sections have been selected."),
                          QStringLiteral("No curves fall inside the specified filter ranges."),
                          QStringLiteral("Shape table is corrupted.")};

    program.candidateCurves = [](const DesignState& state, const std::vector<steel::CandidateRow>& rows,
                                 steel::CurveStore& store, const std::function<void()>& stepProgress) {
        // The state is reduced to CurveInput; the rows, the store and the progress callback pass
        // straight through.
        return computeCandidateCurves(curveInput(state), rows, store, stepProgress);
    };

    program.templateName = [](const DesignState& state) {
        // The template chosen depends on the shape code, the flexural class and the design Ly.
        return beamColumnTemplateName(state.ShapeCode, state.FlexuralClass, state.DesignLy);
    };
    // Every input the report reads: a change of any of them rebuilds it.
    program.reportValues = [](const DesignState& s) {
        // Numeric values come first, then the codes converted to doubles, so a change in either
        // gives a different vector.
        const ReportKey key = reportKey(reportInput(s));
        std::vector<double> values(key.Values.begin(), key.Values.end());
        values.insert(values.end(), key.Codes.begin(), key.Codes.end());
        return values;
    };
    program.reportFill = [](const DesignState& s) { return beamColumnReport(reportInput(s)); };
    program.graph = tarvoxGraph();
    // The function itself is stored, so each call builds the views afresh from the state it is
    // given.
    program.graphViews = tarvoxGraphViews;
    return program;
}

}  // namespace beam_column
