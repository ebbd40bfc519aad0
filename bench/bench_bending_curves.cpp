// The bending program's candidate curves over 300 rows of W-shaped sections,
// the most the curve computation processes in one run.
#include "bending/CandidateCurves.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// Rolled I-sections from their plate dimensions (mm), thin-walled properties.
steel::Section iSection(double d, double bf, double tf, double tw) {
    // Builds the section's properties from the four plate dimensions alone, so every field a
    // bending curve reads comes out consistent with every other.
    steel::Section s;
    // h is the clear web depth between the flanges and ho the distance between flange centroids;
    // with d = 150 and tf = 7, h = 136 and ho = 143.
    const double h = d - 2 * tf;
    const double ho = d - tf;
    s.d = d;
    s.b = bf;
    s.t = tf;
    s.w = tw;
    s.A = 2 * bf * tf + h * tw;
    // The full bf by d rectangle minus the two voids beside the web.
    s.Ix = (bf * d * d * d - (bf - tw) * h * h * h) / 12;
    s.Sx = s.Ix / (d / 2);
    s.Zx = bf * tf * ho + tw * h * h / 4;
    s.Iy = 2 * tf * bf * bf * bf / 12 + h * tw * tw * tw / 12;
    s.Sy = s.Iy / (bf / 2);
    s.Zy = tf * bf * bf / 2 + h * tw * tw / 4;
    s.J = (2 * bf * tf * tf * tf + ho * tw * tw * tw) / 3;
    // The I-section warping constant, Iy times ho squared over four.
    s.Cw = s.Iy * ho * ho / 4;
    s.rx = std::sqrt(s.Ix / s.A);
    s.ry = std::sqrt(s.Iy / s.A);
    // Half-flange width over flange thickness, and clear web depth over web thickness.
    s.bt = bf / (2 * tf);
    s.hw = h / tw;
    return s;
}

std::vector<steel::CandidateRow> wRows() {
    std::vector<steel::CandidateRow> rows;
    for (int i = 0; i < steel::MaxCurves; ++i) {
        // Depth grows 3 mm a row, so row 299 is 1047 mm deep; every third row falls in group 1.
        const double d = 150 + 3.0 * i;
        rows.push_back(
            {QStringLiteral("W%1").arg(i), i % 3 == 0 ? 1 : 0, iSection(d, 100 + 0.8 * i, 7 + 0.08 * i, 5 + 0.04 * i)});
    }
    return rows;
}

void BM_BendingCurves300Rows(benchmark::State& state) {
    const auto rows = wRows();
    bending::CurveInput input;
    input.ShapeCode = QStringLiteral("W");
    input.DesignKappa = -0.5;
    input.DesignFy = 350;
    input.MfxWindowLow = 50;
    input.LyWindowLow = 2000;
    steel::CurveStore store(bending::BendingViewCount);
    int kept = 0;
    for (auto _ : state) {
        const auto run = bending::computeBendingCurves(input, rows, store);
        benchmark::DoNotOptimize(run);
        // The counter keeps the store's count after the last run.
        kept = store.CurveCount;
    }
    state.counters["kept"] = kept;
}
BENCHMARK(BM_BendingCurves300Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
