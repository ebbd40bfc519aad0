/*
 * Draws one graph view into a chart display list and reports what went where. Curves come first,
 * one class each, because the extents gathered from them bound the window and design lines drawn
 * next. Each of those two line groups takes its own following class, and the view's rule enums
 * decide which lines appear. The returned CurvePicture maps classes to curves and carries the
 * extents a fit uses.
 */
#include "frame/CurveDrawing.h"

#include <algorithm>

namespace frame {

namespace {

void horizontalLine(chart::DisplayList& list, double y, double xmax) {
    list.moveTo(0, y);
    list.drawTo(xmax, y);
}

void verticalLine(chart::DisplayList& list, double x, double ymax) {
    list.moveTo(x, 0);
    list.drawTo(x, ymax);
}

// Load bounds are horizontal lines and length bounds vertical ones, each spanning the other axis
// from 0. Under BothWhenUpperFits an upper bound above the top hides both lines: with ymax 1050, a
// load window of 300 to 1200 draws nothing.
void drawWindowLines(chart::DisplayList& list, const GraphView& view, double xmax, double ymax) {
    const CriteriaWindow& load = view.loadWindow;
    switch (view.loadWindowRule) {
    case LoadWindowRule::BothWhenUpperFits:
        if (load.High <= ymax) {
            horizontalLine(list, load.Low, xmax);
            horizontalLine(list, load.High, xmax);
        }
        break;
    case LoadWindowRule::LowerAlwaysUpperWhenFits:
        horizontalLine(list, load.Low, xmax);
        if (load.High <= ymax) horizontalLine(list, load.High, xmax);
        break;
    }
    const CriteriaWindow& length = view.lengthWindow;
    switch (view.lengthWindowRule) {
    case LengthWindowRule::None:
        break;
    case LengthWindowRule::LowerAlwaysUpperWhenFits:
        verticalLine(list, length.Low, ymax);
        if (length.High <= xmax) verticalLine(list, length.High, ymax);
        break;
    case LengthWindowRule::BothWhenUpperFits:
        if (length.High <= xmax) {
            verticalLine(list, length.Low, ymax);
            verticalLine(list, length.High, ymax);
        }
        break;
    }
}

// The mark at (design length, design load) follows the tested line. Under LoadWhenItFits it
// appears when the load fits; under LoadAlways it appears when the length fits, so a length past
// xmax there loses both its vertical line and the mark.
void drawDesignLines(chart::DisplayList& list, const GraphView& view, double xmax, double ymax) {
    const double length = view.designLength;
    const double load = view.designLoad;
    switch (view.designLinesRule) {
    case DesignLinesRule::LoadWhenItFits:
        if (length <= xmax) verticalLine(list, length, ymax);
        if (load <= ymax) {
            horizontalLine(list, load, xmax);
            list.mark(kDesignMarkKind, length, load);
        }
        break;
    case DesignLinesRule::LoadAlways:
        horizontalLine(list, load, xmax);
        if (length <= xmax) {
            verticalLine(list, length, ymax);
            list.mark(kDesignMarkKind, length, load);
        }
        break;
    }
}

}  // namespace

CurvePicture drawCurvePicture(chart::DisplayList& list, const steel::CurveStore& store, const GraphView& view,
                              const QString& shapeName) {
    CurvePicture picture;
    picture.CurveOfClass.fill(-1);
    picture.ClassOfCurve.fill(-1);
    list.clear();
    list.setCurrentClass(0);

    // The view index is range-checked before store.Views is indexed below.
    const bool viewExists = view.curveView >= 0 && view.curveView < int(store.Views.size());
    picture.hasCurves = store.CurveCount > 0 && viewExists;
    if (!picture.hasCurves) return picture;

    const steel::CurveView& curves = store.Views[std::size_t(view.curveView)];
    // Never more than MaxCurves, whatever CurveCount says.
    const int count = std::min(store.CurveCount, steel::MaxCurves);
    for (int i = 0; i < count; ++i) {
        const bool flagged = store.CurveVisible[std::size_t(i)];
        if (!flagged && store.CurveNames[std::size_t(i)] != shapeName) continue;
        const steel::Curve& curve = curves.Points[std::size_t(i)];
        // The path starts at x 0 with the first point's height, then joins points 1 onward.
        list.moveTo(0, curve[0].y);
        for (int j = 1; j < steel::CurvePointCount; ++j) list.drawTo(curve[std::size_t(j)].x, curve[std::size_t(j)].y);
        for (const steel::CurvePoint& point : curve) {
            picture.xmax = std::max(picture.xmax, point.x);
            picture.ymax = std::max(picture.ymax, point.y);
            picture.ymin = std::min(picture.ymin, point.y);
        }
        // Drawn curves take consecutive classes from 0; skipped curves keep -1 in ClassOfCurve.
        const int curveClass = list.currentClass();
        picture.CurveOfClass[std::size_t(curveClass)] = i;
        picture.ClassOfCurve[std::size_t(i)] = curveClass;
        list.setCurrentClass(curveClass + 1);
        ++picture.drawnCurves;
    }
    // Headroom of 5%, e.g. 1000 becomes 1050, applied before the lines so their fit tests use the
    // padded top.
    picture.ymax *= 1.05;

    // With three curves drawn, classes 0 to 2 hold them, 3 the window lines and 4 the design
    // lines.
    picture.WindowLinesClass = list.currentClass();
    drawWindowLines(list, view, picture.xmax, picture.ymax);
    list.setClassColour(picture.WindowLinesClass, kWindowLinesColour);
    list.setCurrentClass(picture.WindowLinesClass + 1);

    picture.DesignLinesClass = list.currentClass();
    drawDesignLines(list, view, picture.xmax, picture.ymax);
    list.setClassColour(picture.DesignLinesClass, kDesignLinesColour);
    list.setCurrentClass(picture.DesignLinesClass + 1);

    // Curves kept but none of them drawn would fit a view of no size: the
    // empty graph's view instead.
    if (picture.drawnCurves > 0)
        picture.fit = {0, view.fitFloor == FitFloor::SmallestDrawn ? picture.ymin : 0, picture.xmax, picture.ymax};
    return picture;
}

}  // namespace frame
