// From a click on a pictured key to the display mirrored on the glass: a
// release on the key's click area runs the whole key cycle and the mirror
// (the outline's flash runs on its own timer and is not waited for).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include "window_bench_fixture.h"

namespace {

using jl::bench::Calculator;

// Digits, then On/C after every sixth: each iteration is one click.
void ClickToDisplay(benchmark::State& state) {
    Calculator calculator;
    int n = 0;
    for (auto _ : state) {
        const jl::KeyIndex key = (++n % 7 == 0) ? static_cast<jl::KeyIndex>(jl::kOnClear) : static_cast<jl::KeyIndex>(n % 10);
        calculator.Release(key);
        benchmark::DoNotOptimize(calculator.window->Overlay(jl::kOverlayMain)->text());
    }
}
BENCHMARK(ClickToDisplay)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
