// The Graph tab driven as the user drives it: mouse events on the chart and
// clicks on the tool and view buttons, over curve stores filled by hand.
#include "beam_column/TarvoxGraph.h"
#include "beam_column/TarvoxProgram.h"
#include "beam_column/TarvoxRecord.h"
#include "frame/ConfigRecord.h"
#include "frame/DesignState.h"
#include "frame/Graph.h"
#include "frame/Main.h"
#include "frame/MessageDispatch.h"
#include "frame/Messages.h"
#include "platform/chart/ChartWidget.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace frame;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Curve i of view v: x = 400 j (0 to 10000), y falling from (v + 1) 1000 (i + 1)
// to half of it; named "W<i>".
void fillCurves(steel::CurveStore& store, int count) {
    store.CurveCount = count;
    for (int i = 0; i < count; ++i) {
        store.CurveNames[std::size_t(i)] = QStringLiteral("W%1").arg(i);
        store.CurveVisible[std::size_t(i)] = true;
        for (std::size_t v = 0; v < store.Views.size(); ++v) {
            store.Views[v].NewExtents = true;
            for (int j = 0; j < steel::CurvePointCount; ++j)
                store.Views[v].Points[std::size_t(i)][std::size_t(j)] = {400.0 * j,
                                                                         (v + 1) * 1000.0 * (i + 1) * (1 - j / 50.0)};
        }
    }
}

class GraphForm : public ::testing::Test {
protected:
    void TearDown() override { main.reset(); }

    // A main window with the Graph form and a Sections stand-in that records
    // UM_UPDATEPROPERTIES with the section name it finds in the state.
    TGraphForm& make(ProgramDescription description = beamColumnProgram()) {
        program = std::move(description);
        // The made-up programs borrow the beam-column tabs and record.
        if (program.tabs.empty()) program.tabs = beam_column::tarvoxProgram().tabs;
        if (!program.defaults) program.defaults = beam_column::beamColumnDefaults;
        if (program.curveViews == 0) program.curveViews = 3;
        main = std::make_unique<TMainForm>(program, QSize(1024, 768), dir.path() + QStringLiteral("/"));
        auto* sections = new TChildForm(*main, QStringLiteral("Sections"), QSize(613, 355));
        sections->setHandler(UM_UPDATEPROPERTIES, [this] { updates << main->State.ShapeName; });
        main->ChildForms[beam_column::SectionsTab] = sections;
        graph = new TGraphForm(*main);
        main->ChildForms[beam_column::GraphTab] = graph;
        graph->show();
        return *graph;
    }

    static ProgramDescription beamColumnProgram() {
        ProgramDescription description = beam_column::tarvoxProgram();
        // The graph alone: no start-up filtering or screening.
        description.candidateCurves = nullptr;
        return description;
    }

    DesignState& state() { return main->State; }
    chart::ChartWidget& chart() { return *graph->XYGraph; }

    QPoint pixel(double x, double y) { return chart().worldToPixel(QPointF(x, y)).toPoint(); }
    // Point j of curve i in the view shown.
    QPoint onCurve(int i, int j, int view) {
        const steel::CurvePoint p = state().Curves.Views[std::size_t(view)].Points[std::size_t(i)][std::size_t(j)];
        return pixel(p.x, p.y);
    }
    void press(QPoint at) {
        QTest::mousePress(&chart(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(&chart(), Qt::LeftButton, {}, at);
    }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(&chart(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&chart(), from);
        QTest::mouseMove(&chart(), to);
        QTest::mouseRelease(&chart(), Qt::LeftButton, {}, to);
    }
    QColor colourOfClass(int itemClass) {
        for (const chart::Item& item : chart().items().items())
            if (item.itemClass == itemClass) return item.colour;
        return QColor();
    }
    QList<QPointF> marks() {
        QList<QPointF> points;
        for (const chart::Item& item : chart().items().items())
            if (item.kind == chart::ItemKind::Mark && item.markKind == 11) points << QPointF(item.x, item.y);
        return points;
    }
    chart::Range range() { return chart().range(); }

    QTemporaryDir dir;
    dialogs::RecordingDialogs boxes;
    ProgramDescription program;
    std::unique_ptr<TMainForm> main;
    TGraphForm* graph = nullptr;
    QStringList updates;
};

}  // namespace

TEST_F(GraphForm, BeamColumnToolBarHasItsNineButtonsAndHints) {
    TGraphForm& form = make();
    const std::pair<QToolButton*, const char*> tools[] = {
        {form.ZoomExtButton, "Zoom Extents|View entire graph"},
        {form.ZoomInButton, "Zoom In|Increase view magnification"},
        {form.ZoomOutButton, "Zoom Out|Decrease view magnification"},
        {form.ZoomDynButton, "Zoom Dynamic|Change view window limits dynamically"},
        {form.ZoomWinButton, "Zoom Window|Set view window limits"},
        {form.PanButton, "Pan|Move centre of view window"},
        {form.modeButton("MxButton"), "Mx|Set graph to display curves for bending about x-axis"},
        {form.modeButton("MyButton"), "My|Set graph to display curves for bending about y-axis"},
        {form.modeButton("CButton"), "Cf|Set graph to display compression curves"},
    };
    for (const auto& [button, hint] : tools) {
        ASSERT_NE(button, nullptr) << hint;
        EXPECT_EQ(button->toolTip() + "|" + button->statusTip(), QString::fromLatin1(hint));
        EXPECT_EQ(button->parentWidget(), form.ToolBar1);
    }
    EXPECT_EQ(form.modeButton("MxButton")->pos(), QPoint(0, 73));
    EXPECT_EQ(form.modeButton("CButton")->pos(), QPoint(0, 95));
    EXPECT_TRUE(form.modeButton("CButton")->isChecked());
    EXPECT_EQ(form.XYGraph->geometry(), QRect(4, 8, 520, 343));
    EXPECT_EQ(form.XYGraph->IdAbscissa(), QStringLiteral("L (mm)               "));
    EXPECT_EQ(form.XYGraph->IdOrdinate(), QStringLiteral("M (kN m)"));
}

TEST_F(GraphForm, NoCurvesShowAnEmptyChartFromZeroToHundred) {
    TGraphForm& form = make();
    sendMessage(&form, UM_REDRAWGRAPH);
    EXPECT_TRUE(chart().items().empty());
    EXPECT_EQ(range(), (chart::Range{0, 0, 100, 100}));
    EXPECT_EQ(chart().IdOrdinate(), QStringLiteral("M (kN m)"));  // the caption is not touched
    EXPECT_EQ(form.SelectedClass, -1);
    state().ShapeName = QStringLiteral("W1");
    sendMessage(&form, UM_SELECTCURVE);
    EXPECT_EQ(form.SelectedClass, -1);
    EXPECT_TRUE(updates.isEmpty());
}

// A new computation fits each view once; later redraws keep the zoom, and
// Zoom Extents returns exactly to the fitted extents.
TEST_F(GraphForm, FitsOnceAfterANewComputationThenKeepsTheZoom) {
    TGraphForm& form = make();
    fillCurves(state().Curves, 4);
    sendMessage(&form, UM_REDRAWGRAPH);
    EXPECT_EQ(range(), (chart::Range{0, 0, 10000, 4200}));
    EXPECT_EQ(chart().IdOrdinate(), QStringLiteral("C (kN)"));
    EXPECT_FALSE(state().Curves.Views[0].NewExtents);
    EXPECT_TRUE(state().Curves.Views[1].NewExtents);

    QTest::mouseClick(form.ZoomInButton, Qt::LeftButton);
    // Zoom In moves only the upper limits.
    EXPECT_EQ(range(), (chart::Range{0, 0, 9000, 3780}));
    const chart::Range zoomed = range();
    sendMessage(&form, UM_REDRAWGRAPH);
    EXPECT_EQ(range(), zoomed);
    EXPECT_EQ(state().Curves.Views[0].Saved.HiX, 9000);

    form.PanClick();
    drag(pixel(5000, 2000), pixel(4000, 1500));  // picture to the left and down
    ASSERT_NE(range(), zoomed);
    QTest::mouseClick(form.ZoomExtButton, Qt::LeftButton);
    EXPECT_EQ(range(), (chart::Range{0, 0, 10000, 4200}));
    EXPECT_EQ(state().Curves.Views[0].Saved.HiY, 4200);

    // Zoom Out: a negative lower limit becomes 0.
    chart().setRange(-100, -50, 900, 950);
    QTest::mouseClick(form.ZoomOutButton, Qt::LeftButton);
    EXPECT_EQ(range(), (chart::Range{0, 0, 1000, 1050}));
}

TEST_F(GraphForm, HoverColoursTheCurveUnderTheMouseAndNamesIt) {
    TGraphForm& form = make();
    fillCurves(state().Curves, 4);
    sendMessage(&form, UM_REDRAWGRAPH);
    const int c1 = form.ClassOfCurve[1];
    const int c2 = form.ClassOfCurve[2];

    QTest::mouseMove(&chart(), onCurve(1, 10, 0));
    EXPECT_EQ(colourOfClass(c1), kRed);
    EXPECT_EQ(form.SectLabel->text(), QStringLiteral("W1"));
    QTest::mouseMove(&chart(), onCurve(2, 10, 0));
    EXPECT_EQ(colourOfClass(c1), kBlack);
    EXPECT_EQ(colourOfClass(c2), kRed);
    EXPECT_EQ(form.SectLabel->text(), QStringLiteral("W2"));
    EXPECT_EQ(form.HoverClass, c2);

    // Over a window or design line: no change.
    QTest::mouseMove(&chart(), pixel(5000, 300));  // the green line at Ly
    EXPECT_EQ(colourOfClass(c2), kRed);
    // Leaving the plot area: black again, the name stays.
    QTest::mouseMove(&chart(), QPoint(10, 10));
    EXPECT_EQ(colourOfClass(c2), kBlack);
    EXPECT_EQ(form.HoverClass, -1);
    EXPECT_EQ(form.SectLabel->text(), QStringLiteral("W2"));

    // The picked curve stays blue under the mouse and after it.
    press(onCurve(1, 10, 0));
    QTest::mouseMove(&chart(), onCurve(1, 12, 0));
    EXPECT_EQ(colourOfClass(c1), kBlue);
    QTest::mouseMove(&chart(), onCurve(2, 12, 0));
    EXPECT_EQ(colourOfClass(c1), kBlue);
    EXPECT_EQ(colourOfClass(c2), kRed);
}

TEST_F(GraphForm, PickMarksTheCurveAndSelectsItsSectionThenDeselects) {
    TGraphForm& form = make();
    fillCurves(state().Curves, 4);
    sendMessage(&form, UM_REDRAWGRAPH);
    const std::size_t drawnItems = chart().items().size();
    const int c2 = form.ClassOfCurve[2];

    press(onCurve(2, 7, 0));
    EXPECT_EQ(form.SelectedClass, c2);
    EXPECT_EQ(state().ShapeName, QStringLiteral("W2"));
    EXPECT_EQ(updates, QStringList{"W2"});  // sent with the name already set
    ASSERT_EQ(marks().size(), 25);
    EXPECT_EQ(marks().first(), QPointF(400, 3000 * (1 - 1 / 50.0)));
    EXPECT_EQ(marks().last(), QPointF(10000, 1500));
    EXPECT_EQ(form.MarkClass, form.DesignLinesClass + 2);
    EXPECT_EQ(colourOfClass(form.MarkClass), kBlue);
    EXPECT_EQ(colourOfClass(c2), kBlue);

    // A press on another curve moves the pick.
    press(onCurve(0, 7, 0));
    EXPECT_EQ(form.SelectedClass, form.ClassOfCurve[0]);
    EXPECT_EQ(colourOfClass(c2), kBlack);
    EXPECT_EQ(chart().items().size(), drawnItems + 25);
    EXPECT_EQ(updates, (QStringList{"W2", "W0"}));

    // A press nearest to a design line picks nothing.
    press(pixel(5000, 300));
    EXPECT_EQ(form.SelectedClass, -1);
    EXPECT_EQ(form.MarkClass, -1);
    EXPECT_EQ(chart().items().size(), drawnItems);
    EXPECT_EQ(chart().ClassDefault(), form.DesignLinesClass + 1);
    EXPECT_EQ(state().ShapeName, QString());
    EXPECT_EQ(colourOfClass(form.ClassOfCurve[0]), kBlack);
}

TEST_F(GraphForm, SelectCurrentPicksTheSelectedSectionsCurve) {
    TGraphForm& form = make();
    fillCurves(state().Curves, 4);
    state().Curves.CurveVisible[3] = false;
    state().ShapeName = QStringLiteral("W3");  // drawn although not flagged
    sendMessage(&form, UM_REDRAWGRAPH);
    sendMessage(&form, UM_SELECTCURVE);
    EXPECT_EQ(form.SelectedClass, form.ClassOfCurve[3]);
    EXPECT_EQ(marks().size(), 25);

    state().ShapeName = QStringLiteral("W9");
    sendMessage(&form, UM_SELECTCURVE);
    EXPECT_EQ(form.SelectedClass, form.ClassOfCurve[3]);
    EXPECT_EQ(state().ShapeName, QStringLiteral("W9"));

    // A redraw drops the pick.
    sendMessage(&form, UM_REDRAWGRAPH);
    EXPECT_EQ(form.SelectedClass, -1);
    EXPECT_TRUE(marks().isEmpty());
}

TEST_F(GraphForm, ModeSwitchKeepsThePickOnTheNewModesCurve) {
    TGraphForm& form = make();
    fillCurves(state().Curves, 4);
    state().Curves.MomentScale = 1000;
    sendMessage(&form, UM_REDRAWGRAPH);
    press(onCurve(1, 5, 0));
    const int picked = form.SelectedClass;

    QTest::mouseClick(form.modeButton("MyButton"), Qt::LeftButton);
    EXPECT_TRUE(form.modeButton("MyButton")->isChecked());
    EXPECT_EQ(form.activeView(), 2);
    EXPECT_EQ(state().Config.GraphMode, 3);
    EXPECT_EQ(chart().IdOrdinate(), QStringLiteral("My (N m)"));
    EXPECT_EQ(range(), (chart::Range{0, 0, 10000, 12600}));  // fitted on its first drawing
    EXPECT_EQ(form.SelectedClass, picked);
    ASSERT_EQ(marks().size(), 25);
    EXPECT_EQ(marks().last(), QPointF(10000, 3000));  // on the weak-axis curve
    EXPECT_EQ(colourOfClass(picked), kBlue);
    EXPECT_EQ(updates, (QStringList{"W1", "W1"}));
}

// With the lower x limit at its extent, dragging the picture right leaves x
// where it is while y follows; dragging left moves both. The grabbed point
// stays under the mouse, and each choice of Pan serves one drag.
TEST_F(GraphForm, PanStopsAtTheExtentsLowerLimits) {
    TGraphForm& form = make();
    fillCurves(state().Curves, 4);
    sendMessage(&form, UM_REDRAWGRAPH);
    chart().setRange(0, 1000, 5000, 3000);

    QTest::mouseClick(form.PanButton, Qt::LeftButton);
    const QPoint from = pixel(2000, 2000);
    const QPointF grabbedFirst = chart().mouseToWorld(from);
    drag(from, from + QPoint(40, 30));  // right and down
    EXPECT_EQ(range().loX, 0);
    EXPECT_EQ(range().hiX, 5000);
    EXPECT_GT(range().loY, 1000);
    EXPECT_NEAR(chart().mouseToWorld(from + QPoint(40, 30)).y(), grabbedFirst.y(), 1e-9);
    EXPECT_EQ(state().Curves.Views[0].Saved.LoY, range().loY);

    // Pan served one drag: the next one does not move the view.
    const chart::Range before = range();
    drag(from, from - QPoint(40, 0));
    EXPECT_EQ(range(), before);

    QTest::mouseClick(form.PanButton, Qt::LeftButton);
    const QPointF grabbed = chart().mouseToWorld(from);
    drag(from, from - QPoint(40, 30));  // left and up: both axes move
    EXPECT_GT(range().loX, 0);
    EXPECT_NEAR(range().hiX - range().loX, 5000, 1e-9);
    EXPECT_NEAR(chart().mouseToWorld(from - QPoint(40, 30)).x(), grabbed.x(), 1e-9);
    EXPECT_NEAR(chart().mouseToWorld(from - QPoint(40, 30)).y(), grabbed.y(), 1e-9);

    // A drag that would take y to or below its extent leaves y alone.
    QTest::mouseClick(form.PanButton, Qt::LeftButton);
    const double loY = range().loY;
    drag(pixel(2000, 1500), pixel(2000, 1500) - QPoint(0, 150));
    EXPECT_EQ(range().loY, loY);
}

TEST_F(GraphForm, ZoomWindowTakesEffectAfterTheSecondRelease) {
    TGraphForm& form = make();
    fillCurves(state().Curves, 4);
    sendMessage(&form, UM_REDRAWGRAPH);
    const chart::Range fitted = range();
    const QPoint a = pixel(1000, 1000);
    const QPoint b = pixel(4000, 3000);

    QTest::mouseClick(form.ZoomWinButton, Qt::LeftButton);
    press(a);
    EXPECT_EQ(range(), fitted);
    EXPECT_EQ(form.ZoomWinClicks, 1);
    EXPECT_EQ(chart().MouseAction(), chart::maZoomWindPos);
    EXPECT_EQ(form.SelectedClass, -1);  // a press while zooming picks nothing
    press(b);
    EXPECT_EQ(chart().MouseAction(), chart::maNone);
    const chart::Range window = range();
    EXPECT_NEAR(window.loX, 1000, 30);
    EXPECT_NEAR(window.hiY, 3000, 30);
    const steel::ViewLimits saved = state().Curves.Views[0].Saved;
    EXPECT_EQ((chart::Range{saved.LoX, saved.LoY, saved.HiX, saved.HiY}), window);

    // Zoom Dynamic: one drag sets and keeps the view.
    QTest::mouseClick(form.ZoomDynButton, Qt::LeftButton);
    drag(pixel(2000, 1500), pixel(3000, 2500));
    EXPECT_EQ(chart().MouseAction(), chart::maNone);
    EXPECT_NEAR(range().hiX, 3000, 30);
    EXPECT_EQ(state().Curves.Views[0].Saved.HiX, range().hiX);
}

// Each showing sets the buttons from the record's GraphMode without
// drawing; a value that no button stores shows MyButton.
TEST_F(GraphForm, ShowingSetsTheModeFromTheRecordAndSaveWritesIt) {
    TGraphForm& form = make();
    const std::pair<int, const char*> cases[] = {
        {1, "CButton"}, {2, "MxButton"}, {3, "MyButton"}, {0, "MyButton"}, {7, "MyButton"}};
    for (const auto& [mode, button] : cases) {
        form.hide();
        state().Config.GraphMode = mode;
        form.show();
        EXPECT_TRUE(form.modeButton(button)->isChecked()) << mode;
        EXPECT_TRUE(chart().items().empty());
        state().Config.GraphMode = -1;
        sendMessage(&form, UM_SAVESTATE);
        EXPECT_EQ(state().Config.GraphMode, mode == 1 || mode == 2 ? mode : 3);
    }
}

// The compression program's three views on the same form: fixed captions,
// the lower load window line always, verticals only with the upper bound in
// view and none for z, the load line always, the fit from the smallest drawn
// resistance; the z view waits for a table that can have it.
TEST_F(GraphForm, CompressionLikeThreeViews) {
    ProgramDescription compression;
    GraphDescription& g = compression.graph;
    g.abscissaCaption = QStringLiteral("KL (mm)") + QString(15, QLatin1Char(' '));
    g.ordinateCaption = QStringLiteral("Cf (kN)");
    g.modeFromRecordOnShow = false;
    g.startButton = 0;
    const auto notDoublySymmetric = [](const DesignState& s) { return s.ShapeType != QStringLiteral("DS"); };
    g.modeButtons = {
        {"KLxAxisButton", "X", "X-Axis Buckling | Set graph to display curves for buckling about x-axis", 1, 0, {}},
        {"KLyAxisButton", "Y", "Y-Axis Buckling | Set graph to display curves for buckling about y-axis", 2, 1, {}},
        {"KLzAxisButton", "Z", "Z-Axis Buckling | Set graph to display curves for buckling about z-axis", 3, 2,
         notDoublySymmetric},
    };
    compression.graphViews = [](const DesignState& s) {
        std::vector<GraphView> views(3);
        for (int v = 0; v < 3; ++v) {
            GraphView& view = views[std::size_t(v)];
            view.curveView = v;
            view.loadWindow = s.CfWindow;
            view.loadWindowRule = LoadWindowRule::LowerAlwaysUpperWhenFits;
            view.lengthWindow = v == 0 ? s.LxWindow : s.LyWindow;
            view.lengthWindowRule = v == 2 ? LengthWindowRule::None : LengthWindowRule::BothWhenUpperFits;
            view.designLength = v == 0 ? s.DesignLx : v == 1 ? s.DesignLy : 20000;
            view.designLoad = s.DesignCf;
            view.designLinesRule = DesignLinesRule::LoadAlways;
            view.fitFloor = FitFloor::SmallestDrawn;
        }
        return views;
    };
    TGraphForm& form = make(compression);
    QToolButton* z = form.modeButton("KLzAxisButton");
    EXPECT_EQ(z->pos(), QPoint(0, 95));
    EXPECT_FALSE(z->isEnabled());
    state().ShapeType = QStringLiteral("SY");
    state().CfWindow = {100, 9500};
    state().LyWindow = {1000, 2000};
    state().DesignCf = 9000;
    fillCurves(state().Curves, 3);
    sendMessage(&form, UM_REDRAWGRAPH);
    sendMessage(&form, UM_SELECTCURVE);
    EXPECT_TRUE(z->isEnabled());
    EXPECT_EQ(range(), (chart::Range{0, 500, 10000, 3150}));
    EXPECT_EQ(chart().IdOrdinate(), QStringLiteral("Cf (kN)"));

    press(onCurve(2, 3, 0));
    const int recordMode = state().Config.GraphMode;
    QTest::mouseClick(z, Qt::LeftButton);
    EXPECT_EQ(form.activeView(), 2);
    EXPECT_EQ(range(), (chart::Range{0, 1500, 10000, 9450}));
    // z: the lower Cf line only, no verticals; the Cf line but no length line or mark.
    int windowLines = 0;
    int designItems = 0;
    for (const chart::Item& item : chart().items().items()) {
        if (item.itemClass == form.WindowLinesClass && item.kind == chart::ItemKind::LineStart) {
            ++windowLines;
            EXPECT_EQ(item.y, 100);
        }
        if (item.itemClass == form.DesignLinesClass) ++designItems;
    }
    EXPECT_EQ(windowLines, 1);
    EXPECT_EQ(designItems, 2);
    EXPECT_EQ(form.SelectedClass, form.ClassOfCurve[2]);
    EXPECT_EQ(state().Config.GraphMode, recordMode);  // view buttons do not write the record here
    sendMessage(&form, UM_SAVESTATE);
    EXPECT_EQ(state().Config.GraphMode, 3);

    // A doubly symmetric table moves a pressed z view to x, keeping the pick.
    state().ShapeType = QStringLiteral("DS");
    sendMessage(&form, UM_SELECTCURVE);
    EXPECT_TRUE(form.modeButton("KLxAxisButton")->isChecked());
    EXPECT_FALSE(z->isEnabled());
    EXPECT_EQ(form.activeView(), 0);
    EXPECT_EQ(form.SelectedClass, form.ClassOfCurve[2]);
    EXPECT_EQ(marks().last(), QPointF(10000, 1500));
}

// The bending program's two views: "Mf" captions by the moment scale, each
// view with its own window and design moment, and no read-back on show.
TEST_F(GraphForm, BendingLikeTwoViews) {
    ProgramDescription bending;
    GraphDescription& g = bending.graph;
    g.chart = QRect(4, 8, 531, 343);
    g.panel1 = QRect(542, 8, 69, 317);
    g.toolBar = QPoint(11, 6);
    g.panel3 = QRect(542, 330, 69, 21);
    g.sectLabel = QPoint(13, 5);
    g.sectLabelAlignment = Qt::AlignRight;
    g.ordinateCaption = QStringLiteral("Mf (kN m)");
    g.modeFromRecordOnShow = false;
    g.startButton = 0;
    g.modeButtons = {
        {"MxButton", "Mx", "Mx | Set graph to display curves for bending about x-axis", 1, 0, {}},
        {"MyButton", "My", "My | Set graph to display curves for bending about y-axis", 2, 1, {}},
    };
    bending.graphViews = [](const DesignState& s) {
        const double scale = s.Curves.MomentScale;
        std::vector<GraphView> views(2);
        for (int v = 0; v < 2; ++v) {
            GraphView& view = views[std::size_t(v)];
            const CriteriaWindow& window = v == 0 ? s.MfxWindow : s.MfyWindow;
            view.curveView = v;
            view.ordinateCaption = momentCaption(QStringLiteral("Mf "), scale);
            view.loadWindow = {window.Low * scale, window.High * scale};
            view.lengthWindow = s.LyWindow;
            view.designLength = s.DesignLy;
            view.designLoad = (v == 0 ? s.DesignMfx : s.DesignMfy) * scale;
        }
        return views;
    };
    TGraphForm& form = make(bending);
    state().Curves = steel::CurveStore(2);
    state().Curves.MomentScale = 1000;
    state().MfxWindow = {1, 2};
    state().MfyWindow = {5, 6};
    state().DesignMfx = 3;
    state().DesignMfy = 1;
    fillCurves(state().Curves, 2);
    form.hide();
    state().Config.GraphMode = 2;
    form.show();
    EXPECT_TRUE(form.modeButton("MxButton")->isChecked());

    sendMessage(&form, UM_REDRAWGRAPH);
    EXPECT_EQ(chart().IdOrdinate(), QStringLiteral("Mf (N m)"));
    EXPECT_EQ(range(), (chart::Range{0, 0, 10000, 2100}));
    const auto horizontalsOf = [&](int itemClass) {
        QList<double> ys;
        for (const chart::Item& item : chart().items().items())
            if (item.itemClass == itemClass && item.kind == chart::ItemKind::LineStart && item.x == 0 && item.y != 0)
                ys << item.y;
        return ys;
    };
    EXPECT_EQ(horizontalsOf(form.WindowLinesClass), (QList<double>{1000, 2000}));
    EXPECT_TRUE(horizontalsOf(form.DesignLinesClass).isEmpty());  // 3000 above ymax

    QTest::mouseClick(form.modeButton("MyButton"), Qt::LeftButton);
    EXPECT_EQ(range(), (chart::Range{0, 0, 10000, 4200}));
    EXPECT_EQ(horizontalsOf(form.WindowLinesClass), (QList<double>{}));  // 6000 above ymax
    EXPECT_EQ(horizontalsOf(form.DesignLinesClass), (QList<double>{1000}));
    sendMessage(&form, UM_SAVESTATE);
    EXPECT_EQ(state().Config.GraphMode, 2);
    EXPECT_EQ(form.SectLabel->geometry(), QRect(2, 5, 65, 13));
}
