// The candidate curves of the compression program over a full filter result
// of 300 rows: three curves of 26 points per row with their screening, for a
// doubly symmetric table, a tee table (closed-form torsional term) and a
// single-angle table (the cubic at every point).
#include "compression/CandidateCurves.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// Scales the section geometrically: lengths by scale, A by its square, J by its fourth power and
// Cw by its sixth, while bt and hw stay fixed because uniform scaling leaves ratios unchanged.
steel::Section wideFlange(double scale) {
    steel::Section s;
    s.A = 12300 * scale * scale;
    s.d = 308 * scale;
    s.b = 305 * scale;
    s.t = 15.4 * scale;
    s.w = 9.9 * scale;
    s.bt = 9.9;
    s.hw = 28.0;
    s.rx = 134 * scale;
    s.ry = 76.7 * scale;
    s.J = 907e3 * std::pow(scale, 4);
    s.Cw = 1550e9 * std::pow(scale, 6);
    return s;
}

// Starts from the wide flange at the same scale and halves area, depth and J, then gives it a yo
// offset that the wide flange leaves unset.
steel::Section tee(double scale) {
    steel::Section s = wideFlange(scale);
    s.A /= 2;
    s.d /= 2;
    s.hw = 15.7;
    s.rx = 37.3 * scale;
    s.J /= 2;
    s.Cw = 0.798e9 * std::pow(scale, 6);
    s.yo = 17.3 * scale;
    return s;
}

steel::Section angle(double scale) {
    steel::Section s;
    s.A = 3060 * scale * scale;
    s.d = 152 * scale;
    s.b = 102 * scale;
    s.t = 12.7 * scale;
    s.bt = 10.0;
    s.hw = 8.0;
    s.rx = 48.5 * scale;
    s.ry = 29.0 * scale;
    s.ryPrime = 21.9 * scale;
    // The sum of the squared radii of gyration is the same about any pair of perpendicular axes,
    // so rx' follows from the other three.
    s.rxPrime = std::sqrt(s.rx * s.rx + s.ry * s.ry - s.ryPrime * s.ryPrime);
    s.J = 169e3 * std::pow(scale, 4);
    s.Cw = 0.226e9 * std::pow(scale, 6);
    // Both offsets are set here, unlike the tee, which sets yo only.
    s.xo = 18.55 * scale;
    s.yo = 43.95 * scale;
    return s;
}

template <typename Make>
std::vector<steel::CandidateRow> rows(Make make) {
    std::vector<steel::CandidateRow> list;
    for (int i = 0; i < steel::MaxCurves; ++i) {
        // Scale runs from 0.5 at row 0 to about 1.497 at row 299, so the rows span light to heavy;
        // every third row falls in group 1.
        const double scale = 0.5 + i / 300.0;
        list.push_back({QString::number(i), i % 3 == 0 ? 1 : 0, make(scale)});
    }
    return list;
}

void run(benchmark::State& state, const char* code, const char* type, const std::vector<steel::CandidateRow>& list) {
    compression::CurveInput in;
    in.Cf = 500;
    in.KLx = 5000;
    in.KLy = 5000;
    in.Fy = 350;
    in.ShapeCode = code;
    in.ShapeType = type;
    in.CfLow = 100;
    in.KLxLow = 2000;
    in.KLyLow = 2000;
    // One store is reused across all iterations, so each run overwrites the previous one's curves.
    steel::CurveStore store(compression::kCurveViewCount);
    for (auto _ : state) {
        const steel::CurveRun result = compression::computeCompressionCurves(in, list, store);
        benchmark::DoNotOptimize(result.Outcome);
    }
    // Reports the count left by the last iteration.
    state.counters["kept"] = store.CurveCount;
}

// The rows are built once, before run starts its timed loop, so only the curve computation is
// measured.
void wideFlanges(benchmark::State& state) { run(state, "W", "DS", rows(wideFlange)); }
void tees(benchmark::State& state) { run(state, "WT", "SY", rows(tee)); }
void singleAngles(benchmark::State& state) { run(state, "L", "AS", rows(angle)); }

}  // namespace

BENCHMARK(wideFlanges)->Unit(benchmark::kMillisecond);
BENCHMARK(tees)->Unit(benchmark::kMillisecond);
BENCHMARK(singleAngles)->Unit(benchmark::kMillisecond);
