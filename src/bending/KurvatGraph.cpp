/*
 * Describes the Graph tab's fixed layout and its Mx and My mode buttons, then builds one GraphView
 * per bending axis from the current DesignState. Both views share the length window and the design
 * length, and each takes its own moment window and design moment.
 */
#include "bending/KurvatGraph.h"

#include "bending/CandidateCurves.h"
#include "frame/DesignState.h"

namespace bending {

frame::GraphDescription kurvatGraph() {
    frame::GraphDescription graph;
    graph.abscissaCaption = QStringLiteral("L (mm)") + QString(15, QLatin1Char(' '));
    graph.ordinateCaption = QStringLiteral("Mf (kN m)");
    // A narrower tool panel beside a wider chart.
    graph.chart = QRect(4, 8, 531, 343);
    graph.panel1 = QRect(542, 8, 69, 317);
    graph.toolBar = QPoint(11, 6);
    graph.panel3 = QRect(542, 330, 69, 21);
    graph.sectLabel = QPoint(13, 5);
    graph.sectLabelAlignment = Qt::AlignRight;
    graph.modeButtons = {
        {QStringLiteral("MxButton"),
         QStringLiteral("Mx"),
         QStringLiteral("Mx | Set graph to display curves for bending about x-axis"),
         1,
         MrxView,
         {}},
        {QStringLiteral("MyButton"),
         QStringLiteral("My"),
         QStringLiteral("My | Set graph to display curves for bending about y-axis"),
         2,
         MryView,
         {}},
    };
    // This is index 0 in modeButtons, so the graph opens on the Mx button.
    graph.startButton = 0;
    // The record's GraphMode is written on save but never read back.
    graph.modeFromRecordOnShow = false;
    return graph;
}

std::vector<frame::GraphView> kurvatGraphViews(const frame::DesignState& state) {
    const double scale = state.Curves.MomentScale;
    std::vector<frame::GraphView> views(BendingViewCount);
    for (int v = 0; v < BendingViewCount; ++v) {
        frame::GraphView& view = views[static_cast<std::size_t>(v)];
        // Any view index other than MrxView takes the weak-axis window and moment.
        const frame::CriteriaWindow& window = v == MrxView ? state.MfxWindow : state.MfyWindow;
        view.curveView = v;
        view.ordinateCaption = frame::momentCaption(QStringLiteral("Mf "), scale);
        // The window and the design moment are held unscaled and multiplied here, so they plot in
        // the curves' units: a window of 50 to 200 at scale 10 plots from 500 to 2000.
        view.loadWindow = {window.Low * scale, window.High * scale};
        view.loadWindowRule = frame::LoadWindowRule::BothWhenUpperFits;
        view.lengthWindow = state.LyWindow;
        view.lengthWindowRule = frame::LengthWindowRule::LowerAlwaysUpperWhenFits;
        view.designLength = state.DesignL;
        view.designLoad = (v == MrxView ? state.DesignMfx : state.DesignMfy) * scale;
        view.designLinesRule = frame::DesignLinesRule::LoadWhenItFits;
        view.fitFloor = frame::FitFloor::Zero;
    }
    return views;
}

}  // namespace bending
