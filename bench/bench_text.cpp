/*
 * Times two number formatters and one parser, one call per pass; the formatting benchmarks nudge
 * their value on each pass, so successive calls see different digits.
 */
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

#include <benchmark/benchmark.h>

static void FormatGeneral8(benchmark::State& state) {
    double v = 100.123456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::formatGeneral(v, 8));
        v += 0.001;
    }
}
BENCHMARK(FormatGeneral8);

static void FormatFixedReport(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::formatFloat(v, text::FloatFormat::Fixed, 7, 2));
        v += 0.01;
    }
}
BENCHMARK(FormatFixedReport);

static void ParseNumber(benchmark::State& state) {
    const QString t = QStringLiteral("100.12346");
    // The same string is parsed on every pass.
    for (auto _ : state) benchmark::DoNotOptimize(text::toDouble(t));
}
BENCHMARK(ParseNumber);
