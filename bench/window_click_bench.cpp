// From a click on a pictured key to the display mirrored on the glass: a
// release on the key's click area runs the whole key cycle and the mirror
// (the outline's flash runs on its own timer and is not waited for).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include <string>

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

// Edit > Paste of `12 3/4 + ` repeated to the given number of bytes, in the
// Calculator font (0) or Arial (1): from the command to the display mirrored.
void PasteToDisplay(benchmark::State& state) {
    Calculator calculator;
    calculator.window->FontCommand(static_cast<int>(state.range(0)));
    std::string text;
    while (text.size() < static_cast<size_t>(state.range(1))) text += "12 3/4 + ";
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    for (auto _ : state) {
        calculator.window->PasteCommand();
        QApplication::processEvents();
        benchmark::DoNotOptimize(calculator.window->Overlay(jl::kOverlayMain)->text());
    }
    state.counters["KB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(PasteToDisplay)
    ->ArgNames({"arial", "bytes"})
    ->ArgsProduct({{0, 1}, {36 * 1024, 450 * 1024, 1024 * 1024}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
