// The picture of a graph view as data: class numbering, the line rules, the
// headroom and the fit, and the beam-column views from the design state.
#include "frame/CurveDrawing.h"

#include "beam_column/TarvoxGraph.h"
#include "frame/DesignState.h"
#include "frame/GraphData.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace frame;

namespace {

// Curve i of every view: x = 400 j (0 to 10000), y falling from 1000 (i + 1)
// to half of it; named "S<i>".
steel::CurveStore storeWithCurves(int count, int views = 1) {
    steel::CurveStore store(views);
    store.CurveCount = count;
    // Curve 1, for example, falls from 2000 at x = 0 to 1000 at x = 10000; the expected ymax and
    // fit values below are worked from these ends.
    for (int i = 0; i < count; ++i) {
        store.CurveNames[std::size_t(i)] = QStringLiteral("S%1").arg(i);
        store.CurveVisible[std::size_t(i)] = true;
        // Every view gets identical points, so only a test that edits one view's points can tell
        // views apart.
        for (steel::CurveView& view : store.Views)
            for (int j = 0; j < steel::CurvePointCount; ++j)
                view.Points[std::size_t(i)][std::size_t(j)] = {400.0 * j, 1000.0 * (i + 1) * (1 - j / 50.0)};
    }
    return store;
}

// The items of one class as text: "H y" a line from (0, y) to (xmax, y),
// "V x" one from (x, 0) to (x, ymax), "M8 x,y" a mark.
QStringList linesOfClass(const chart::DisplayList& list, int itemClass, double xmax, double ymax) {
    // Only the item right after a LineStart is read as its end, which suits the two-point window
    // and design lines; a many-point curve would show only as its first segment.
    QStringList lines;
    const auto& items = list.items();
    for (std::size_t k = 0; k < items.size(); ++k) {
        const chart::Item& item = items[k];
        if (item.itemClass != itemClass) continue;
        if (item.kind == chart::ItemKind::Mark) {
            lines << QStringLiteral("M%1 %2,%3").arg(item.markKind).arg(item.x).arg(item.y);
        } else if (item.kind == chart::ItemKind::LineStart) {
            const chart::Item& end = items.at(k + 1);
            // A segment counts as H or V only when it spans exactly from the axis to xmax or ymax.
            // Any other segment is printed with both ends under "?", so a mismatch is readable in
            // the failure text.
            if (item.x == 0 && end.x == xmax && item.y == end.y)
                lines << QStringLiteral("H %1").arg(item.y);
            else if (item.y == 0 && end.y == ymax && item.x == end.x)
                lines << QStringLiteral("V %1").arg(item.x);
            else
                lines << QStringLiteral("? %1,%2-%3,%4").arg(item.x).arg(item.y).arg(end.x).arg(end.y);
        }
    }
    return lines;
}

}  // namespace

TEST(CurveDrawing, EmptyStoreDrawsNothingAndViewsZeroToHundred) {
    steel::CurveStore store(3);
    chart::DisplayList list;
    // The item and class 7 set here must be gone afterwards, showing that drawing starts from a
    // cleared list and class 0 rather than appending.
    list.moveTo(1, 1);
    list.setCurrentClass(7);
    const CurvePicture picture = drawCurvePicture(list, store, GraphView{}, QString());
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.currentClass(), 0);
    EXPECT_FALSE(picture.hasCurves);
    // With nothing drawn, no window-line class is handed out (-1), and the fit falls back to 0 to
    // 100 on both axes.
    EXPECT_EQ(picture.WindowLinesClass, -1);
    EXPECT_EQ(picture.fit.LoX, 0);
    EXPECT_EQ(picture.fit.LoY, 0);
    EXPECT_EQ(picture.fit.HiX, 100);
    EXPECT_EQ(picture.fit.HiY, 100);
    for (int c : picture.CurveOfClass) ASSERT_EQ(c, -1);
}

// Drawn curves take classes 0, 1 ... in curve order, then the window lines
// and the design lines one class each; a curve that is not flagged is drawn
// only when it is the selected section's.
TEST(CurveDrawing, ClassesRunThroughDrawnCurvesThenWindowThenDesignLines) {
    struct Case {
        QString shapeName;
        QList<int> drawn;
    } cases[] = {{QString(), {0, 2, 3}}, {QStringLiteral("S1"), {0, 1, 2, 3}}, {QStringLiteral("s1"), {0, 2, 3}}};
    for (const Case& c : cases) {
        steel::CurveStore store = storeWithCurves(4);
        // Curve 1 is hidden and is drawn only in the "S1" case; "s1" is not enough, so the name
        // match is case sensitive.
        store.CurveVisible[1] = false;
        chart::DisplayList list;
        const CurvePicture picture = drawCurvePicture(list, store, GraphView{}, c.shapeName);
        SCOPED_TRACE(c.shapeName.toStdString());
        ASSERT_EQ(picture.drawnCurves, c.drawn.size());
        for (int k = 0; k < c.drawn.size(); ++k) {
            EXPECT_EQ(picture.CurveOfClass[std::size_t(k)], c.drawn[k]);
            EXPECT_EQ(picture.ClassOfCurve[std::size_t(c.drawn[k])], k);
        }
        // A skipped curve keeps -1 in ClassOfCurve rather than taking a class number.
        if (c.drawn.size() == 3) {
            EXPECT_EQ(picture.ClassOfCurve[1], -1);
        }
        // After the curves, window lines take the next class and design lines the one after,
        // leaving the current class one past both.
        EXPECT_EQ(picture.WindowLinesClass, c.drawn.size());
        EXPECT_EQ(picture.DesignLinesClass, c.drawn.size() + 1);
        EXPECT_EQ(list.currentClass(), c.drawn.size() + 2);
        // Each curve: a start at (0, y0) and 25 continuations, in the list's colour.
        const chart::Item& start = list[26];
        // At 26 items per curve, index 26 starts the second drawn curve. It has class 1 and starts
        // at 1000 × (curve number + 1): 2000 when curve 1 is drawn, 3000 when it is skipped.
        EXPECT_EQ(start.kind, chart::ItemKind::LineStart);
        EXPECT_EQ(start.itemClass, 1);
        EXPECT_EQ(start.y, 1000.0 * (c.drawn[1] + 1));
        // Index 51 is 26 + 25, the last continuation of that curve, at x = 10000 in the list's
        // default black.
        EXPECT_EQ(list[51].kind, chart::ItemKind::LineTo);
        EXPECT_EQ(list[51].x, 10000);
        EXPECT_EQ(list[51].colour, QColor(Qt::black));
    }
}

TEST(CurveDrawing, WindowLinesAreSilverDesignLinesGreenWithAMarkOfKindEight) {
    steel::CurveStore store = storeWithCurves(2);
    GraphView view;
    view.loadWindow = {500, 1000};
    view.lengthWindow = {1000, 3000};
    view.designLength = 2000;
    view.designLoad = 700;
    chart::DisplayList list;
    const CurvePicture picture = drawCurvePicture(list, store, view, QString());
    // xmax is the largest drawn x taken as is; only ymax gets headroom.
    EXPECT_EQ(picture.xmax, 10000);
    EXPECT_DOUBLE_EQ(picture.ymax, 2100);  // 1.05 x 2000
    for (const chart::Item& item : list.items()) {
        if (item.itemClass == picture.WindowLinesClass) {
            EXPECT_EQ(item.colour, QColor(192, 192, 192));
        } else if (item.itemClass == picture.DesignLinesClass) {
            EXPECT_EQ(item.colour, QColor(0, 128, 0));
        }
    }
    // Window lines come low then high load bound as horizontals, then low then high length bound
    // as verticals.
    EXPECT_EQ(linesOfClass(list, picture.WindowLinesClass, picture.xmax, picture.ymax),
              (QStringList{"H 500", "H 1000", "V 1000", "V 3000"}));
    // Design lines come as the length vertical, the load horizontal, then the kind-8 mark where
    // the two cross.
    EXPECT_EQ(linesOfClass(list, picture.DesignLinesClass, picture.xmax, picture.ymax),
              (QStringList{"V 2000", "H 700", "M8 2000,700"}));
}

// The three programs' line rules against xmax 10000 and ymax 2100.
TEST(CurveDrawing, LineRulesHideWhatLiesBeyondTheCurves) {
    struct Case {
        const char* what;
        LoadWindowRule loadRule;
        CriteriaWindow load;
        LengthWindowRule lengthRule;
        CriteriaWindow length;
        QStringList windowLines;
    } windowCases[] = {
        {"window above ymax hides both horizontals",
         LoadWindowRule::BothWhenUpperFits,
         {500, 2200},
         LengthWindowRule::LowerAlwaysUpperWhenFits,
         {1000, 3000},
         {"V 1000", "V 3000"}},
        {"upper bound equal to ymax is drawn",
         LoadWindowRule::BothWhenUpperFits,
         {500, 2100},
         LengthWindowRule::None,
         {},
         {"H 500", "H 2100"}},
        {"upper length beyond xmax hides the upper vertical only",
         LoadWindowRule::BothWhenUpperFits,
         {0, 0},
         LengthWindowRule::LowerAlwaysUpperWhenFits,
         {12000, 15000},
         {"H 0", "H 0", "V 12000"}},
        {"lower load line always",
         LoadWindowRule::LowerAlwaysUpperWhenFits,
         {2500, 3000},
         LengthWindowRule::BothWhenUpperFits,
         {1000, 3000},
         {"H 2500", "V 1000", "V 3000"}},
        {"both verticals need the upper within xmax",
         LoadWindowRule::LowerAlwaysUpperWhenFits,
         {500, 1000},
         LengthWindowRule::BothWhenUpperFits,
         {1000, 10001},
         {"H 500", "H 1000"}},
    };
    // Every case draws the same two curves, so xmax 10000 and ymax 2100 hold throughout and can be
    // passed to linesOfClass as constants.
    for (const Case& c : windowCases) {
        steel::CurveStore store = storeWithCurves(2);
        GraphView view;
        view.loadWindowRule = c.loadRule;
        view.loadWindow = c.load;
        view.lengthWindowRule = c.lengthRule;
        view.lengthWindow = c.length;
        chart::DisplayList list;
        const CurvePicture picture = drawCurvePicture(list, store, view, QString());
        // An upper bound equal to ymax still fits, while 10001 against xmax 10000 hides both
        // verticals under BothWhenUpperFits. Under LowerAlwaysUpperWhenFits the lower line stays
        // even at 2500, above ymax, while the upper 3000 is dropped.
        EXPECT_EQ(linesOfClass(list, picture.WindowLinesClass, 10000, 2100), c.windowLines) << c.what;
    }

    struct DesignCase {
        const char* what;
        DesignLinesRule rule;
        double length;
        double load;
        QStringList lines;
    } designCases[] = {
        {"load above ymax: no horizontal, no mark", DesignLinesRule::LoadWhenItFits, 5000, 2200, {"V 5000"}},
        {"length beyond xmax: no vertical", DesignLinesRule::LoadWhenItFits, 12000, 700, {"H 700", "M8 12000,700"}},
        {"load line always", DesignLinesRule::LoadAlways, 5000, 2200, {"H 2200", "V 5000", "M8 5000,2200"}},
        {"mark with the length line", DesignLinesRule::LoadAlways, 12000, 700, {"H 700"}},
    };
    for (const DesignCase& c : designCases) {
        steel::CurveStore store = storeWithCurves(2);
        GraphView view;
        view.designLinesRule = c.rule;
        view.designLength = c.length;
        view.designLoad = c.load;
        chart::DisplayList list;
        const CurvePicture picture = drawCurvePicture(list, store, view, QString());
        // Under LoadWhenItFits the mark goes with the load line: it vanishes with it but survives
        // a length beyond xmax. Under LoadAlways the horizontal is drawn first and the mark goes
        // with the length line instead, so length 12000 leaves only "H 700".
        EXPECT_EQ(linesOfClass(list, picture.DesignLinesClass, 10000, 2100), c.lines) << c.what;
    }
}

TEST(CurveDrawing, FitStartsAtZeroOrAtTheSmallestDrawnOrdinate) {
    steel::CurveStore store = storeWithCurves(3);
    store.CurveVisible[0] = false;  // its low end (500) is not drawn
    GraphView view;
    chart::DisplayList list;
    // By default the fit starts at 0 on both axes. HiY is 1.05 × 3000, the top of curve 2, the
    // highest one drawn.
    CurvePicture picture = drawCurvePicture(list, store, view, QString());
    EXPECT_EQ(picture.fit.LoX, 0);
    EXPECT_EQ(picture.fit.LoY, 0);
    EXPECT_EQ(picture.fit.HiX, 10000);
    EXPECT_DOUBLE_EQ(picture.fit.HiY, 3150);
    view.fitFloor = FitFloor::SmallestDrawn;
    picture = drawCurvePicture(list, store, view, QString());
    // SmallestDrawn starts y at 1000, curve 1's low end at x = 10000, because hidden curve 0's 500
    // is left out; the top is unchanged.
    EXPECT_EQ(picture.fit.LoY, 1000);
    EXPECT_DOUBLE_EQ(picture.fit.HiY, 3150);
}

// Curves kept but none drawn would fit a view of no size (or, from the
// smallest ordinate, an inverted one): the 0 to 100 view instead.
TEST(CurveDrawing, CurvesButNoneDrawnFitTheEmptyView) {
    for (FitFloor floor : {FitFloor::Zero, FitFloor::SmallestDrawn}) {
        steel::CurveStore store = storeWithCurves(3);
        for (int i = 0; i < 3; ++i) store.CurveVisible[std::size_t(i)] = false;
        GraphView view;
        view.fitFloor = floor;
        chart::DisplayList list;
        // The name "other" matches no curve, so none of the hidden curves is drawn. hasCurves
        // stays true because the store holds curves, while drawnCurves is 0 and the window lines
        // take class 0.
        const CurvePicture picture = drawCurvePicture(list, store, view, QStringLiteral("other"));
        EXPECT_TRUE(picture.hasCurves);
        EXPECT_EQ(picture.drawnCurves, 0);
        EXPECT_EQ(picture.WindowLinesClass, 0);
        EXPECT_EQ(picture.fit.LoY, 0);
        EXPECT_EQ(picture.fit.HiX, 100);
        EXPECT_EQ(picture.fit.HiY, 100);
    }
}

TEST(CurveDrawing, ViewsDrawTheirOwnCurves) {
    steel::CurveStore store = storeWithCurves(1, 3);
    // Only view 2's last point of curve 0 moves, to x 17777. The new xmax and the x of item 25,
    // that curve's 26th point, show view 2 was drawn and not view 0.
    store.Views[2].Points[0][25] = {17777, 1};
    GraphView view;
    view.curveView = 2;
    chart::DisplayList list;
    const CurvePicture picture = drawCurvePicture(list, store, view, QString());
    EXPECT_EQ(picture.xmax, 17777);
    EXPECT_EQ(list[25].x, 17777);
    view.curveView = 3;  // a view the store does not have draws as an empty store
    EXPECT_FALSE(drawCurvePicture(list, store, view, QString()).hasCurves);
}

TEST(BeamColumnGraphViews, MomentViewsAreScaledAndCaptionedByTheMomentScale) {
    struct Case {
        double scale;
        const char* mx;
        const char* my;
    } cases[] = {{1, "Mx (kN m)", "My (kN m)"}, {1000, "Mx (N m)", "My (N m)"}, {999.9, "Mx (kN m)", "My (kN m)"}};
    // A scale of 1000 gives N m captions while 999.9 keeps kN m. Moment windows and design moments
    // are multiplied by the scale; the compression view keeps C in kN unscaled.
    for (const Case& c : cases) {
        DesignState state;
        state.Curves.MomentScale = c.scale;
        state.MfxWindow = {10, 20};
        state.MfyWindow = {3, 4};
        state.CfWindow = {100, 200};
        state.DesignMfx = 15;
        state.DesignMfy = 2;
        state.DesignCf = 150;
        const std::vector<GraphView> views = beam_column::tarvoxGraphViews(state);
        // Views come in the order compression, Mx, My, and view v draws the store's curve view v.
        ASSERT_EQ(views.size(), 3u);
        EXPECT_EQ(views[0].ordinateCaption, QStringLiteral("C (kN)"));
        EXPECT_EQ(views[1].ordinateCaption, QString::fromLatin1(c.mx));
        EXPECT_EQ(views[2].ordinateCaption, QString::fromLatin1(c.my));
        EXPECT_EQ(views[0].loadWindow.High, 200);
        EXPECT_EQ(views[0].designLoad, 150);
        EXPECT_EQ(views[1].loadWindow.Low, 10 * c.scale);
        EXPECT_EQ(views[1].loadWindow.High, 20 * c.scale);
        EXPECT_EQ(views[1].designLoad, 15 * c.scale);
        EXPECT_EQ(views[2].loadWindow.High, 4 * c.scale);
        EXPECT_EQ(views[2].designLoad, 2 * c.scale);
        for (int v = 0; v < 3; ++v) EXPECT_EQ(views[std::size_t(v)].curveView, v);
    }
}

// The compression view takes the length window and design length of the
// governing axis: x when Kx Lx / rx > Ky Ly / ry; a tie and a state with
// no section read (radii 0) go to y. The moment views always take Ly.
TEST(BeamColumnGraphViews, CompressionViewFollowsTheGoverningAxis) {
    struct Case {
        double rx, ry, lx, ly;
        bool xGoverns;
    } cases[] = {
        {100, 50, 10000, 4000, true},   // 100 > 80
        {100, 50, 10000, 5000, false},  // tie
        {100, 50, 10000, 6000, false},
        {0, 0, 10000, 5000, false},
    };
    for (const Case& c : cases) {
        DesignState state;
        state.SectionProperties.rx = c.rx;
        state.SectionProperties.ry = c.ry;
        state.DesignLx = c.lx;
        state.DesignLy = c.ly;
        state.DesignKx = state.DesignKy = 1;
        state.LxWindow = {1, 2};
        state.LyWindow = {3, 4};
        const std::vector<GraphView> views = beam_column::tarvoxGraphViews(state);
        // View 0 takes its design length and length window from the same axis: Lx and {1, 2} when
        // x governs, otherwise Ly and {3, 4}. 10000 / 100 against 5000 / 50 is 100 each, and that
        // tie goes to y.
        EXPECT_EQ(views[0].designLength, c.xGoverns ? c.lx : c.ly) << c.ly;
        EXPECT_EQ(views[0].lengthWindow.Low, c.xGoverns ? 1 : 3) << c.ly;
        EXPECT_EQ(views[1].designLength, c.ly);
        EXPECT_EQ(views[2].lengthWindow.High, 4);
    }
}
