// The Graph tab's drawing: 300 stored curves of which 40 are flagged, turned
// into the chart's display list with window and design lines, and the same
// followed by one paint of the chart, as one redraw shows it.
#include "frame/CurveDrawing.h"
#include "platform/chart/ChartWidget.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>

namespace {

// The statics create one QApplication per process, shared by both benchmarks, with argc and argv
// kept alive as long as it is; the offscreen platform is chosen only when the environment names
// none, so the benchmarks run without a display.
QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_graph";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}

// Resistance-like curves falling over 26 points; every seventh one flagged
// until 40 are.
steel::CurveStore store() {
    // Every slot up to steel::MaxCurves is filled and counted.
    steel::CurveStore curves(3);
    curves.CurveCount = steel::MaxCurves;
    int flagged = 0;
    for (int i = 0; i < steel::MaxCurves; ++i) {
        curves.CurveNames[std::size_t(i)] = QStringLiteral("W%1").arg(i);
        // With a cap of 40 as the header states, the flagged indices are 0, 7, 14 and so on,
        // ending at 273.
        if (i % 7 == 0 && flagged < steel::MaxVisibleCurves) {
            curves.CurveVisible[std::size_t(i)] = true;
            ++flagged;
        }
        const double top = 2000 + 40 * i;
        const double length = 8000 + 50 * i;
        // Every view receives identical points.
        for (steel::CurveView& view : curves.Views)
            for (int j = 0; j < steel::CurvePointCount; ++j) {
                // At j = 25 the abscissa reaches the curve's full length, for example 8000 mm for
                // curve 0.
                const double x = j * length * 0.04;
                // The ordinate starts at top and falls with x; at x = 3000 it is top divided by
                // the square root of 2.
                view.Points[std::size_t(i)][std::size_t(j)] = {x, top / std::sqrt(1 + std::pow(x / 3000, 2.68))};
            }
    }
    return curves;
}

frame::GraphView view() {
    frame::GraphView v;
    v.ordinateCaption = QStringLiteral("C (kN)");
    // The windows and the design point supply the extra lines drawn with the curves.
    v.loadWindow = {500, 3000};
    v.lengthWindow = {2000, 9000};
    v.designLength = 5000;
    v.designLoad = 1500;
    return v;
}

void BM_DrawCurves(benchmark::State& state) {
    application();
    const steel::CurveStore curves = store();
    const frame::GraphView data = view();
    chart::ChartWidget chart;
    chart.resize(520, 343);
    frame::CurvePicture picture;
    for (auto _ : state) {
        // A fresh list each pass is moved into the chart, so each redraw builds from empty.
        chart::DisplayList list;
        // Passes the name of one stored curve, W7; the paint benchmark passes an empty name
        // instead.
        picture = frame::drawCurvePicture(list, curves, data, QStringLiteral("W7"));
        chart.setItems(std::move(list));
        // The chart's range comes from the fit that the drawing returns.
        chart.setRange(picture.fit.LoX, picture.fit.LoY, picture.fit.HiX, picture.fit.HiY);
        benchmark::DoNotOptimize(chart.items().size());
    }
    // The label describes the last iteration's picture.
    state.SetLabel(std::to_string(picture.drawnCurves) + " curves, " + std::to_string(chart.items().size()) + " items");
}
BENCHMARK(BM_DrawCurves)->Unit(benchmark::kMicrosecond);

void BM_DrawCurvesAndPaint(benchmark::State& state) {
    application();
    const steel::CurveStore curves = store();
    const frame::GraphView data = view();
    chart::ChartWidget chart;
    chart.resize(520, 343);
    chart.SetIdAbscissa(QStringLiteral("L (mm)"));
    // The render target is allocated once at the chart's size and painted over on each pass.
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart::DisplayList list;
        const frame::CurvePicture picture = frame::drawCurvePicture(list, curves, data, QString());
        chart.setItems(std::move(list));
        // The caption is set on every pass, as a redraw sets it.
        chart.SetIdOrdinate(data.ordinateCaption);
        chart.setRange(picture.fit.LoX, picture.fit.LoY, picture.fit.HiX, picture.fit.HiY);
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawCurvesAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
