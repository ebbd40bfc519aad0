// The compression program's forms on the frame: start-up, the design record,
// the Input tab and its diagram.
#include "../beam_column/RefusedCaseFiles.h"
#include "PresmoFixture.h"
#include "compression/CompressionDiagram.h"
#include "compression/PresmoInput.h"
#include "compression/PresmoRecord.h"
#include "controls/LScroll.h"
#include "controls/SpeedButton.h"
#include "frame/ConfigFile.h"
#include "frame/Graph.h"
#include "frame/MessageDispatch.h"
#include "frame/Messages.h"
#include "frame/Pictures.h"
#include "frame/ProgramEntry.h"
#include "frame/QuickCheck.h"
#include "frame/Select.h"
#include "frame/Splash.h"
#include "platform/chart/ChartWidget.h"
#include "steel/MemberGap.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <limits>

using namespace frame;
using namespace compression;
using compressiontest::PresmoFixture;

namespace {

// Fixture for the tests that need the program's main window.
class PresmoForms : public PresmoFixture {};

TEST_F(PresmoForms, StartsWithItsCaptionTabsAndSplashSteps) {
    // The program starts from its install directory.
    QDir::setCurrent(exeDir);
    auto* splash = new TSplashForm(QSize(1024, 768), QStringLiteral("Compression Member Design"),
                                   drawSplashPicture(QStringLiteral("Compression Member Design")));
    QList<int> steps;
    // Records every value the splash progress bar takes. A full start-up is five equal steps to
    // 100.
    QObject::connect(splash->SplashProgress, &QProgressBar::valueChanged, [&steps](int v) { steps << v; });
    const ProgramDescription program = presmoProgram();
    form = startDesignProgram(program, splash, {}, QSize(1024, 768), exeDir);
    // Counts termination requests instead of quitting the test process.
    form->TerminateApplication = [this] { ++terminations; };
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Compression Member Design - Default"));
    form->show();
    // On failure the message box texts are printed, since a box during start-up would explain
    // missing steps.
    EXPECT_EQ(steps, (QList<int>{20, 40, 60, 80, 100})) << boxes.texts().join(QLatin1Char('|')).toStdString();
    // The splash is gone once the form is shown.
    EXPECT_EQ(form->SplashForm, nullptr);
    EXPECT_EQ(form->pos(), QPoint(192, 143));
    ASSERT_EQ(form->PageControl1->count(), 4);
    const QStringList captions{"Input", "Select", "Graph", "Check"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form->PageControl1->tabText(i), captions[i]);
    EXPECT_DOUBLE_EQ(form->State.ExponentN, 1.34);
}

TEST_F(PresmoForms, SavedRecordIsKindZeroAndOpensAgain) {
    TMainForm& main = start();
    const QString path = root + QStringLiteral("work/Column.cfg");
    {
        ScopedFileDialogRunner runner(testsupport::choosing(path));
        main.SaveAs1->trigger();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A saved record is 1296 bytes. The byte the test reads as the program kind is 0 for this
    // program.
    ASSERT_EQ(bytes.size(), 1296);
    EXPECT_EQ(bytes[0x50c], char(0));
    const TConfigRecord saved = fromBytes(bytes);
    EXPECT_EQ(saved.GraphMode, 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
    // All three length slots save with range 0 to 25000 mm, value 10000 and step 250.
    for (const TScrollSlot& slot : {saved.LxSlot, saved.LySlot, saved.KLzSlot})
        EXPECT_EQ(slot, (TScrollSlot{0, 25000, 10000, 250}));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Compression Member Design - Column"));

    // A record without Cf limits and with moment data: both repairs.
    TConfigRecord r = compressionDefaults();
    // A Cf slot with no range and a record carrying moment data trigger the two repairs checked
    // below.
    r.CfSlot = {0, 0, 0, 0};
    r.LySlot = {0, 30000, 7000, 100};
    r.MfxSlot = {0, 12000, 100, 100};
    r.Criteria[0] = {5, 50, 10, 20, 5, 2};
    main.OpenConfigFile(writeConfig(QStringLiteral("Repair.cfg"), r));
    // The Cf slot comes back with range 0 to 12000 kN and step 100, and KLx and KLz both take the
    // KLy slot. The first criterion is reset to its default. The KLz value of 7000 then reaches
    // both the state and the Input tab's scroll.
    EXPECT_EQ(main.State.Config.CfSlot, (TScrollSlot{0, 12000, 0, 100}));
    EXPECT_EQ(main.State.Config.LxSlot, r.LySlot);
    EXPECT_EQ(main.State.Config.KLzSlot, r.LySlot);
    EXPECT_EQ(main.State.Config.Criteria[0], kCriterionDefault);
    EXPECT_DOUBLE_EQ(main.State.DesignKLz, 7000);
    EXPECT_DOUBLE_EQ(tab<TDesignForm>(InputTab).KLzScroll->Value(), 7000);

    // A beam-column record is refused with its kind's text; nothing changes.
    TConfigRecord foreign = compressionDefaults();
    // A record of the beam-column kind. The title stays "Repair", which shows the held case was
    // kept.
    foreign.ProgramKind = pkCombined;
    boxes.boxes.clear();
    main.OpenConfigFile(writeConfig(QStringLiteral("Beam.cfg"), foreign));
    ASSERT_FALSE(boxes.boxes.isEmpty());
    EXPECT_TRUE(boxes.texts().join(QLatin1Char('|')).contains(QStringLiteral("Beam-Column")));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Compression Member Design - Repair"));
}

TEST_F(PresmoForms, OldRecordTakesKLzFromKLx) {
    TMainForm& main = start();
    TConfigRecord r = compressionDefaults();
    // A version-202 record cut to its first 768 bytes stands for the older, shorter layout.
    r.Version = 202;
    r.LxSlot = {0, 25000, 4000, 250};
    r.LySlot = {0, 25000, 3000, 250};
    const QByteArray old = toBytes(r).left(768);
    const QString path = root + QStringLiteral("work/Old.cfg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    main.OpenConfigFile(path);
    // KLz takes the KLx value of 4000, not the KLy value of 3000. The bottom margin, absent from
    // the short record, gets 2.0.
    EXPECT_DOUBLE_EQ(main.State.DesignKLx, 4000);
    EXPECT_DOUBLE_EQ(main.State.DesignKLz, 4000);
    EXPECT_DOUBLE_EQ(tab<TDesignForm>(InputTab).KLzScroll->Value(), 4000);
    EXPECT_DOUBLE_EQ(main.State.MarginBottom, 2.0);
}

// Types into the scroll's edit like a user and presses Return to commit the value.
void typeValue(TLimitScroll* scroll, const QString& text) {
    QLineEdit* edit = scroll->findChild<QLineEdit*>(QStringLiteral("ValueEdit"));
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

TEST_F(PresmoForms, InputChangesRecheckAndMarkTheCurvesDueThroughZeroLengths) {
    TMainForm& main = start();
    TDesignForm& input = tab<TDesignForm>(InputTab);
    ASSERT_TRUE(main.State.ShapeSelected)
        << boxes.texts().join(QLatin1Char('|')).toStdString() << main.State.ShapeTableName.toStdString();
    EXPECT_TRUE(main.State.SectionOK);
    main.State.SectionsDirty = false;
    // The increment button adds one 250 mm step to 10000. That only marks the graph for redrawing.
    // Typing 0 then marks the sections dirty, because a zero length changes which curves are due.
    QTest::mouseClick(input.KLyScroll->findChild<controls::SpeedButton*>(QStringLiteral("IncButton")), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(main.State.DesignKLy, 10250);
    EXPECT_FALSE(main.State.SectionsDirty);
    EXPECT_TRUE(main.State.GraphDirty);
    typeValue(input.KLyScroll, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(main.State.DesignKLy, 0);
    EXPECT_TRUE(main.State.SectionsDirty);

    // The quick check follows the inputs: beyond KL/r = 200 the section fails.
    typeValue(input.KLyScroll, QStringLiteral("25000"));
    EXPECT_DOUBLE_EQ(main.State.DesignKLy, 25000);
    EXPECT_FALSE(main.State.SectionOK);
    typeValue(input.KLyScroll, QStringLiteral("2000"));
    EXPECT_TRUE(main.State.SectionOK);
}

// KLz counts as enabled when its value edit accepts input.
bool klzEnabled(TDesignForm& input) {
    return input.KLzScroll->findChild<QLineEdit*>(QStringLiteral("ValueEdit"))->isEnabled();
}

TEST_F(PresmoForms, DiagramFollowsThePointerAndKLzFollowsTheSymmetry) {
    // Blank pictures under each name the diagram may load, so that loading never fails and raises
    // a box.
    for (const char* name : {"cwdef.bmp", "cwklx.bmp", "cwkly.bmp", "ccklz.bmp", "ccdef.bmp", "ccf.bmp"}) {
        QImage picture(320, 256, QImage::Format_RGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(picture.save(exeDir + QLatin1String(name), "BMP"));
    }
    TMainForm& main = start();
    TDesignForm& input = tab<TDesignForm>(InputTab);
    main.State.ShapeType = QStringLiteral("DS");
    // With a doubly symmetric type, KLz is disabled.
    input.LoadInputs();
    EXPECT_FALSE(klzEnabled(input));
    // The KLx and KLy zones of the diagram meet between y 71 and 72. Below them, y 127 shows the
    // default picture for this prefix.
    input.KLMouseMove(10, 71);
    EXPECT_EQ(input.currentPicture(), exeDir + QStringLiteral("cwklx.bmp"));
    input.KLMouseMove(10, 72);
    EXPECT_EQ(input.currentPicture(), exeDir + QStringLiteral("cwkly.bmp"));
    input.KLMouseMove(10, 127);
    EXPECT_EQ(input.currentPicture(), exeDir + QStringLiteral("cwdef.bmp"));

    main.State.DiagramPrefix = QStringLiteral("cc");
    main.State.ShapeType = QStringLiteral("SX");
    // With prefix "cc" and an SX type, the same point shows the KLz picture and KLz is enabled.
    input.KLMouseMove(10, 127);
    EXPECT_EQ(input.currentPicture(), exeDir + QStringLiteral("ccklz.bmp"));
    EXPECT_TRUE(klzEnabled(input));
    input.CfMouseMove(0, 0);
    // After the Cf control is hovered, the load picture is shown.
    input.CfMouseMove(0, 0);
    EXPECT_EQ(input.currentPicture(), exeDir + QStringLiteral("ccf.bmp"));
    EXPECT_FALSE(input.pictureFailed());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// A case file opened while the Input tab is showing changes the table under
// it: KLz follows the table the file opened at once, with no mouse move.
TEST_F(PresmoForms, OpenedCaseEnablesKLzByItsTable) {
    TMainForm& main = start();
    TDesignForm& input = tab<TDesignForm>(InputTab);
    ASSERT_EQ(main.PageControl1->currentIndex(), static_cast<int>(InputTab));
    const QComboBox* tables = tab<TSelectForm>(SelectTab).SectCombo;
    const struct {
        const char* table;
        bool klz;
    } cases[] = {{"WT -", true}, {"W -", false},     {"C -", true}, {"HSS Round Class C", false},
                 {"L -", true},  {"LS 8 Gap", true}, {"W -", false}};
    for (const auto& c : cases) {
        int index = -1;
        // Takes the first table whose listed text starts with the case's prefix.
        for (int i = 0; i < tables->count() && index < 0; ++i)
            if (tables->itemText(i).startsWith(QLatin1String(c.table))) index = i;
        ASSERT_GE(index, 0) << c.table;
        TConfigRecord r = compressionDefaults();
        r.ShapeTableIndex = index;
        // Opening the case moves the table list to that index while the Input tab stays showing.
        main.OpenConfigFile(writeConfig(QStringLiteral("Case.cfg"), r));
        ASSERT_EQ(tables->currentIndex(), index) << c.table;
        EXPECT_EQ(klzEnabled(input), c.klz) << c.table;
    }
}

struct DiagramCase {
    const char* prefix;
    int mode;
    bool klz;
};

TEST(CompressionDiagram, ModesAndKLzLabelByPrefix) {
    // "ccb" and "cct" give mode 1 although they start with "cc", so a prefix is matched as a
    // whole. Only modes 3 to 6 carry a KLz label.
    const DiagramCase cases[] = {{"cw", 1, false}, {"cre", 1, false}, {"cro", 2, false}, {"csq", 2, false},
                                 {"cc", 3, true},  {"ccb", 1, false}, {"cct", 1, false}, {"cl", 4, true},
                                 {"cwr", 5, true}, {"cll", 6, true},  {"cwt", 6, true}};
    for (const DiagramCase& c : cases) {
        EXPECT_EQ(diagramMode(QString::fromLatin1(c.prefix)), c.mode) << c.prefix;
        const DiagramLabels labels = compressionDiagramLabels(c.mode, KLzLabel);
        const bool hasKLz = std::any_of(labels.Texts.begin(), labels.Texts.end(),
                                        [](const DiagramText& t) { return t.Group == KLzLabel; });
        EXPECT_EQ(hasKLz, c.klz) << c.prefix;
    }
    // Lowered y letter and KLx label in modes 2 and 6.
    EXPECT_EQ(compressionDiagramLabels(2, 0).Texts[1].At, QPoint(91, 158));
    EXPECT_EQ(compressionDiagramLabels(1, 0).Texts[1].At, QPoint(91, 148));
    // The highlighted group, here KLx, is drawn bold in blue.
    const DiagramLabels lit = compressionDiagramLabels(4, KLxLabel);
    const auto klx =
        std::find_if(lit.Texts.begin(), lit.Texts.end(), [](const DiagramText& t) { return t.Group == KLxLabel; });
    EXPECT_TRUE(klx->Bold);
    EXPECT_EQ(klx->Colour, QColor(0, 0, 255));
    EXPECT_EQ(lit.Lines[0].From, QPoint(65, 169));  // the mode-4 row
}

}  // namespace

namespace {

TEST(PresmoDescription, SectionReadDerivesGapExponentAndWeldedFlangeCentroid) {
    const ProgramDescription program = presmoProgram();
    const struct {
        const char* code;
        const char* title;
        bool classH;
        double n;
        double gap;  // after the read; the start value is 12
        double Y;    // the read Y is 100 of a 500 deep section
    } cases[] = {
        {"W", "W - Wide-Flange Shapes", false, 1.34, 12, 100},
        {"HSQ", "HSS Square Class H - Square Hollow Sections, Class H", true, 2.24, 12, 100},
        {"WWF", "WWF - Welded Wide-Flange Shapes", false, 2.24, 12, 100},
        {"WRF", "WRF - Welded Reduced-Flange Shapes", false, 2.24, 12, 400},
        {"CTT", "CTT c=d - Channels Toe to Toe, c=d", false, 1.34, 500 - 2 * 150, 100},
    };
    // Each case starts from gap 12 and a read Y of 100 on a 500 × 150 section. CTT sets the gap to
    // d − 2b = 500 − 300 = 200. WRF replaces Y with d − Y = 400. The exponent follows the same
    // code and class-H rule as checkExponent.
    for (const auto& c : cases) {
        DesignState state(program);
        state.ShapeCode = QString::fromLatin1(c.code);
        state.ShapeTableName = QString::fromLatin1(c.title);
        state.ClassHTable = c.classH;
        state.MemberGap = 12;
        state.SectionProperties.d = 500;
        state.SectionProperties.b = 150;
        state.SectionProperties.Y = 100;
        program.sectionRead(state);
        EXPECT_DOUBLE_EQ(state.ExponentN, c.n) << c.code;
        EXPECT_DOUBLE_EQ(state.MemberGap, c.gap) << c.code;
        EXPECT_DOUBLE_EQ(state.SectionProperties.Y, c.Y) << c.code;
    }
}

TEST(PresmoDescription, MemberGapByTitle) {
    const struct {
        const char* title;
        double gap;
    } cases[] = {
        {"CTT c=d - Channels Toe to Toe, c=d", -1}, {"LE 8 Gap - Double Angles", 8},  {"CBB 16 Gap - Channels", 16},
        {"LS 18 Gap - Double Angles", 8},           {"LL 30 Gap - Double Angles", 0}, {"W - Wide-Flange Shapes", 7}};
    // The second argument, 7, is what a title naming no gap gives, as the W row shows.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(steel::memberGapOfTitle(QString::fromLatin1(c.title), 7), c.gap) << c.title;
}

// The quick check drops the fault a section without data raises, leaving
// SectionOK as it was.
TEST(PresmoDescription, QuickCheckDropsAFaultOnBadSectionData) {
    const ProgramDescription program = presmoProgram();
    DesignState state(program);
    state.ShapeCode = QStringLiteral("W");
    state.ShapeType = QStringLiteral("DS");
    state.ShapeSelected = true;
    state.SectionOK = true;
    // All properties are zero, so the check faults. The recheck reports failure and leaves
    // SectionOK as it was.
    state.SectionProperties = {};
    EXPECT_FALSE(recheckSelectedSection(state, program));
    EXPECT_TRUE(state.SectionOK);
}

}  // namespace

TEST_F(PresmoForms, ACaseFileWithAnImpossibleNumberIsRefusedWhole) {
    TMainForm& main = start();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const QString fyFault = QStringLiteral("Fy is -50 MPa, but must be at least 1 and at most 2000 MPa");
    const QString tableFault = QStringLiteral("shape table position 999 lies outside the list of %1 shape tables")
                                   .arg(testsupport::listedShapeTables(main));
    const int items = testsupport::criterionItems(main);
    // Each case changes one field of the default record, which is then written and opened and must
    // be refused with exactly the listed text. A trailing true writes the record in the older,
    // shorter layout. In that layout a bad KLx is what gets reported, since KLz is taken from it.
    const std::vector<testsupport::RefusedCase> cases{
        {"NaN Cf", [](TConfigRecord& r) { r.CfSlot.Value = nan; }, "Cf is not a finite number"},
        {"Fy -50", [](TConfigRecord& r) { r.FySlot.Value = -50; }, fyFault},
        {"table 999", [](TConfigRecord& r) { r.ShapeTableIndex = 999; }, tableFault},
        {"+inf KLz", [](TConfigRecord& r) { r.KLzSlot.Value = inf; }, "KLz is not a finite number"},
        {"KLy 60000", [](TConfigRecord& r) { r.LySlot.Value = 60000; },
         "KLy is 60000 mm, but must be 0 or from 0.001 to 50000 mm"},
        {"old NaN Cf", [](TConfigRecord& r) { r.CfSlot.Value = nan; }, "Cf is not a finite number", true},
        {"old Fy -50", [](TConfigRecord& r) { r.FySlot.Value = -50; }, fyFault, true},
        // An old record's KLz is its KLx.
        {"old +inf KLx", [](TConfigRecord& r) { r.LxSlot.Value = inf; }, "KLx is not a finite number", true},
        {"KLx strip up to 1E300", [](TConfigRecord& r) { r.LxSlot.LimitMax = 1e300; },
         "the strip of KLx runs from 0 to 1e+300 mm, but its ends must be 0 or from 0.001 to 50000 mm"},
        {"KLz step -250", [](TConfigRecord& r) { r.KLzSlot.Increment = -250; },
         "the step of KLz is -250 mm, but must be greater than 0"},
        {"Cf below its strip",
         [](TConfigRecord& r) {
             r.CfSlot = {1000, 12000, 500, 100};
         },
         "Cf is 500 kN, outside its strip from 1000 to 12000 kN"},
        {"KLy criterion to 1E300", [](TConfigRecord& r) { r.Criteria[2] = {0, 1e300, 0, 1e300, 500, 3}; },
         "the strip of selection criterion 3 runs from 0 to 1e+300 mm, but its ends must be at least 0 and at most "
         "50000 mm"},
        {"criterion 2147483647", [](TConfigRecord& r) { r.Criteria[1].ComboIndex = 2147483647; },
         testsupport::criterionPositionFault(2, 2147483647, items)},
        {"company name 250 long", [](TConfigRecord&) {}, testsupport::kOverlongCompanyFault, false,
         testsupport::overlongCompanyName},
    };
    // The shared helper applies every case in turn, and checks each time that the held case is
    // left unchanged.
    testsupport::expectRefusedWhole(main, boxes, root + QStringLiteral("work/"), compressionDefaults(), cases);
}

TEST_F(PresmoForms, TheRecordsLimitsAreThoseOfTheInputControls) {
    // The limits a record is checked against must equal those the Input tab's controls enforce.
    testsupport::expectDeclaredLimitsMatchTheControls(start());
}

namespace {

// The lines of one class on the chart: the abscissae of its vertical lines
// and the ordinates of its horizontal ones.
struct ChartLines {
    std::vector<double> verticals;
    std::vector<double> horizontals;
};

// Walks consecutive chart items. A segment is a LineStart followed by an item of the same class
// that is neither a LineStart nor a Mark. Equal x makes it vertical and equal y horizontal.
ChartLines linesOfClass(const chart::ChartWidget& chart, int itemClass) {
    ChartLines lines;
    const auto& items = chart.items().items();
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const chart::Item& from = items[i];
        const chart::Item& to = items[i + 1];
        if (from.itemClass != itemClass || to.itemClass != itemClass || from.kind != chart::ItemKind::LineStart ||
            to.kind == chart::ItemKind::LineStart || to.kind == chart::ItemKind::Mark)
            continue;
        if (from.x == to.x) lines.verticals.push_back(from.x);
        if (from.y == to.y) lines.horizontals.push_back(from.y);
    }
    return lines;
}

}  // namespace

// Each axis button shows the curves of its axis with that axis's length
// window and design length; the torsional view has no length window. The Cf
// window and the design load stand in every view; the z view is there only
// for tables that are not doubly symmetric.
TEST_F(PresmoForms, GraphViewsFollowTheirAxes) {
    TMainForm& main = start();
    switchTo(tabIndexOf(main.Program, TabRole::Graph));
    auto& graph = *static_cast<TGraphForm*>(main.form(TabRole::Graph));
    DesignState& s = main.State;
    ASSERT_GT(s.Curves.CurveCount, 0);
    // An SY type, so the z view is enabled. The design lengths 1000, 2000 and 3000 tell the three
    // views apart.
    s.ShapeType = QStringLiteral("SY");
    s.DesignKLx = 1000;
    s.DesignKLy = 2000;
    s.DesignKLz = 3000;
    s.DesignCf = 500;
    s.KLxWindow = {4000, 8000};
    s.KLyWindow = {3000, 6000};
    s.CfWindow = {200, 400};
    // The graph is redrawn from the new state before the curve selection is refreshed.
    sendMessage(&graph, UM_REDRAWGRAPH);
    sendMessage(&graph, UM_SELECTCURVE);

    struct ViewCase {
        const char* button;
        int view;  // x, y, z
        std::vector<double> lengthWindow;
        double designLength;
    };
    const ViewCase cases[] = {
        {"KLxAxisButton", 0, {4000, 8000}, 1000},
        {"KLyAxisButton", 1, {3000, 6000}, 2000},
        {"KLzAxisButton", 2, {}, 3000},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.button);
        QToolButton* button = graph.modeButton(QString::fromLatin1(c.button));
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(graph.activeView(), c.view);
        const ChartLines window = linesOfClass(*graph.XYGraph, graph.WindowLinesClass);
        // Only the x and y views draw a length window. Every view draws the Cf window at 200 and
        // 400 and the design load at 500.
        EXPECT_EQ(window.verticals, c.lengthWindow);
        EXPECT_EQ(window.horizontals, (std::vector<double>{200, 400}));
        const ChartLines design = linesOfClass(*graph.XYGraph, graph.DesignLinesClass);
        EXPECT_EQ(design.verticals, std::vector<double>{c.designLength});
        EXPECT_EQ(design.horizontals, std::vector<double>{500});
        // Compression curves fall towards long lengths: the fitted view
        // starts at the lowest point drawn, not at zero.
        double lowest = std::numeric_limits<double>::infinity();
        // Classes below the window-lines class are the curves themselves.
        for (const chart::Item& item : graph.XYGraph->items().items())
            if (item.itemClass < graph.WindowLinesClass) lowest = std::min(lowest, item.y);
        EXPECT_GT(lowest, 0);
        // The fitted range starts at the lowest drawn point, which is above zero.
        EXPECT_EQ(graph.XYGraph->range().loY, lowest);
    }

    s.ShapeType = QStringLiteral("DS");
    sendMessage(&graph, UM_SELECTCURVE);
    // A doubly symmetric type disables the z button and falls back to the x view. An angle enables
    // it again.
    EXPECT_FALSE(graph.modeButton(QStringLiteral("KLzAxisButton"))->isEnabled());
    EXPECT_EQ(graph.activeView(), 0);
    s.ShapeType = QStringLiteral("AS");
    sendMessage(&graph, UM_SELECTCURVE);
    EXPECT_TRUE(graph.modeButton(QStringLiteral("KLzAxisButton"))->isEnabled());
}

// A case whose first computation fails (a section of its table is damaged in
// the database) is not taken: the case held before stays whole under its name.
TEST_F(PresmoForms, ACaseWhoseFirstComputationFailsLeavesTheHeldCase) {
    TMainForm& main = start();
    // The shared helper damages a shipped table's section and opens a case on it, checking that
    // the case held before keeps its name and values.
    testsupport::expectADamagedShippedTableKeepsTheHeldCase(main, boxes, root + QStringLiteral("shipped"),
                                                            root + QStringLiteral("work/"), compressionDefaults());
}

TEST_F(PresmoForms, EveryInputAtTheEndsOfItsLimitsGivesAReport) {
    // The report templates staged for this program are copied beside the executable, so reports
    // can be produced.
    testsupport::copyStagedTemplates(QStringLiteral("presmo"), exeDir);
    // No load, so that the weakest steel still leaves sections to check.
    TConfigRecord unloaded = compressionDefaults();
    unloaded.CfSlot.Value = 0;
    // Every input is set at each end of its limits, and each setting must produce a report.
    testsupport::expectInputsAtTheirEndsCompute(start(), boxes, root + QStringLiteral("work/"), unloaded);
}
