/*
 * Describes the compression-member program to the shared frame as one ProgramDescription, built by
 * presmoProgram. It lists the tabs, the inputs and the tabs each input marks out of date, the
 * selection criteria, the section columns, and callbacks the frame calls on the DesignState. The
 * callbacks turn DesignState into the compression module's plain inputs (checkInput, curveInput,
 * reportInput) and pass them to checkMember, computeCompressionCurves and compressionReport.
 * sectionRead runs after every section read: it derives the member gap, corrects Y for WRF tables
 * and fixes the exponent n that later checks reuse.
 */
#include "compression/PresmoProgram.h"

#include "compression/CandidateCurves.h"
#include "compression/CompressiveResistance.h"
#include "compression/PresmoInput.h"
#include "compression/PresmoRecord.h"
#include "compression/SectionClass.h"
#include "compression/SplashTitle.h"
#include "frame/Check.h"
#include "frame/Criteria.h"
#include "frame/DesignState.h"
#include "frame/Graph.h"
#include "frame/Select.h"
#include "steel/ColumnCurve.h"
#include "steel/MemberGap.h"

namespace compression {

using frame::DesignState;
using frame::TConfigRecord;

namespace {

std::vector<frame::TabDescription> presmoTabs() {
    // Entry order matches the PresmoTab enum, from InputTab 0 to CheckTab 3.
    return {
        {frame::TabRole::Input, QStringLiteral("Input"), QStringLiteral("DesignSheet"), createDesignForm},
        {frame::TabRole::Sections, QStringLiteral("Select"), QStringLiteral("SelectSheet"), frame::createSelectForm},
        {frame::TabRole::Graph, QStringLiteral("Graph"), QStringLiteral("GraphSheet"), frame::createGraphForm},
        {frame::TabRole::Check, QStringLiteral("Check"), QStringLiteral("CheckSheet"), frame::createCheckForm},
    };
}

std::vector<frame::DesignInput> presmoInputs() {
    using frame::MarksGraphDirty;
    using frame::MarksSectionsDirty;
    using frame::MarksSectionsDirtyAcrossZero;
    // Each entry links a control, by object name, to its record slot and DesignState field,
    // together with the tabs a change makes out of date. Cf dirties both the section list and the
    // graph, while Fy dirties only the section list.
    return {
        {QStringLiteral("CfScroll"), &TConfigRecord::CfSlot, &DesignState::DesignCf,
         MarksSectionsDirty | MarksGraphDirty},
        // The curves run over every length; KLx and KLy enter them only by
        // being 0, which switches the torsional curves between pure torsional
        // and flexural-torsional buckling. KLz only places the design line.
        {QStringLiteral("KLxScroll"), &TConfigRecord::LxSlot, &DesignState::DesignKLx,
         MarksGraphDirty | MarksSectionsDirtyAcrossZero},
        {QStringLiteral("KLyScroll"), &TConfigRecord::LySlot, &DesignState::DesignKLy,
         MarksGraphDirty | MarksSectionsDirtyAcrossZero},
        {QStringLiteral("KLzScroll"), &TConfigRecord::KLzSlot, &DesignState::DesignKLz, MarksGraphDirty},
        {QStringLiteral("FyScroll"), &TConfigRecord::FySlot, &DesignState::DesignFy, MarksSectionsDirty},
    };
}

// The minimum section property that reaches the window's lower bound: the
// area that carries Cf at full yield, the radius that keeps KL/r within 200.
std::vector<frame::CriterionKind> presmoCriteria() {
    // Three criteria in the order Cf, KLx, KLy, the same count of entries that resetCriteria
    // writes in a record.
    const frame::CriterionKind cf = frame::axialLoadCriterion(&DesignState::CfWindowChanged);
    // KLx and KLy use the same window numbers and share the KLWindowChanged notifier, so a change
    // to either length window raises the same event.
    frame::CriterionKind klx{QStringLiteral("KLx"),
                             QStringLiteral("mm"),
                             0,
                             25000,
                             500,
                             0,
                             50000,
                             &DesignState::KLxWindow,
                             &DesignState::KLWindowChanged,
                             25000,
                             [](const DesignState& s, double low, QString& column, double& value) {
                                 // The lower bound of the KLx window becomes a minimum rx through
                                 // leastRadiusOfGyration. The column name is looked up through
                                 // ColumnMap, so the filter uses the table's own column.
                                 column = s.ColumnMap.value(QStringLiteral("rx"));
                                 value = steel::leastRadiusOfGyration(low);
                             }};
    frame::CriterionKind kly{QStringLiteral("KLy"),
                             QStringLiteral("mm"),
                             0,
                             25000,
                             500,
                             0,
                             50000,
                             &DesignState::KLyWindow,
                             &DesignState::KLWindowChanged,
                             25000,
                             [](const DesignState& s, double low, QString& column, double& value) {
                                 // KLy works the same way, but against ry.
                                 column = s.ColumnMap.value(QStringLiteral("ry"));
                                 value = steel::leastRadiusOfGyration(low);
                             }};
    return {cf, klx, kly};
}

std::vector<frame::SectionColumn> presmoColumns() {
    using S = steel::Section;
    return {{QStringLiteral("Area"), &S::A, {}},
            {QStringLiteral("Depth"), &S::d, {}},
            {QStringLiteral("Width"), &S::b, {}},
            {QStringLiteral("t"), &S::t, {}},
            {QStringLiteral("w"), &S::w, {}},
            {QStringLiteral("b/t"), &S::bt, {}},
            {QStringLiteral("h/w"), &S::hw, {}},
            {QStringLiteral("rx"), &S::rx, {}},
            {QStringLiteral("ry"), &S::ry, {}},
            {QStringLiteral("J"), &S::J, {}},
            {QStringLiteral("Cw"), &S::Cw, {}},
            {QStringLiteral("X"), &S::X, {}},
            {QStringLiteral("Y"), &S::Y, {}},
            {QStringLiteral("xo"), &S::xo, {}},
            {QStringLiteral("yo"), &S::yo, {}},
            // The principal radii of single angles and the second flange of
            // WRF sections are data columns of those tables, not in the map.
            {QStringLiteral("rx'"), &S::rxPrime, QStringLiteral("L")},
            {QStringLiteral("ry'"), &S::ryPrime, QStringLiteral("L")},
            {QStringLiteral("b1"), &S::b1, QStringLiteral("WRF")}};
}

QString diagramPrefixOf(const QString& code) {
    // The lists are searched in order and the first match wins; each code appears only once. So L
    // maps to cl, while LE, LL and LS map to cll. The static table is built on first use.
    static const std::vector<std::pair<QStringList, QString>> prefixes = {
        {{QStringLiteral("HRE")}, QStringLiteral("cre")},
        {{QStringLiteral("HRO"), QStringLiteral("PIPE")}, QStringLiteral("cro")},
        {{QStringLiteral("HSQ")}, QStringLiteral("csq")},
        {{QStringLiteral("C"), QStringLiteral("MC")}, QStringLiteral("cc")},
        {{QStringLiteral("CBB")}, QStringLiteral("ccb")},
        {{QStringLiteral("CTT")}, QStringLiteral("cct")},
        {{QStringLiteral("LE"), QStringLiteral("LL"), QStringLiteral("LS")}, QStringLiteral("cll")},
        {{QStringLiteral("L")}, QStringLiteral("cl")},
        {{QStringLiteral("WRF")}, QStringLiteral("cwr")},
        {{QStringLiteral("WT"), QStringLiteral("WWT")}, QStringLiteral("cwt")},
    };
    for (const auto& [codes, prefix] : prefixes)
        if (codes.contains(code)) return prefix;
    // Any code not listed falls back to cw, the same prefix the Input tab starts with.
    return QStringLiteral("cw");
}

// ExponentN is copied rather than recomputed, so a check after an input change uses the n set by
// the last section read.
DesignInputs designInputs(const DesignState& s) {
    DesignInputs d;
    d.DesignCf = s.DesignCf;
    d.DesignKLx = s.DesignKLx;
    d.DesignKLy = s.DesignKLy;
    d.DesignKLz = s.DesignKLz;
    d.DesignFy = s.DesignFy;
    d.ModulusE = s.ModulusE;
    d.ModulusG = s.ModulusG;
    d.Phi = s.Phi;
    d.ExponentN = s.ExponentN;
    return d;
}

// The curves get only the lower bounds of the three criteria windows. KLz is left out because it
// only places the design line.
CurveInput curveInput(const DesignState& s) {
    CurveInput in;
    in.Cf = s.DesignCf;
    in.KLx = s.DesignKLx;
    in.KLy = s.DesignKLy;
    in.Fy = s.DesignFy;
    in.E = s.ModulusE;
    in.G = s.ModulusG;
    in.Phi = s.Phi;
    in.ShapeCode = s.ShapeCode.toStdString();
    in.ShapeType = s.ShapeType.toStdString();
    in.ClassHTable = s.ClassHTable;
    in.CfLow = s.CfWindow.Low;
    in.KLxLow = s.KLxWindow.Low;
    in.KLyLow = s.KLyWindow.Low;
    return in;
}

// What a section read derives beyond its columns.
void sectionRead(DesignState& s) {
    steel::Section& p = s.SectionProperties;
    s.MemberGap = steel::memberGapOfSection(s.ShapeTableName, p, s.MemberGap);
    // WRF tables give Y from the other face.
    if (s.ShapeCode == QStringLiteral("WRF")) p.Y = p.d - p.Y;
    // n depends only on ClassHTable and ShapeCode, so it is fixed at read time and kept in the
    // state for every later check.
    s.ExponentN = checkExponent(s.ClassHTable, s.ShapeCode.toStdString());
}

}  // namespace

CheckInput checkInput(const DesignState& s) {
    CheckInput in;
    in.design = designInputs(s);
    in.section = s.SectionProperties;
    in.ShapeCode = s.ShapeCode.toStdString();
    in.ShapeType = s.ShapeType.toStdString();
    return in;
}

ReportInput reportInput(const DesignState& s) {
    ReportInput in;
    in.ShapeName = s.ShapeName;
    in.ShapeCode = s.ShapeCode.toStdString();
    in.ShapeType = s.ShapeType.toStdString();
    in.section = s.SectionProperties;
    in.design = designInputs(s);
    in.MemberGap = s.MemberGap;
    return in;
}

frame::GraphDescription presmoGraph() {
    frame::GraphDescription graph;
    graph.abscissaCaption = QStringLiteral("KL (mm)") + QString(15, QLatin1Char(' '));
    graph.ordinateCaption = QStringLiteral("Cf (kN)");
    // The Z button is offered only when the shape is not doubly symmetric. This is the same rule
    // that enables KLz on the Input tab.
    const auto notDoublySymmetric = [](const DesignState& s) { return s.ShapeType != QStringLiteral("DS"); };
    graph.modeButtons = {
        {QStringLiteral("KLxAxisButton"),
         QStringLiteral("X"),
         QStringLiteral("X-Axis Buckling | Set graph to display curves for buckling about x-axis"),
         1,
         kViewX,
         {}},
        {QStringLiteral("KLyAxisButton"),
         QStringLiteral("Y"),
         QStringLiteral("Y-Axis Buckling | Set graph to display curves for buckling about y-axis"),
         2,
         kViewY,
         {}},
        {QStringLiteral("KLzAxisButton"), QStringLiteral("Z"),
         QStringLiteral("Z-Axis Buckling | Set graph to display curves for buckling about z-axis"), 3, kViewZ,
         notDoublySymmetric},
    };
    // Start and fallback both pick button index 0, the X button.
    graph.startButton = 0;
    graph.modeFromRecordOnShow = false;
    graph.fallbackButton = 0;
    return graph;
}

std::vector<frame::GraphView> presmoGraphViews(const DesignState& s) {
    std::vector<frame::GraphView> views(kCurveViewCount);
    // lengths is indexed by the loop's view number, in x, y, z order, so each view gets its own
    // design length.
    const double lengths[kCurveViewCount] = {s.DesignKLx, s.DesignKLy, s.DesignKLz};
    for (int v = 0; v < kCurveViewCount; ++v) {
        frame::GraphView& view = views[static_cast<std::size_t>(v)];
        view.curveView = v;
        view.loadWindow = s.CfWindow;
        view.loadWindowRule = frame::LoadWindowRule::LowerAlwaysUpperWhenFits;
        // The y and z views both take the KLy window; the z view's None rule then drops it.
        view.lengthWindow = v == kViewX ? s.KLxWindow : s.KLyWindow;
        // The torsional view has no length criterion.
        view.lengthWindowRule =
            v == kViewZ ? frame::LengthWindowRule::None : frame::LengthWindowRule::BothWhenUpperFits;
        view.designLength = lengths[v];
        view.designLoad = s.DesignCf;
        view.designLinesRule = frame::DesignLinesRule::LoadAlways;
        view.fitFloor = frame::FitFloor::SmallestDrawn;
    }
    return views;
}

frame::ProgramDescription presmoProgram() {
    frame::ProgramDescription program;
    program.applicationTitle = QStringLiteral("Presmoly");
    program.designedCaption = QStringLiteral("Compression Members");
    program.captionTitle = QStringLiteral("Compression Member Design");
    program.splashCaption = QStringLiteral("Compression Member Design");
    program.splashTitle = QString::fromLatin1(kSplashTitle);
    program.aboutTitle = QStringLiteral("Compression Member Design Template");
    program.versionText = QStringLiteral("Version 3.00");
    program.helpFileName = QStringLiteral("cmdhelpv0.html");
    // 20 and 40 come from the entry.
    // The entry's splash: the main window's creation advances it to 60, so
    // the entry's two steps come first.
    program.splash.atEntry = {20, 40};
    program.splash.afterFormCreate = 60;
    program.splash.beforeDatabaseTest = 80;
    program.splash.afterPlacing = 100;
    program.tabs = presmoTabs();

    program.programKind = frame::pkCompression;
    program.defaults = compressionDefaults;
    program.repairRecord = repairCompressionRecord;
    program.repairOldRecord = repairOldCompressionRecord;
    program.inputs = presmoInputs();
    program.limitedNumbers = compressionLimitedNumbers();
    program.completeWorkingVariables = completeCompressionVariables;

    // Every shape table is listed.
    program.sectionColumns = presmoColumns();
    // Opening a table sets the member gap from its title. memberGapOfSection may change it again
    // on each section read.
    program.shapeTableOpened = [](DesignState& s) {
        s.MemberGap = steel::memberGapOfTitle(s.ShapeTableName, s.MemberGap);
    };
    program.diagramPrefix = diagramPrefixOf;

    program.criteria = presmoCriteria();
    program.columnLimitsAreRange = false;

    // One class is computed and reported for both entries of SectionClasses. Cf and Fy come from
    // the current inputs, so changing either can change the class.
    program.classify = [](const DesignState& s, const steel::Section& section) {
        const int c =
            classifySection(classInputFor(s.ShapeCode.toStdString(), section, s.DesignCf, s.DesignFy)).sectionClass;
        return frame::SectionClasses{c, c};
    };
    program.sectionRead = sectionRead;
    // Arithmetic faults propagate: the quick check drops them, a section read
    // reports them.
    program.checkSection = [](const DesignState& s, const frame::SectionClasses&) {
        // Only sectionOK reaches the frame, and the classes argument goes unused.
        return checkMember(checkInput(s)).sectionOK;
    };

    program.curveViews = kCurveViewCount;
    program.curveTexts = {QString::fromLatin1(kCurvesProgressText), QString::fromLatin1(kNoSectionsText),
                          QString::fromLatin1(kNoCurvesText), QString::fromLatin1(kCorruptedTableText)};
    program.candidateCurves = [](const DesignState& s, const std::vector<steel::CandidateRow>& rows,
                                 steel::CurveStore& store, const std::function<void()>& stepProgress) {
        // The state is turned into curve input at the moment of the call, and the progress
        // callback is passed through unchanged.
        return computeCompressionCurves(curveInput(s), rows, store, stepProgress);
    };

    program.templateName = [](const DesignState& s) { return compressionTemplateName(s.ShapeCode); };
    program.reportValues = [](const DesignState& s) {
        // The report expects this order, with KLy before KLx and ExponentN last.
        return std::vector<double>{s.DesignCf, s.DesignKLy, s.DesignKLx, s.DesignKLz, s.DesignFy, s.ExponentN};
    };
    program.reportFill = [](const DesignState& s) { return compressionReport(reportInput(s)); };
    program.graph = presmoGraph();
    program.graphViews = presmoGraphViews;
    return program;
}

}  // namespace compression
