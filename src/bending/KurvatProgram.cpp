/*
 * Assembles the ProgramDescription that sets up the shared frame for bending members. It covers
 * the tabs, the record inputs with the dirty marks each one sets, the section criteria, the table
 * columns and picture prefixes, and the callbacks for classification, checking, candidate curves
 * and the report. Each callback copies what it needs out of DesignState into a bending-specific
 * input (CurveInput, ReportInput, BendingDesign or ClassificationInput) before calling the bending
 * rules. Kappa is both an input slot and a derived value that deriveKappa rewrites.
 */
#include "bending/KurvatProgram.h"

#include "bending/BendingReport.h"
#include "bending/CandidateCurves.h"
#include "bending/Design.h"
#include "bending/FlexuralClass.h"
#include "bending/KurvatGraph.h"
#include "bending/KurvatRecord.h"
#include "bending/Option.h"
#include "bending/SplashTitle.h"
#include "frame/Check.h"
#include "frame/ColumnMap.h"
#include "frame/Criteria.h"
#include "frame/DesignState.h"
#include "frame/Graph.h"
#include "frame/Select.h"
#include "steel/ColumnCurve.h"
#include "steel/MemberGap.h"

namespace bending {

using frame::DesignState;
using frame::TConfigRecord;

namespace {

// The order must match the KurvatTab enum: Input is tab 0 and Check is tab 4.
std::vector<frame::TabDescription> kurvatTabs() {
    return {
        {frame::TabRole::Input, QStringLiteral("Input"), QStringLiteral("DesignSheet"), createDesignForm},
        {frame::TabRole::Factors, QStringLiteral("Options"), QStringLiteral("OptionSheet"), createOptionForm},
        {frame::TabRole::Sections, QStringLiteral("Select"), QStringLiteral("SelectSheet"), frame::createSelectForm},
        {frame::TabRole::Graph, QStringLiteral("Graph"), QStringLiteral("GraphSheet"), frame::createGraphForm},
        {frame::TabRole::Check, QStringLiteral("Check"), QStringLiteral("CheckSheet"), frame::createCheckForm},
    };
}

std::vector<frame::DesignInput> kurvatInputs() {
    using frame::MarksGraphDirty;
    using frame::MarksSectionsDirty;
    return {
        // Input tab. The length changes only the graph's design line: the
        // curves already run over every length. Mfx,max reaches the curves
        // only through kappa.
        {QStringLiteral("Mfx1Scroll"), &TConfigRecord::MfxSlot, &DesignState::DesignMfx, MarksGraphDirty},
        {QStringLiteral("MfyScroll"), &TConfigRecord::MfySlot, &DesignState::DesignMfy, MarksGraphDirty},
        {QStringLiteral("LyScroll"), &TConfigRecord::LySlot, &DesignState::DesignL, MarksGraphDirty},
        {QStringLiteral("FyScroll"), &TConfigRecord::FySlot, &DesignState::DesignFy, MarksSectionsDirty},
        // Options tab. The minimum end moment is an entry: the kappa derived
        // from it carries its flags below. Kappa sets omega2, on which the
        // curves and their screening depend.
        {QStringLiteral("Mfx2Scroll"), &TConfigRecord::MfxMinSlot, &DesignState::MfxMinEntry, 0},
        {QStringLiteral("KappaScroll"), &TConfigRecord::KappaSlot, &DesignState::DesignKappa,
         MarksGraphDirty | MarksSectionsDirty},
    };
}

std::vector<frame::DerivedValue> kurvatDerivedValues() {
    // A derived kappa marks the graph and the sections stale, just as an edit of KappaScroll does.
    return {{&DesignState::DesignKappa, frame::MarksGraphDirty | frame::MarksSectionsDirty}};
}

// The minimum section property that reaches the window's lower bound.
std::vector<frame::CriterionKind> kurvatCriteria() {
    // A radius of gyration that keeps L/ry within 200; the length is not factored.
    frame::CriterionKind ly{QStringLiteral("Ly"),
                            QStringLiteral("mm"),
                            0,
                            25000,
                            500,
                            0,
                            25000,
                            &DesignState::LyWindow,
                            &DesignState::LyWindowChanged,
                            25000,
                            [](const DesignState& s, double low, QString& column, double& value) {
                                // By the rule stated above, a lower length of 10000 mm asks for an
                                // ry of at least 10000 / 200 = 50 mm, looked up under whatever
                                // column the map gives for ry.
                                column = s.ColumnMap.value(QStringLiteral("ry"));
                                value = steel::leastRadiusOfGyration(low);
                            }};
    // Ly is appended after the shared moment criteria, so it always comes last.
    std::vector<frame::CriterionKind> kinds = frame::momentCriteria();
    kinds.push_back(ly);
    return kinds;
}

std::vector<frame::SectionColumn> kurvatColumns() {
    using S = steel::Section;
    // The classifier reads b/t, h/w, Depth and t through the Section fields that these headers
    // fill.
    return {{QStringLiteral("Area"), &S::A}, {QStringLiteral("Depth"), &S::d}, {QStringLiteral("Width"), &S::b},
            {QStringLiteral("t"), &S::t},    {QStringLiteral("w"), &S::w},     {QStringLiteral("b/t"), &S::bt},
            {QStringLiteral("h/w"), &S::hw}, {QStringLiteral("Ix"), &S::Ix},   {QStringLiteral("Sx"), &S::Sx},
            {QStringLiteral("Zx"), &S::Zx},  {QStringLiteral("Iy"), &S::Iy},   {QStringLiteral("Sy"), &S::Sy},
            {QStringLiteral("Zy"), &S::Zy},  {QStringLiteral("J"), &S::J},     {QStringLiteral("Cw"), &S::Cw},
            {QStringLiteral("rx"), &S::rx},  {QStringLiteral("ry"), &S::ry},   {QStringLiteral("X"), &S::X},
            {QStringLiteral("Y"), &S::Y},    {QStringLiteral("xo"), &S::xo},   {QStringLiteral("yo"), &S::yo}};
}

QString diagramPrefixOf(const QString& code) {
    if (code == QStringLiteral("HRE")) return QStringLiteral("bre");
    // Both round-hollow codes share one prefix, which diagramMode turns into the hollow layout, as
    // it does bsq.
    if (code == QStringLiteral("HRO") || code == QStringLiteral("PIPE")) return QStringLiteral("bro");
    if (code == QStringLiteral("HSQ")) return QStringLiteral("bsq");
    // Both single-channel codes give bc, the only prefix diagramMode maps to the channel layout.
    // CBB and CTT get prefixes of their own that fall back to the standard layout.
    if (code == QStringLiteral("C") || code == QStringLiteral("MC")) return QStringLiteral("bc");
    if (code == QStringLiteral("CBB")) return QStringLiteral("bcb");
    if (code == QStringLiteral("CTT")) return QStringLiteral("bct");
    // Every code not named above gets bw.
    return QStringLiteral("bw");
}

CurveInput curveInput(const DesignState& s) {
    CurveInput in;
    in.ShapeCode = s.ShapeCode;
    in.DesignKappa = s.DesignKappa;
    in.DesignFy = s.DesignFy;
    in.ModulusE = s.ModulusE;
    in.ModulusG = s.ModulusG;
    in.Phi = s.Phi;
    // Only the windows' lower bounds reach the curve computation, never their upper bounds.
    in.MfxWindowLow = s.MfxWindow.Low;
    in.MfyWindowLow = s.MfyWindow.Low;
    in.LyWindowLow = s.LyWindow.Low;
    return in;
}

ReportInput reportInput(const DesignState& s) {
    ReportInput in;
    in.ShapeName = s.ShapeName;
    in.ShapeCode = s.ShapeCode;
    in.FlexuralClass = s.FlexuralClass;
    // Reuses bendingDesign, so the report and the check read the same design values.
    in.design = bendingDesign(s);
    in.MemberGap = s.MemberGap;
    in.section = s.SectionProperties;
    return in;
}

}  // namespace

// The state is read as it stands, so DesignKappa here is whatever the last entry or deriveKappa
// left in it.
BendingDesign bendingDesign(const DesignState& s) {
    BendingDesign d;
    d.DesignMfx = s.DesignMfx;
    d.DesignMfy = s.DesignMfy;
    d.DesignL = s.DesignL;
    d.DesignKappa = s.DesignKappa;
    d.DesignFy = s.DesignFy;
    d.ModulusE = s.ModulusE;
    d.ModulusG = s.ModulusG;
    d.Phi = s.Phi;
    return d;
}

ClassificationInput classificationInput(const DesignState& state, const steel::Section& section) {
    return classificationInput(state.ShapeCode.toStdString(), section, state.DesignFy);
}

frame::ProgramDescription kurvatProgram() {
    frame::ProgramDescription program;
    program.applicationTitle = QStringLiteral("Kurvatly");
    program.designedCaption = QStringLiteral("Bending Members");
    program.captionTitle = QStringLiteral("Bending Member Design");
    program.splashCaption = QStringLiteral("Bending Member Design");
    program.splashTitle = QString::fromLatin1(kSplashTitle);
    program.aboutTitle = QStringLiteral("Bending Member Design Template");
    program.versionText = QStringLiteral("Version 3.00");
    program.helpFileName = QStringLiteral("bmdhelpv0.html");
    // There are five entries, one per tab in tab order, followed by the later stages climbing to
    // 100 percent.
    program.splash.afterTabCreated = {0, 25, 0, 50, 0};
    program.splash.beforeDatabaseTest = 75;
    program.splash.afterPlacing = 80;
    program.splash.afterShowing = 90;
    program.splash.afterApplyFilter = 100;
    program.tabs = kurvatTabs();

    program.programKind = frame::pkBending;
    program.defaults = bendingDefaults;
    program.repairRecord = repairMissingKappa;
    program.repairOldRecord = completeOldRecord;
    program.inputs = kurvatInputs();
    program.limitedNumbers = bendingLimitedNumbers();
    // The record argument is ignored; the switches come from state.Config instead.
    program.completeWorkingVariables = [](DesignState& state, const TConfigRecord&, bool) {
        takeOptionSwitches(state, state.Config);
    };
    program.deriveValues = deriveKappa;
    program.derivedValues = kurvatDerivedValues();

    // Doubly symmetric families, and single channels of either type.
    program.listsShapeTable = [](const QString& type, const QString& code) {
        // A table is listed when its type is DS or its code is C or MC, whichever holds.
        return type == QStringLiteral("DS") || code == QStringLiteral("C") || code == QStringLiteral("MC");
    };
    program.sectionColumns = kurvatColumns();
    program.pipeRatiosFromGeometry = false;
    program.shapeTableOpened = [](DesignState& state) {
        // Opening a table sets the gap from its title, and sectionRead below sets it again for
        // each section read.
        state.MemberGap = steel::memberGapOfTitle(state.ShapeTableName, state.MemberGap);
    };
    program.diagramPrefix = diagramPrefixOf;

    program.criteria = kurvatCriteria();
    program.columnLimitsAreRange = true;

    // Flexure alone: the axial class is not used.
    program.classify = [](const DesignState& state, const steel::Section& section) {
        // The flexural class fills both slots of SectionClasses, so anything reading the axial
        // slot sees the flexural class.
        const int flexural = SectionClass(classificationInput(state, section));
        return frame::SectionClasses{flexural, flexural};
    };
    // Channels toe to toe: each section has its own gap.
    program.sectionRead = [](DesignState& state) {
        state.MemberGap = steel::memberGapOfSection(state.ShapeTableName, state.SectionProperties, state.MemberGap);
    };
    // An arithmetic fault on bad section data propagates to the caller.
    program.checkSection = [](const DesignState& state, const frame::SectionClasses& classes) {
        // Only the passes flag leaves this lambda; omega2 and the resistances are dropped.
        return checkBendingMember(bendingDesign(state), state.SectionProperties, classes.flexural).check.passes;
    };

    program.curveViews = BendingViewCount;
    program.curveTexts = {QLatin1String(CurvesStatusText), QLatin1String(NoSectionsMessage),
                          QLatin1String(NoCurvesMessage), QLatin1String(CorruptedTableMessage)};
    program.candidateCurves = [](const DesignState& state, const std::vector<steel::CandidateRow>& rows,
                                 steel::CurveStore& store, const std::function<void()>& stepProgress) {
        // The frame's progress callback is handed straight through to computeBendingCurves.
        return computeBendingCurves(curveInput(state), rows, store, stepProgress);
    };

    program.templateName = [](const DesignState& s) {
        // The template choice depends only on the shape code, the flexural class and the design
        // length.
        return bendingTemplateName(s.ShapeCode, s.FlexuralClass, s.DesignL);
    };
    program.reportValues = [](const DesignState& s) {
        // Copies whatever range bendingReportSkipValues returns into the vector of doubles the
        // frame expects.
        const auto values = bendingReportSkipValues(bendingDesign(s));
        return std::vector<double>(values.begin(), values.end());
    };
    program.reportFill = [](const DesignState& s) { return bendingReport(reportInput(s)); };
    program.graph = kurvatGraph();
    program.graphViews = kurvatGraphViews;
    return program;
}

}  // namespace bending
