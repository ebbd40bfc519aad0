// The chart work of a graph tab: painting 40 visible curves of 26 points
// (with 300 more lying outside the view, which clipping must make cheap),
// and the nearest-item search that every mouse move over the chart runs.
#include "platform/chart/ChartWidget.h"
#include "platform/chart/Nearest.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_chart";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}

// Curves falling from a height over 26 points, one class each, the way a
// resistance curve over length looks; `offsetX` moves them along the abscissa.
void addCurves(chart::ChartWidget& chart, int count, double offsetX) {
    for (int i = 0; i < count; ++i) {
        chart.SetClassDefault(chart.ClassDefault() + 1);
        const double top = 2000 + 40 * i;
        const double length = 8000 + 50 * i;
        chart.moveTo(offsetX, top);
        for (int j = 1; j <= 25; ++j) {
            const double x = j * length * 0.04;
            chart.drawTo(offsetX + x, top / std::sqrt(1 + std::pow(x / 3000, 2.68)));
        }
    }
}

void BM_PaintCurves(benchmark::State& state) {
    application();
    chart::ChartWidget chart;
    chart.resize(520, 343);
    chart.setRange(0, 0, 24000, 3800);
    chart.SetIdAbscissa("L (mm)");
    chart.SetIdOrdinate("C (kN)");
    addCurves(chart, 40, 0);
    addCurves(chart, static_cast<int>(state.range(0)), 1e6);  // outside the view
    for (int j = 1; j <= 25; ++j) chart.markAt(11, j * 320, 1000);
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::to_string(chart.items().size()) + " items");
}
BENCHMARK(BM_PaintCurves)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_NearestItem(benchmark::State& state) {
    application();
    chart::ChartWidget chart;
    chart.resize(520, 343);
    chart.setRange(0, 0, 24000, 15000);
    addCurves(chart, 300, 0);
    int step = 0;
    for (auto _ : state) {
        const QPointF at = chart.mouseToWorld(QPointF(46 + step % 440, 30 + (step * 7) % 270));
        benchmark::DoNotOptimize(chart.nearestItem(at));
        ++step;
    }
    state.SetLabel(std::to_string(chart.items().size()) + " items");
}
BENCHMARK(BM_NearestItem)->Unit(benchmark::kMicrosecond);

}  // namespace
