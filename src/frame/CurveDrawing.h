#pragma once
// The picture of one graph view as a display list: the drawn curves, one
// chart class each, then the window lines (silver) in the next class and the
// design lines with their mark (green) in the one after. No widget: the Graph
// form hands the list to its chart and applies the view.
#include "frame/GraphData.h"
#include "platform/chart/DisplayList.h"
#include "steel/CurveStore.h"

#include <QColor>
#include <QString>

#include <array>

namespace frame {

inline const QColor kWindowLinesColour{192, 192, 192};
inline const QColor kDesignLinesColour{0, 128, 0};
inline constexpr int kDesignMarkKind = 8;

struct CurvePicture {
    // Curve index of each chart class and chart class of each curve, -1 for none.
    std::array<int, steel::CurveSlots> CurveOfClass;
    std::array<int, steel::CurveSlots> ClassOfCurve;
    int WindowLinesClass = -1;
    int DesignLinesClass = -1;
    bool hasCurves = false;  // the store holds curves (CurveCount > 0)
    int drawnCurves = 0;
    double xmax = 0;
    double ymax = 0;  // with its 1.05 headroom
    double ymin = 1e12;
    // The view a fit takes: 0 to 100 on both axes when no curve was drawn.
    steel::ViewLimits fit;
};

// Rebuilds `list` (cleared, class 0 first) for `view`: draws the curves of
// the store that are flagged visible or named `shapeName` (exact), then the
// lines by the view's rules. An empty store leaves the list empty.
CurvePicture drawCurvePicture(chart::DisplayList& list, const steel::CurveStore& store, const GraphView& view,
                              const QString& shapeName);

}  // namespace frame
