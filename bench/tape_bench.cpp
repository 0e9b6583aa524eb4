// A long tape: its memory, and saving it to a file and loading it back.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/power.h"
#include "machine/state.h"
#include "platform/file_io.h"
#include "platform/memory_platform.h"
#include "tape/tape.h"
#include "tape/tape_file.h"

namespace {

constexpr int kRows = 100000;

// Rows as a working tape holds them: feet-inch values, decimals, units,
// operators, an inch mark now and then.
void FillTape(int rows) {
    const jl::TapeCells kinds[] = {
        {"12- 5 3/16", "FEET INCH", "+", ""}, {"245.875", "SQ FEET", "\xD7", ""},
        {"7 1/2\"", "INCH", "=", "RCL"},      {"1.50000^ -12", "", "", ""},
        {"-3.25", "YD", "\xF7", "STORE"},     {"", "", "", ""},
    };
    jl::ClearTape();
    for (int r = 0; r < rows; ++r) {
        jl::GrowTape();
        const auto& cells = kinds[r % 6];
        for (int c = 0; c < 4; ++c) jl::SetTapeCell(jl::CurrentTapeRow(), c, cells[static_cast<size_t>(c)]);
    }
}

// Heap in use, large blocks included.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

class Engine {
public:
    Engine() {
        jl::FreshEngineState(platform_);
        jl::EngineStart("joistline-bench_231_big");
        jl::ChooseModel("K217");
    }

private:
    jl::MemoryPlatform platform_;
};

// Heap taken by a tape of 100,000 rows.
void BM_TapeMemory(benchmark::State& state) {
    Engine engine;
    double bytes = 0;
    for (auto _ : state) {
        jl::ClearTape();
        const double before = HeapInUse();
        FillTape(kRows);
        bytes = HeapInUse() - before;
    }
    state.counters["rows"] = kRows;
    state.counters["heap_MB"] = bytes / (1024.0 * 1024.0);
    state.counters["bytes_per_row"] = bytes / kRows;
}

// Saved to a file (replacing it) and loaded back, as Save and Load do.
void BM_SaveAndLoad100000Rows(benchmark::State& state) {
    Engine engine;
    std::string pattern = (std::filesystem::temp_directory_path() / "joistline-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = pattern + "/tape.txt";
    FillTape(kRows);
    size_t fileBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FillTape(kRows);
        state.ResumeTiming();
        std::string error, bytes;
        if (!jl::ReplaceFile(path, jl::TapeFileText(jl::kCompanyPlaceholder), error) ||
            !jl::ReadWholeFile(path, bytes, error, jl::kLargestTapeFile) || !jl::LoadTapeText(bytes).loaded) {
            state.SkipWithError(error.c_str());
            break;
        }
        fileBytes = bytes.size();
    }
    state.counters["file_MB"] = static_cast<double>(fileBytes) / (1024.0 * 1024.0);
    std::filesystem::remove_all(pattern);
}

// The most rows a tape file may hold, each of four empty unquoted fields
// (",,,"): the file that asks the most memory for its size. Reports the heap
// the loaded tape takes for each byte of the file.
void BM_LoadMostRowsOfEmptyFields(benchmark::State& state) {
    Engine engine;
    std::string text = "\"\"\r\n";
    for (size_t r = 0; r < jl::kMostTapeRows; ++r) text += ",,,\r\n";
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        jl::ClearTape();
        const double before = HeapInUse();
        state.ResumeTiming();
        if (!jl::LoadTapeText(text).loaded) {
            state.SkipWithError("the file was refused");
            break;
        }
        bytes = HeapInUse() - before;
    }
    state.counters["file_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    state.counters["heap_MB"] = bytes / (1024.0 * 1024.0);
    state.counters["heap_per_file_byte"] = bytes / static_cast<double>(text.size());
    jl::ClearTape();
}

}  // namespace

BENCHMARK(BM_LoadMostRowsOfEmptyFields)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TapeMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveAndLoad100000Rows)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
