// The beam-column candidate curves over a full run of 300 rows, screening
// included, and the report formatter of one section.
#include "beam_column/BeamColumnReport.h"
#include "beam_column/CandidateCurves.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

// 300 wide-flange rows from light to heavy, all of classes 1 to 3 at Fy 350,
// with every other row in a drawn group.
std::vector<steel::CandidateRow> wideFlangeRows() {
    std::vector<steel::CandidateRow> rows;
    for (int i = 0; i < steel::MaxCurves; ++i) {
        const double f = 1 + i * 0.01;
        steel::Section s;
        s.A = 12300 * f;
        s.rx = 134 * std::sqrt(f);
        s.ry = 76.9 * std::sqrt(f);
        s.d = 308;
        s.b = 305;
        s.t = 15.4;
        s.w = 9.9;
        s.bt = 7 + (i % 4);
        s.hw = 27.9;
        s.Ix = 222e6 * f * f;
        s.Sx = 1440e3 * f;
        s.Zx = 1590e3 * f;
        s.Iy = 72.4e6 * f * f;
        s.Sy = 475e3 * f;
        s.Zy = 722e3 * f;
        s.J = 914e3 * f;
        s.Cw = 1.61e12 * f * f;
        rows.push_back({QString("W%1").arg(i), i % 2, s});
    }
    return rows;
}

void CandidateCurves300(benchmark::State& state) {
    const std::vector<steel::CandidateRow> rows = wideFlangeRows();
    beam_column::CurveInput in;
    in.ShapeCode = "W";
    in.DesignCf = 1500;
    in.CfWindowLow = 1000;
    in.MfxWindowLow = 150;
    in.MfyWindowLow = 20;
    in.LxWindowLow = 6000;
    in.LyWindowLow = 3000;
    steel::CurveStore store(3);
    int progress = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(beam_column::computeCandidateCurves(in, rows, store, [&] { ++progress; }));
        benchmark::ClobberMemory();
    }
    state.counters["kept"] = store.CurveCount;
}
BENCHMARK(CandidateCurves300)->Unit(benchmark::kMicrosecond);

void ReportFormatter(benchmark::State& state) {
    beam_column::ReportInput in;
    in.ShapeName = "W310x97";
    // Built, then moved in: GCC 12 warns falsely (-Wrestrict) when this
    // literal is assigned after inlining.
    in.ShapeCode = std::string("W");
    in.FlexuralClass = 3;
    in.AxialClass = 3;
    in.Section = wideFlangeRows().front().Properties;
    in.DesignCf = 1500;
    in.DesignMfx = 200;
    in.DesignMfy = 50;
    in.DesignLx = 6000;
    in.DesignLy = 4000;
    for (auto _ : state) benchmark::DoNotOptimize(beam_column::beamColumnReport(in));
}
BENCHMARK(ReportFormatter)->Unit(benchmark::kMicrosecond);

}  // namespace
