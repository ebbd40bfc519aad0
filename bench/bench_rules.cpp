// Every design rule per call. Built twice: bench_rules with the rules as
// shipped, bench_rules_unguarded with their floating-point guard compiled
// out, so the two runs side by side show what the guard costs a call.
#include "beam_column/BeamColumnCheck.h"
#include "beam_column/Classification.h"
#include "bending/FlexuralClass.h"
#include "bending/MemberCheck.h"
#include "bending/MomentResistance.h"
#include "compression/AngleBuckling.h"
#include "compression/CompressiveResistance.h"
#include "compression/MemberCheck.h"
#include "compression/SectionClass.h"
#include "compression/TorsionalBuckling.h"
#include "steel/Section.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A wide-flange column (mm-based units), a tee and a single angle.
steel::Section wideFlange() {
    // Fixed wide-flange properties shared by the classification, beam-column, compression and
    // bending benchmarks.
    steel::Section s;
    s.A = 17100;
    s.rx = 153;
    s.ry = 94.3;
    s.d = 318;
    s.b = 308;
    s.t = 20.6;
    s.w = 13.1;
    s.bt = 7.5;
    s.hw = 20.8;
    s.Ix = 415e6;
    s.Iy = 151e6;
    s.Sx = 2330e3;
    s.Sy = 817e3;
    s.Zx = 2550e3;
    s.Zy = 1240e3;
    s.J = 3.08e6;
    s.Cw = 4.16e12;
    return s;
}

// Only the axial and torsional properties are set; the other fields keep their defaults.
steel::Section tee() {
    steel::Section s;
    s.A = 6150;
    s.rx = 37.3;
    s.ry = 76.7;
    s.J = 454e3;
    s.Cw = 0.798e9;
    s.yo = 17.3;
    return s;
}

steel::Section angle() {
    steel::Section s;
    s.A = 3060;
    s.rx = 48.5;
    s.ry = 29.0;
    s.ryPrime = 21.9;
    // rx' follows from the other three radii, whose squared sum is the same about any
    // perpendicular pair of axes.
    s.rxPrime = std::sqrt(48.5 * 48.5 + 29.0 * 29.0 - 21.9 * 21.9);
    s.J = 169e3;
    s.Cw = 0.226e9;
    s.xo = 18.55;
    s.yo = 43.95;
    return s;
}

void BeamColumnClassification(benchmark::State& state) {
    beam_column::ClassificationInput in;
    in.ShapeCode = "W";
    in.Section = wideFlange();
    in.DesignCf = 2000;
    in.DesignFy = 350;
    for (auto _ : state) {
        // Passing the input through DoNotOptimize on every pass makes the compiler assume it may
        // have changed, so the call can be neither hoisted out of the loop nor folded to a
        // constant; every benchmark below uses this pattern.
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(beam_column::sectionClass(in, beam_column::ClassKind::Flexure));
    }
}
BENCHMARK(BeamColumnClassification);

void BeamColumnCheck(benchmark::State& state) {
    beam_column::BeamColumnInput in;
    in.ShapeCode = "W";
    in.Section = wideFlange();
    // Only DesignMfy is set; every other design value keeps its default.
    in.DesignMfy = 50;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(beam_column::checkBeamColumn(in));
    }
}
BENCHMARK(BeamColumnCheck);

void CompressionClassification(benchmark::State& state) {
    compression::ClassInput in;
    in.ShapeCode = "W";
    in.A = 17100;
    in.BT = 7.5;
    in.HW = 20.8;
    in.DesignCf = 2000;
    in.DesignFy = 350;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(compression::classifySection(in));
    }
}
BENCHMARK(CompressionClassification);

// All three shapes get the same load of 500, effective lengths of 3000 on each axis, and Fy 350,
// so they differ only in section and shape codes.
compression::CheckInput compressionInput(const steel::Section& section, const char* code, const char* type) {
    compression::CheckInput in;
    in.section = section;
    in.ShapeCode = code;
    in.ShapeType = type;
    in.design.DesignCf = 500;
    in.design.DesignKLx = 3000;
    in.design.DesignKLy = 3000;
    in.design.DesignKLz = 3000;
    in.design.DesignFy = 350;
    return in;
}

// "DS": flexural buckling alone; "SY": with the torsional term; "L": the
// single-angle cubic.
void CompressionCheck(benchmark::State& state, const char* code, const char* type) {
    // Chooses the section from the codes: a type beginning with 'D' takes the wide flange;
    // otherwise a code beginning with 'L' takes the angle, and anything else the tee, so "WT",
    // "SY" gives the tee.
    const steel::Section section = type[0] == 'D' ? wideFlange() : (code[0] == 'L' ? angle() : tee());
    compression::CheckInput in = compressionInput(section, code, type);
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(compression::checkMember(in));
    }
}
// BENCHMARK_CAPTURE registers each variant under its own name, such as CompressionCheck/Flexural,
// and passes the trailing codes through.
BENCHMARK_CAPTURE(CompressionCheck, Flexural, "W", "DS");
BENCHMARK_CAPTURE(CompressionCheck, Torsional, "WT", "SY");
BENCHMARK_CAPTURE(CompressionCheck, Angle, "L", "AS");

void CompressionTorsionalTerm(benchmark::State& state) {
    compression::TorsionalInput in;
    in.ShapeCode = "WT";
    in.ShapeType = "SY";
    in.section = tee();
    // One chained assignment sets the same length on all three axes.
    in.KLx = in.KLy = in.KLz = 3000;
    in.Fy = 350;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(compression::torsionalTerm(in));
    }
}
BENCHMARK(CompressionTorsionalTerm);

void CompressionAngleCubic(benchmark::State& state) {
    // omega = 1 - (xo² + yo²) / ro², as a section gives it: the solver then
    // takes the path the candidate curves take.
    double xo = 18.55, yo = 43.95, ro2 = 5000, Fex = 500, Fey = 200, Fez = 800;
    // With these numbers, omega = 1 - (344.1025 + 1931.6025) / 5000 = 1 - 0.455141, or about
    // 0.5449.
    double omega = 1 - (xo * xo + yo * yo) / ro2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(omega);
        benchmark::DoNotOptimize(compression::solveAngleCubic(omega, xo, yo, ro2, Fex, Fey, Fez));
    }
}
BENCHMARK(CompressionAngleCubic);

void ColumnCurve(benchmark::State& state) {
    // The argument that changes is routed through DoNotOptimize so that the fixed-argument call is
    // not evaluated once at compile time.
    double lambda = 0.8;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lambda);
        benchmark::DoNotOptimize(compression::compressiveResistance(0.9, 17100, 350, lambda, 1.34));
    }
}
BENCHMARK(ColumnCurve);

void Omega2(benchmark::State& state) {
    // A single fixed kappa is timed on every pass.
    double kappa = -0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kappa);
        benchmark::DoNotOptimize(bending::CalcOmega2(kappa));
    }
}
BENCHMARK(Omega2);

void BendingClassification(benchmark::State& state) {
    bending::ClassificationInput in;
    in.ShapeCode = "W";
    in.bt = 7.5;
    in.hw = 20.8;
    in.DesignFy = 350;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(bending::classifyForBending(in));
    }
}
BENCHMARK(BendingClassification);

void BendingMomentResistance(benchmark::State& state) {
    bending::MomentResistanceInput in;
    in.FlexuralClass = 1;
    in.section = wideFlange();
    in.L = 5000;
    // omega2 is supplied as a constant rather than taken from CalcOmega2, so this benchmark times
    // the moment resistance alone.
    in.omega2 = 1.75;
    in.Fy = 350;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(bending::CalcMomentResistance(in));
    }
}
BENCHMARK(BendingMomentResistance);

void BendingCheck(benchmark::State& state) {
    bending::BendingDesign design;
    design.DesignMfx = 300;
    design.DesignMfy = 20;
    design.DesignL = 5000;
    design.DesignFy = 350;
    // The section is built once outside the loop, and only the design values are passed through
    // DoNotOptimize on each pass.
    const steel::Section section = wideFlange();
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        benchmark::DoNotOptimize(bending::checkBendingMember(design, section, 1));
    }
}
BENCHMARK(BendingCheck);

}  // namespace
