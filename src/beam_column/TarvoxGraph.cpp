/*
 * Describes the beam-column program's Graph tab and fills its three views from the design state.
 * tarvoxGraph gives the axis captions and the Mx, My and Cf mode buttons, with a start and
 * fallback button, and asks for the mode to be read back from the record on show. tarvoxGraphViews
 * builds the compression, x-moment and y-moment views, with moment windows and design moments
 * multiplied by the curves' moment scale.
 */
#include "beam_column/TarvoxGraph.h"

#include "frame/DesignState.h"

namespace beam_column {

frame::GraphDescription tarvoxGraph() {
    frame::GraphDescription graph;
    graph.abscissaCaption = QStringLiteral("L (mm)") + QString(15, QLatin1Char(' '));
    graph.ordinateCaption = QStringLiteral("M (kN m)");
    graph.modeButtons = {
        {QStringLiteral("MxButton"),
         QStringLiteral("Mx"),
         QStringLiteral("Mx | Set graph to display curves for bending about x-axis"),
         2,
         1,
         {}},
        {QStringLiteral("MyButton"),
         QStringLiteral("My"),
         QStringLiteral("My | Set graph to display curves for bending about y-axis"),
         3,
         2,
         {}},
        {QStringLiteral("CButton"),
         QStringLiteral("Cf"),
         QStringLiteral("Cf | Set graph to display compression curves"),
         1,
         0,
         {}},
    };
    graph.startButton = 2;
    graph.modeFromRecordOnShow = true;
    graph.fallbackButton = 1;
    return graph;
}

std::vector<frame::GraphView> tarvoxGraphViews(const frame::DesignState& state) {
    const double scale = state.Curves.MomentScale;
    const double rx = state.SectionProperties.rx;
    const double ry = state.SectionProperties.ry;
    // Kx Lx / rx > Ky Ly / ry, multiplied out so that a zero radius (no
    // section read yet) decides without a division: the y axis then governs.
    const bool xGoverns = state.DesignKx * state.DesignLx * ry > state.DesignKy * state.DesignLy * rx;
    // Moment windows are kept unscaled in the state; both bounds are multiplied by the moment
    // scale so window and design moment share the ordinate's units.
    const auto scaled = [scale](const frame::CriteriaWindow& window) {
        return frame::CriteriaWindow{window.Low * scale, window.High * scale};
    };

    frame::GraphView compression;
    compression.curveView = 0;
    compression.ordinateCaption = QStringLiteral("C (kN)");
    compression.loadWindow = state.CfWindow;
    // For example Kx = Ky = 1, Lx = 10000, Ly = 5000, rx = 100, ry = 40: 400000 < 500000, so Ly's
    // window and length are used, matching KL/r of 100 about x against 125 about y; a tie also
    // goes to y.
    compression.lengthWindow = xGoverns ? state.LxWindow : state.LyWindow;
    compression.designLength = xGoverns ? state.DesignLx : state.DesignLy;
    compression.designLoad = state.DesignCf;

    frame::GraphView strong;
    strong.curveView = 1;
    strong.ordinateCaption = frame::momentCaption(QStringLiteral("Mx "), scale);
    strong.loadWindow = scaled(state.MfxWindow);
    // The x-moment view plots against Ly's window and design length whatever axis governs
    // compression.
    strong.lengthWindow = state.LyWindow;
    strong.designLength = state.DesignLy;
    strong.designLoad = state.DesignMfx * scale;

    // The y-moment view copies the x-moment view, keeping its Ly window and length, and replaces
    // only the view index, caption, load window and design moment.
    frame::GraphView weak = strong;
    weak.curveView = 2;
    weak.ordinateCaption = frame::momentCaption(QStringLiteral("My "), scale);
    weak.loadWindow = scaled(state.MfyWindow);
    weak.designLoad = state.DesignMfy * scale;

    // Returned in curve-view order 0, 1, 2.
    return {compression, strong, weak};
}

}  // namespace beam_column
